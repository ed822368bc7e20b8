/*
 * Activated form of the cell protection. It inherits the shared rule privately, so outside code
 * cannot reach the rule's members. The using-declaration exposes only expire_id again. Its type id
 * is the same ABILITY_TYPE constant the registrar uses for its builder.
 */
#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/restrictions/no_damage_assign_in_cell.h"

// The activated form of no damage assignment in a chosen cell.
class no_damage_assign_in_cell_activated : public activated_ability, private no_damage_assign_in_cell {
public:
    static const int class_type_id = ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_ACTIVATED;

    no_damage_assign_in_cell_activated(piece* owner, const condition_list& cell_conditions, int expire_id,
                                       int activation_type, int activation_cost, const std::string& desc,
                                       const std::string& desc_long);

    // child_more is unnamed in the definition and never read.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    using no_damage_assign_in_cell::expire_id;
};
