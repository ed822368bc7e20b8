// The element cases of the ability types from 10002 to 10036: conquest
// bonuses, ambush, combat damage, spawn points, attribute changes and the
// first abilities that take a piece action and then reward it.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"

namespace {

// Static.
void read_additional_conquest_if_claimed(ability_element_reader& r) {
    // The two descriptions are required texts, and a missing one ends the program with code 25.
    // piece_conditions may be absent. An absent amount_calculation counts as 0 after a message.
    // construct_with reorders the values, so amount_calculation is passed first although it is
    // read last.
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.calc("amount_calculation");
    r.construct_with({"amount_calculation", "piece_conditions", "desc", "desc_long"});
}

// Activated.
void read_additional_conquest_if_claimed_activated(ability_element_reader& r) {
    // act_type and act_cost are read first and both are required. An act_type naming no activation
    // type still loads as no_activation_type, so the ability exists but can never be activated.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.calc("amount_calculation");
    r.construct_with({"amount_calculation", "piece_conditions", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered; the class fixes its own trigger event and condition, so no
// trigger element is read.
void read_ambush(ability_element_reader& r) {
    // Any trigger_id or trigger_conditions child in the file is ignored, because no reading
    // function here asks for them.
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("calculation");
    r.construct_with({"calculation", "piece_conditions", "desc", "desc_long"});
}

// Activated.
void read_add_to_combat_damage_activated(ability_element_reader& r) {
    // Here the activation values go last, after the descriptions, unlike the conquest case above.
    // The names given to construct_with follow each class's own constructor order.
    r.activation_type();
    r.activation_cost();
    r.calc("calculation");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"calculation", "desc", "desc_long", "act_type", "act_cost"});
}

// Triggered.
void read_add_to_combat_damage_triggered(ability_element_reader& r) {
    // trigger_id is required, but an event name the table does not know reads as 0 without a
    // message. A misspelt name therefore still loads, with event id 0.
    r.calc("calculation");
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"calculation", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Activated.
void read_add_to_combat_damage_x_activated(ability_element_reader& r) {
    // No calculation is read. add_to is a required flag, true only for the text true in any letter
    // case, so an add_to of 1 reads as false.
    r.activation_type();
    r.activation_cost();
    r.conditions("calc_x_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("add_to");
    r.construct_with({"calc_x_conditions", "add_to", "desc", "desc_long", "act_type", "act_cost"});
}

// Activated.
void read_add_to_combat_damage_x_target_activated(ability_element_reader& r) {
    // Only targeting conditions and the activation values are read; this class takes no amount or
    // calculation.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "desc", "desc_long", "act_type", "act_cost"});
}

// Activated.
void read_action_and_add_to_combat_damage_activated(ability_element_reader& r) {
    // multiplier is required and read with atoi, so 2x gives 2 and x gives 0. action_type gives 0
    // to 4 for the ACTION_* names and -1, without a notice, for an unknown one, since named is
    // used rather than named_or_first.
    r.activation_type();
    r.activation_cost();
    r.calc("damage_calculation");
    r.text("desc");
    r.text("desc_long");
    r.flag("add_to");
    r.flag("is_may_ability");
    r.integer("multiplier");
    r.named("action_type", name_kind::piece_action);
    r.conditions("piece_conditions");
    r.construct_with({"damage_calculation", "add_to", "is_may_ability", "multiplier", "piece_conditions",
                      "action_type", "desc", "desc_long", "act_type", "act_cost"});
}

// Activated.
void read_action_and_no_damage_assign(ability_element_reader& r) {
    // Each of the three condition lists is optional and reads as empty when its child is missing.
    // All three are passed after action_type.
    r.activation_type();
    r.activation_cost();
    r.conditions("action_piece_conditions");
    r.conditions("damage_piece_conditions");
    r.conditions("assign_zone_conditions");
    r.named("action_type", name_kind::piece_action);
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"act_type", "act_cost", "action_type", "action_piece_conditions", "damage_piece_conditions",
                      "assign_zone_conditions", "desc", "desc_long"});
}

// Static.
void read_assigned_damage_modify(ability_element_reader& r) {
    // amount is a plain required integer, not a calculation: atoi reads -2 as -2, and an amount
    // element without text ends the program as missing.
    r.conditions("piece_conditions");
    r.integer("amount");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"amount", "piece_conditions", "desc", "desc_long"});
}

// Activated.
void read_add_spawn_points_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.calc("calculation");
    r.flag("bonus_points");
    r.construct_with({"calculation", "bonus_points", "desc", "desc_long", "act_type", "act_cost"});
}

// Triggered.
void read_add_spawn_points_triggered(ability_element_reader& r) {
    // active_player is the only optional flag here and is false when absent, whereas a missing
    // bonus_points ends the program.
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.calc("calculation");
    r.flag("bonus_points");
    r.flag("active_player", false);
    r.construct_with(
        {"calculation", "bonus_points", "active_player", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Static. Unlike attribute_modify, replacement is required here.
void read_attribute_x(ability_element_reader& r) {
    // Each type item is looked up as a PIECE_ATTRIBUTE_* name, giving 0 to 3, or -1 for an unknown
    // one, and a missing list gives an empty list. multiplier falls back to 1 when absent.
    // replacement has no fallback, which is what sets this case apart from attribute_modify.
    r.name_list("attribute_types", "type", name_kind::piece_attribute);
    r.conditions("piece_conditions");
    r.conditions("calc_x_conditions");
    r.text("desc");
    r.flag("replacement");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    r.integer("multiplier", 1);
    r.construct_with({"multiplier", "replacement", "piece_conditions", "calc_x_conditions", "ability_category_type",
                      "attribute_types", "desc", "desc_long"});
}

// Static.
void read_attribute_modify(ability_element_reader& r) {
    // Reads the list as attribute_x does, but the amount comes from a calculation (0 when
    // missing), and replacement is false when absent.
    r.name_list("attribute_types", "type", name_kind::piece_attribute);
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    r.calc("calculation");
    r.flag("replacement", false);
    r.construct_with({"replacement", "calculation", "piece_conditions", "ability_category_type", "attribute_types",
                      "desc", "desc_long"});
}

// Activated.
void read_action_and_gain_spawn_points(ability_element_reader& r) {
    // The three flags are all required. points_calculation is read last but passed third, after
    // action_type.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.named("action_type", name_kind::piece_action);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.flag("bonus_points");
    r.flag("actioned_piece_controller_gets_points");
    r.calc("points_calculation");
    r.construct_with({"piece_conditions", "action_type", "points_calculation", "is_may_ability", "bonus_points",
                      "actioned_piece_controller_gets_points", "act_type", "act_cost", "desc", "desc_long"});
}

// Activated; the follow-up is a nested activated ability.
void read_action_and_activated_ability(ability_element_reader& r) {
    // The activated_ability child is loaded as a whole ability with the same owner and completed
    // before this one is built. If it is missing, unusable or not an activated ability, this
    // ability is skipped rather than built without its follow-up.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.named("action_type", name_kind::piece_action);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.nested("activated_ability");
    r.construct_with({"piece_conditions", "action_type", "is_may_ability", "activated_ability", "act_type",
                      "act_cost", "desc", "desc_long"});
}

// Activated.
void read_action_and_put_all_matching(ability_element_reader& r) {
    // All three condition lists are optional. Among the other elements, only the activation
    // values, action_type, the descriptions and is_may_ability are read, and each is required.
    r.activation_type();
    r.activation_cost();
    r.conditions("action_piece_conditions");
    r.conditions("piece_conditions");
    r.conditions("dest_zone_conditions");
    r.named("action_type", name_kind::piece_action);
    r.text("desc");
    r.flag("is_may_ability");
    r.text("desc_long");
    r.construct_with({"action_type", "action_piece_conditions", "piece_conditions", "dest_zone_conditions",
                      "is_may_ability", "act_type", "act_cost", "desc", "desc_long"});
}

// Activated.
void read_activate_cip_ability(ability_element_reader& r) {
    // A missing cost_calculation becomes the shared zero calculation after a message, so the class
    // always receives a calculation, never null.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.calc("cost_calculation");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "cost_calculation", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_alternate_win(ability_element_reader& r) {
    // Only the trigger and the descriptions are read. trigger_id is required, and
    // trigger_conditions reads as empty when missing.
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Activated.
void read_action_and_victory_points(ability_element_reader& r) {
    // The constructor starts with action_type and for_controller, which are read much later.
    // Reading order decides only which missing required element is reported first, since the first
    // one ends the program.
    r.activation_type();
    r.activation_cost();
    r.conditions("action_piece_conditions");
    r.conditions("victory_point_conditions");
    r.calc("victory_point_calculation");
    r.named("action_type", name_kind::piece_action);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.flag("for_controller");
    r.construct_with({"action_type", "for_controller", "is_may_ability", "action_piece_conditions",
                      "victory_point_conditions", "victory_point_calculation", "desc", "desc_long", "act_type",
                      "act_cost"});
}

// Activated.
void read_action_and_gain_conquest_points(ability_element_reader& r) {
    // Follows action_and_gain_spawn_points, with opponent_gains in place of its two point flags.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.named("action_type", name_kind::piece_action);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.flag("opponent_gains");
    r.calc("points_calculation");
    r.construct_with({"piece_conditions", "action_type", "points_calculation", "is_may_ability", "opponent_gains",
                      "act_type", "act_cost", "desc", "desc_long"});
}

// Activated.
void read_activate_blade_ability_activated(ability_element_reader& r) {
    // pay_cost and is_may_ability swap places between reading and the constructor, and
    // construct_with puts pay_cost second.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.flag("pay_cost");
    r.flag("dont_allow_combat_abilities");
    r.construct_with({"piece_conditions", "pay_cost", "is_may_ability", "dont_allow_combat_abilities", "act_type",
                      "act_cost", "desc", "desc_long"});
}

// The rows may stand in any order. Each type id may appear only once across all range tables,
// since the gathering in find_element_case aborts on a duplicate.
const element_case cases_10002_to_10036[] = {
    {ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED, read_additional_conquest_if_claimed},
    {ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED_ACTIVATED, read_additional_conquest_if_claimed_activated},
    {ABILITY_TYPE_AMBUSH, read_ambush},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED, read_add_to_combat_damage_activated},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_TRIGGERED, read_add_to_combat_damage_triggered},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_ACTIVATED, read_add_to_combat_damage_x_activated},
    {ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_TARGET_ACTIVATED, read_add_to_combat_damage_x_target_activated},
    {ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED, read_action_and_add_to_combat_damage_activated},
    {ABILITY_TYPE_ACTION_AND_NO_DAMAGE_ASSIGN, read_action_and_no_damage_assign},
    {ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY, read_assigned_damage_modify},
    {ABILITY_TYPE_ADD_SPAWN_POINTS_ACTIVATED, read_add_spawn_points_activated},
    {ABILITY_TYPE_ADD_SPAWN_POINTS_TRIGGERED, read_add_spawn_points_triggered},
    {ABILITY_TYPE_ATTRIBUTE_X, read_attribute_x},
    {ABILITY_TYPE_ATTRIBUTE_MODIFY, read_attribute_modify},
    {ABILITY_TYPE_ACTION_AND_GAIN_SPAWN_POINTS, read_action_and_gain_spawn_points},
    {ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY, read_action_and_activated_ability},
    {ABILITY_TYPE_ACTION_AND_PUT_ALL_MATCHING, read_action_and_put_all_matching},
    {ABILITY_TYPE_ACTIVATE_CIP_ABILITY, read_activate_cip_ability},
    {ABILITY_TYPE_ALTERNATE_WIN, read_alternate_win},
    {ABILITY_TYPE_ACTION_AND_VICTORY_POINTS, read_action_and_victory_points},
    {ABILITY_TYPE_ACTION_AND_GAIN_CONQUEST_POINTS, read_action_and_gain_conquest_points},
    {ABILITY_TYPE_ACTIVATE_BLADE_ABILITY_ACTIVATED, read_activate_blade_ability_activated},
};

}  // namespace

// The count is taken from the array's length, so adding a row needs no other change here.
element_case_list element_cases_10002_to_10036() { return element_case_list(cases_10002_to_10036); }
