/*
 * Condition whose test hands the ability's piece to game_state::has_triple, which alone decides
 * how many matching pieces count.
 */
#include "conditions/has_triple.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

has_triple::has_triple() : condition("Has triple") {
    type_id = CONDITION_TYPE_HAS_TRIPLE;
    tag = "{Triple}";
}

bool has_triple::test_situation(game_state* game, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    // A piece lacking a zone or a controller fails before the game is asked.
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    return game->has_triple(owner);
}
