/*
 * Compares the sum of both victory point slots with the threshold val. The comparison is made only
 * once the asking ability, its piece and that piece's controller all exist.
 */
#include "conditions/combined_victory_ge_than.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

combined_victory_ge_than::combined_victory_ge_than(int val_) : condition("combined victory >="), val(val_) {
    type_id = CONDITION_TYPE_COMBINED_VICTORY_GE_THAN;
}

bool combined_victory_ge_than::test_situation(game_state* game, ability* source) {
    if (source == nullptr || source->owner == nullptr || source->owner->controller == nullptr) return false;
    // The sum is taken in long long, so two large totals cannot overflow an int before the
    // comparison.
    return static_cast<long long>(game->victory_points[0]) + game->victory_points[1] >= val;
}
