/*
 * Stops one piece from being moved during one stay in play. init records the piece and its
 * incarnation, execute adds the hook to the replace layer of the can-move list, and expire removes
 * it from that same layer. hook compares each subject with the record.
 */
#include "effects/effect_piece_cant_move.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_piece_cant_move::effect_piece_cant_move() : piece(nullptr), incarnation(0) {
    type_id = class_type_id;
    hook_function = [this](bool* answer, game_state* game, ::player* acting, ::piece* subject) {
        return hook(answer, game, acting, subject);
    };
}

void effect_piece_cant_move::init(::player* controller, ability* source_, ::piece* target) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Piece can't be moved : ");
    // The source's text is read here, before init_base receives null in place of the source.
    description.append(source_text.text_of(source_));
    piece = target;
    incarnation = target->incarnation;
    init_base(controller, nullptr);
}

bool effect_piece_cant_move::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_move_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_piece_cant_move::expire(game_state* game, int) {
    unregister_hook(game, game->can_move_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_piece_cant_move::hook(bool* answer, game_state*, ::player*, ::piece* subject) {
    // The pointer is tested first, then the incarnation, so a piece whose incarnation has changed
    // since init is passed over.
    if (subject != piece || subject->incarnation != incarnation) return false;
    *answer = false;
    return true;
}
