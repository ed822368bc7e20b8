/*
 * Gathers the aspects the ability's piece shows now and fails any piece showing one of them.
 */
#include "conditions/piece_is_not_of_current_aspects.h"

#include <cstddef>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/lent_int_list.h"
#include "journal/hooks/list_hook_runners.h"

piece_is_not_of_current_aspects::piece_is_not_of_current_aspects()
    : condition("Piece is of not of current aspects") {
    type_id = CONDITION_TYPE_PIECE_IS_NOT_OF_CURRENT_ASPECTS;
}

// The game is dereferenced unchecked here, so it must not be null.
bool piece_is_not_of_current_aspects::test_piece(game_state* game, ability* source, piece* candidate) {
    if (source == nullptr || source->owner == nullptr) return false;
    // The lent list is filled by the aspect hooks with the owner's current aspects.
    lent_int_list owner_aspects;
    run_aspect_modifiers(game->aspect_modifiers, game, source->owner, owner_aspects.get());
    const std::vector<int>& shown = owner_aspects.get();
    // Each aspect is checked in turn and the first hit rejects. For example, if the owner shows A
    // and B, a piece showing B fails. An empty list rejects nothing.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (game->piece_has_aspect(candidate, shown[i])) return false;
    }
    return true;
}
