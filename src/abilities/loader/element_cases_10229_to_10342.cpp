// The element cases of the ability types from 10229 to 10342: conditional
// spawn points, restrictions on moving, spawning and victory, the choice of
// the first action phase player, the d-keywords (daze to death cycle), and
// dealing, dice-modified and destroying damage.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"

namespace {

// Triggered.
void read_conditional_spawn_points_match_piece(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("spawn_point_calculation");
    r.flag("one_shot");
    r.flag("spawning_only");
    r.construct_with({"spawn_point_calculation", "piece_conditions", "one_shot", "spawning_only", "trigger_id",
                      "trigger_conditions", "desc", "desc_long"});
}

// Static.
void read_cant_spawn_unless_conditions(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.conditions("allow_spawn_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("enable_when_not_in_play");
    r.construct_with(
        {"piece_conditions", "allow_spawn_conditions", "enable_when_not_in_play", "desc", "desc_long"});
}

// Activated.
void read_cant_spawn_match_attribute_x(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.calc("x_calculation");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("attribute_type", name_kind::piece_attribute);
    r.construct_with(
        {"piece_conditions", "attribute_type", "x_calculation", "act_type", "act_cost", "desc", "desc_long"});
}

// Activated.
void read_choose_first_action_phase_player_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.flag("choice");
    r.construct_with({"choice", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_choose_first_action_phase_player_triggered(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.flag("choice");
    r.construct_with({"choice", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Static.
void read_cant_gain_victory_points(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("opponent_cant_gain");
    r.construct_with({"piece_conditions", "opponent_cant_gain", "desc", "desc_long"});
}

// Triggered; reads nothing: the class gives its own name, rules text and
// trigger.
void read_detonate(ability_element_reader& r) { r.construct_with({}); }

// Triggered; the class fixes its own trigger.
void read_dicestrike(ability_element_reader& r) {
    r.integer("dice");
    r.integer("damage");
    r.integer("blades");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"dice", "damage", "blades", "desc", "desc_long"});
}

// Triggered; reads nothing: the class gives its own name, rules text and
// trigger, and makes its piece unique.
void read_oskellord(ability_element_reader& r) { r.construct_with({}); }

// Triggered; the class fixes its own trigger.
void read_deathblast(ability_element_reader& r) {
    r.calc("amount_calculation");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"amount_calculation", "desc", "desc_long"});
}

// Activated. The class needs its piece condition: without a usable one
// the ability is skipped.
void read_deathswarm(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.integer("amount");
    r.text("desc");
    r.text("desc_long");
    r.needed_condition("piece_condition");
    r.construct_with({"amount", "piece_condition", "act_type", "act_cost", "desc", "desc_long"});
}

// Activated; one target unless num_targets says otherwise.
void read_deal_damage_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    r.calc("amount_calculation");
    r.integer("num_targets", 1);
    r.construct_with({"act_type", "act_cost", "amount_calculation", "ability_category_type", "piece_conditions",
                      "num_targets", "desc", "desc_long"});
}

// Triggered; one target unless num_targets says otherwise.
void read_deal_damage_triggered(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    r.calc("amount_calculation");
    r.integer("num_targets", 1);
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"trigger_id", "trigger_conditions", "amount_calculation", "ability_category_type",
                      "piece_conditions", "num_targets", "desc", "desc_long"});
}

// Activated; the activation type and cost are passed last, after the
// texts. The opponent does not control the choice, and the destroyed piece
// counts as in combat, unless the element says otherwise.
void read_destroy_piece(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.flag("opponent_controls", false);
    r.flag("mark_in_combat", true);
    r.construct_with({"piece_conditions", "ability_category_type", "is_may_ability", "opponent_controls",
                      "mark_in_combat", "desc", "desc_long", "act_type", "act_cost"});
}

// Static.
void read_disruption_cells_modify(ability_element_reader& r) {
    r.flag("replacement");
    r.conditions("piece_conditions");
    r.conditions("cell_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "cell_conditions", "replacement", "desc", "desc_long"});
}

// Static. The attack types it modifies, and the attack-die faces, by the
// first character of each side.
void read_deal_damage_dice_modify(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.calc("multiplier_calculation");
    r.name_list("attack_types", "type", name_kind::attack_type);
    r.character_list("dice_sides", "side");
    r.construct_with(
        {"piece_conditions", "multiplier_calculation", "attack_types", "dice_sides", "desc", "desc_long"});
}

const element_case cases_10229_to_10342[] = {
    {ABILITY_TYPE_CONDITIONAL_SPAWN_POINTS_MATCH_PIECE, read_conditional_spawn_points_match_piece},
    {ABILITY_TYPE_CANT_MOVE, shared_element_reads::piece_conditions_and_texts},
    {ABILITY_TYPE_CANT_SPAWN_UNLESS_CONDITIONS, read_cant_spawn_unless_conditions},
    {ABILITY_TYPE_CANT_SPAWN_MATCH_ATTRIBUTE_X, read_cant_spawn_match_attribute_x},
    {ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_ACTIVATED, read_choose_first_action_phase_player_activated},
    {ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_TRIGGERED, read_choose_first_action_phase_player_triggered},
    {ABILITY_TYPE_CONTROLLER_CHOOSES_DISRUPT_CELL, shared_element_reads::piece_conditions_and_texts},
    {ABILITY_TYPE_CANT_GAIN_VICTORY_POINTS, read_cant_gain_victory_points},
    {ABILITY_TYPE_CAN_MOVE_WHEN_SHIFTING_IF_ENGAGED, shared_element_reads::texts_and_piece_conditions},
    {ABILITY_TYPE_CANT_SPAWN_MATCH_PIECE_NAME, shared_element_reads::activation},
    {ABILITY_TYPE_CANT_BE_DESTROYED, shared_element_reads::piece_conditions_and_texts},
    {ABILITY_TYPE_DAZE, shared_element_reads::activation},
    {ABILITY_TYPE_DEATHBOON, shared_element_reads::activation},
    {ABILITY_TYPE_DETONATE, read_detonate},
    {ABILITY_TYPE_DICESTRIKE, read_dicestrike},
    {ABILITY_TYPE_DOUBLE_STAKES, shared_element_reads::activation},
    {ABILITY_TYPE_OSKELLORD, read_oskellord},
    {ABILITY_TYPE_DEATHBLAST, read_deathblast},
    {ABILITY_TYPE_DISARM, shared_element_reads::amount},
    {ABILITY_TYPE_DEATHSWARM, read_deathswarm},
    {ABILITY_TYPE_DEATH_CYCLE, shared_element_reads::activation},
    {ABILITY_TYPE_DEAL_DAMAGE_ACTIVATED, read_deal_damage_activated},
    {ABILITY_TYPE_DEAL_DAMAGE_TRIGGERED, read_deal_damage_triggered},
    {ABILITY_TYPE_DEATHBLOW_ANY_ACTION_PHASE, shared_element_reads::piece_conditions_and_texts},
    {ABILITY_TYPE_DESTROY_PIECE, read_destroy_piece},
    {ABILITY_TYPE_DISRUPTION_CELLS_MODIFY, read_disruption_cells_modify},
    {ABILITY_TYPE_DEAL_DAMAGE_DICE_MODIFY, read_deal_damage_dice_modify},
};

}  // namespace

element_case_list element_cases_10229_to_10342() { return element_case_list(cases_10229_to_10342); }
