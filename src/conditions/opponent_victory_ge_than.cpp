/*
 * Condition comparing the victory points of the opponent of the ability piece's current controller
 * with val.
 */
#include "conditions/opponent_victory_ge_than.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

opponent_victory_ge_than::opponent_victory_ge_than(int val_) : condition("opponent victory >="), val(val_) {
    type_id = CONDITION_TYPE_OPPONENT_VICTORY_GE_THAN;
}

bool opponent_victory_ge_than::test_situation(game_state* game, ability* source) {
    if (source == nullptr || source->owner == nullptr || source->owner->controller == nullptr) return false;
    const player* opponent = source->owner->controller->opponent;
    if (opponent == nullptr) return false;
    // Silver's score sits at index 0 and the other side's at 1; a missing ability, piece,
    // controller or opponent fails first.
    return game->victory_points[opponent->is_silver ? 0 : 1] >= val;
}
