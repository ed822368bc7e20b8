// The element cases of the ability types from 10616 to 10631: gaining
// conquest points, attribute changes, aspects and other abilities for a
// time, the bonus conquest of conditions, the single-move gambits, the
// battle gambit and the rule that gives or takes a player's spawn phase.
//
// Three types nest the whole element of the ability they grant, read with
// everything it reads itself at its place in the order: a granted activated
// ability must be activated, a granted static one static. Without a usable
// one there is nothing to grant, and the ability is skipped.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"

namespace {

// Activated. A missing points calculation counts as 0.
void read_gain_conquest_points(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.calc("points_calculation");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"points_calculation", "desc", "desc_long", "act_type", "act_cost"});
}

// Activated.
void read_gain_attribute_modify_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.name_list("attribute_types", "type", name_kind::piece_attribute);
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("calculation");
    r.named("expire_id", name_kind::event);
    r.construct_with({"act_type", "act_cost", "piece_conditions", "attribute_types", "calculation", "expire_id",
                      "desc", "desc_long"});
}

// Triggered.
void read_gain_attribute_modify_triggered(ability_element_reader& r) {
    r.name_list("attribute_types", "type", name_kind::piece_attribute);
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("calculation");
    r.named("expire_id", name_kind::event);
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"piece_conditions", "trigger_id", "trigger_conditions", "attribute_types", "calculation",
                      "expire_id", "desc", "desc_long"});
}

// Triggered; grants a nested activated ability until the expire event.
void read_gain_activated_ability_triggered(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.nested("activated_ability");
    r.named("expire_id", name_kind::event);
    r.construct_with(
        {"activated_ability", "expire_id", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Static.
void read_gain_bonus_conquest_if_conditions(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("gain_conditions");
    r.calc("calculation");
    r.flag("applies_to_controller");
    r.construct_with({"calculation", "gain_conditions", "applies_to_controller", "desc", "desc_long"});
}

// Triggered; grants a nested static ability until the expire event.
void read_gain_static_ability_triggered(ability_element_reader& r) {
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.nested("static_ability");
    r.named("expire_id", name_kind::event);
    r.construct_with({"static_ability", "expire_id", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Static: piece_conditions picks the pieces that gain, aspect_piece_conditions
// the pieces whose aspects they gain.
void read_gain_aspects_static(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.conditions("aspect_piece_conditions");
    r.construct_with({"piece_conditions", "aspect_piece_conditions", "desc", "desc_long"});
}

// Activated; the aspects to choose from, in document order, duplicates
// kept.
void read_gain_aspect_choice_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.named("expire_id", name_kind::event);
    r.conditions("piece_conditions");
    r.flag("is_may_ability");
    r.name_list("aspects", "aspect", name_kind::aspect);
    r.construct_with({"piece_conditions", "aspects", "is_may_ability", "expire_id", "act_type", "act_cost", "desc",
                      "desc_long"});
}

// Activated; grants a nested static ability to a chosen piece until the
// expire event.
void read_gain_static_ability_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.nested("static_ability");
    r.named("expire_id", name_kind::event);
    r.construct_with(
        {"static_ability", "expire_id", "piece_conditions", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_gain_conquest_points_triggered(ability_element_reader& r) {
    r.calc("points_calculation");
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"points_calculation", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Activated.
void read_gambit_move_single_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.conditions("dest_zone_conditions");
    r.construct_with({"piece_conditions", "dest_zone_conditions", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_gambit_move_single_triggered(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.conditions("dest_zone_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with(
        {"piece_conditions", "dest_zone_conditions", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Static. skips_phase is read first, but the class takes post_replacement
// first.
void read_gets_spawn_phase(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.conditions("player_conditions");
    r.flag("skips_phase");
    r.flag("post_replacement");
    r.construct_with(
        {"piece_conditions", "player_conditions", "post_replacement", "skips_phase", "desc", "desc_long"});
}

// Static: aspect_piece_conditions picks the pieces that gain the listed
// aspects; this type reads no piece_conditions.
void read_gain_aspects_fixed(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("aspect_piece_conditions");
    r.name_list("aspects", "aspect", name_kind::aspect);
    r.construct_with({"aspect_piece_conditions", "aspects", "desc", "desc_long"});
}

const element_case cases_10616_to_10631[] = {
    {ABILITY_TYPE_GAIN_CONQUEST_POINTS, read_gain_conquest_points},
    {ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_ACTIVATED, read_gain_attribute_modify_activated},
    {ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_TRIGGERED, read_gain_attribute_modify_triggered},
    {ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, read_gain_activated_ability_triggered},
    {ABILITY_TYPE_GAIN_BONUS_CONQUEST_IF_CONDITIONS, read_gain_bonus_conquest_if_conditions},
    {ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, read_gain_static_ability_triggered},
    {ABILITY_TYPE_GAIN_ASPECTS_STATIC, read_gain_aspects_static},
    {ABILITY_TYPE_GAIN_ASPECT_CHOICE_ACTIVATED, read_gain_aspect_choice_activated},
    {ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, read_gain_static_ability_activated},
    {ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED, read_gain_conquest_points_triggered},
    {ABILITY_TYPE_GAMBIT_MOVE_SINGLE_ACTIVATED, read_gambit_move_single_activated},
    {ABILITY_TYPE_GAMBIT_MOVE_SINGLE_TRIGGERED, read_gambit_move_single_triggered},
    {ABILITY_TYPE_GETS_SPAWN_PHASE, read_gets_spawn_phase},
    {ABILITY_TYPE_GAMBIT_BATTLE, shared_element_reads::activation},
    {ABILITY_TYPE_GAIN_ASPECTS_FIXED, read_gain_aspects_fixed},
};

}  // namespace

element_case_list element_cases_10616_to_10631() { return element_case_list(cases_10616_to_10631); }
