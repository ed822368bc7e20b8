/*
 * Vetoes damage of listed kinds to selected pieces. The base class is given the game's
 * can-assign-damage list, the restrict layer and the piece conditions. This class supplies only
 * the callback, which bind fills, and the test in hook.
 */
#include "abilities/library/rule_modifiers/take_no_damage.h"

#include "abilities/catalogue/ability_types.h"

take_no_damage::take_no_damage(piece* owner_, const condition_list& piece_conditions_,
                               const std::vector<int>& damage_types_, const std::string& desc_,
                               const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_TAKE_NO_DAMAGE, owner_, &game_state::can_assign_damage_checks,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_),
      damage_types(damage_types_) {}

void take_no_damage::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* allowed, game_state* game, piece* target, int damage_flags) {
        return hook(allowed, game, target, damage_flags);
    };
}

bool take_no_damage::hook(bool* allowed, game_state* game, piece* target, int damage_flags) {
    if (!is_active(game) || !can_use(game)) return false;
    bool kind_listed = false;
    // Or-ed over every listed kind. For example, kinds {2, 4} against flags 6 match through the
    // shared bit, while flags 8 match neither kind.
    for (int kind : damage_types) kind_listed = kind_listed || (kind & damage_flags) != 0;
    // The piece conditions are the same for every listed kind: one test
    // answers for all of them.
    if (!kind_listed || !selects(game, target)) return false;
    *allowed = false;
    return true;
}
