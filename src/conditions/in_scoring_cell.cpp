/*
 * Condition passing the ability's piece to game_state::is_in_own_scoring_cell once the piece has a
 * zone and a controller; its label tag is {S}.
 */
#include "conditions/in_scoring_cell.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

in_scoring_cell::in_scoring_cell() : condition("In scoring cell") {
    type_id = CONDITION_TYPE_IN_SCORING_CELL;
    tag = "{S}";
}

bool in_scoring_cell::test_situation(game_state* game, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    return game->is_in_own_scoring_cell(owner);
}
