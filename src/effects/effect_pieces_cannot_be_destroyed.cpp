/*
 * Protects a list of pieces from destruction, each for one stay in play. init copies the creator's
 * entries, execute adds the hook to the replace layer of the can-be-destroyed list, and expire
 * removes it from that same list and layer. Each check runs hook on one subject.
 */
#include "effects/effect_pieces_cannot_be_destroyed.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_pieces_cannot_be_destroyed::effect_pieces_cannot_be_destroyed() {
    type_id = class_type_id;
    hook_function = [this](bool* answer, game_state* game, ::piece* subject) { return hook(answer, game, subject); };
}

void effect_pieces_cannot_be_destroyed::init(::player* controller, ability* source_, game_state*,
                                             const std::vector<entry>& pieces_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Pieces cannot be destroyed : ");
    description.append(source_text.text_of(source_));
    // assign reuses the vector's storage; an empty list leaves every piece unprotected.
    pieces.assign(pieces_.begin(), pieces_.end());
    init_base(controller, nullptr);
}

bool effect_pieces_cannot_be_destroyed::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_be_destroyed_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_pieces_cannot_be_destroyed::expire(game_state* game, int) {
    unregister_hook(game, game->can_be_destroyed_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_pieces_cannot_be_destroyed::hook(bool* answer, game_state*, ::piece* subject) {
    for (const entry& e : pieces) {
        // An entry matches only when both the piece and the incarnation agree; duplicate entries
        // make no difference, as the first match answers.
        if (e.piece == subject && e.incarnation == subject->incarnation) {
            *answer = false;
            return true;
        }
    }
    return false;
}
