/*
 * Stops one piece from shifting during its present stay in play. init records the piece and its
 * incarnation, execute adds the hook to the replace layer of the can-shift list, and expire
 * removes it from that same list and layer.
 */
#include "effects/effect_piece_cant_shift.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_piece_cant_shift::effect_piece_cant_shift() : piece(nullptr), incarnation(0) {
    type_id = class_type_id;
    hook_function = [this](bool* answer, game_state* game, ::player* acting, ::piece* subject) {
        return hook(answer, game, acting, subject);
    };
}

void effect_piece_cant_shift::init(::player* controller, ability* source_, ::piece* target) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Piece can't shift : ");
    description.append(source_text.text_of(source_));
    piece = target;
    // The incarnation is read now, so a later stay in play of the same piece object carries a
    // different incarnation and goes unmatched; the target must not be null.
    incarnation = target->incarnation;
    init_base(controller, nullptr);
}

bool effect_piece_cant_shift::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_shift_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_piece_cant_shift::expire(game_state* game, int) {
    unregister_hook(game, game->can_shift_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_piece_cant_shift::hook(bool* answer, game_state*, ::player*, ::piece* subject) {
    if (subject != piece || subject->incarnation != incarnation) return false;
    *answer = false;
    return true;
}
