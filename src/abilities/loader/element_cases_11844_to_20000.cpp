// The element cases of the ability types from 11844 to 20000: the special
// attack into a chosen cell, toss, trample, turbo and unearth, immunity to
// damage types, taking control of pieces, the venom family, vortex, the
// warpstrikes, the location abilities of the spire and the hollow gate, the
// cries, wishes and wails, the change of zones' conquest values, and the
// three wrappers that hold other abilities.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"
#include "foundation/enumerations.h"

namespace {

// Activated.
void read_special_attack_multiple_chosen_cell(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.conditions("cell_conditions");
    r.flag("is_may_ability");
    r.text("desc");
    r.text("desc_long");
    r.calc("power_calculation");
    r.named("ability_category_type", name_kind::ability_type);
    r.calc("num_pieces_calculation");
    r.construct_with({"num_pieces_calculation", "piece_conditions", "cell_conditions", "power_calculation",
                      "ability_category_type", "is_may_ability", "desc", "desc_long", "act_type", "act_cost"});
}

// The classes of these build everything from the owner alone (a static
// location ability; a triggered ability that fixes its own event).
void read_owner_only_11844_to_20000(ability_element_reader& r) { r.construct_with({}); }

// Activated.
void read_toss(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.activation_type();
    r.activation_cost();
    r.integer("amount");
    r.flag("occupied_only");
    r.construct_with(
        {"amount", "act_type", "act_cost", "piece_conditions", "occupied_only", "desc", "desc_long"});
}

// Static.
void read_hollow_gate_arch_ability(ability_element_reader& r) {
    r.integer("multiplier");
    r.construct_with({"multiplier"});
}

// Static. A damage type name that is not one stays in the list as 0.
void read_take_no_damage(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.name_list("damage_types", "type", name_kind::damage_type);
    r.construct_with({"piece_conditions", "damage_types", "desc", "desc_long"});
}

// Activated.
void read_take_control_if_disrupted(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("is_may_ability");
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "is_may_ability", "desc", "desc_long", "act_type", "act_cost"});
}

// Activated: change_owner before is_may_ability.
void read_take_control_of_piece_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("expire_id", name_kind::event);
    r.flag("change_owner");
    r.flag("is_may_ability");
    r.construct_with({"piece_conditions", "expire_id", "change_owner", "is_may_ability", "act_type", "act_cost",
                      "desc", "desc_long"});
}

// Triggered: is_may_ability before change_owner.
void read_take_control_of_piece_triggered(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("trigger_id", name_kind::event);
    r.flag("is_may_ability");
    r.conditions("trigger_conditions");
    r.named("expire_id", name_kind::event);
    r.flag("change_owner");
    r.construct_with({"piece_conditions", "is_may_ability", "change_owner", "expire_id", "trigger_id",
                      "trigger_conditions", "desc", "desc_long"});
}

// Activated.
void read_venom(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("num_calculation");
    r.text("counter_name");
    r.activation_type();
    r.activation_cost();
    r.construct_with(
        {"num_calculation", "piece_conditions", "counter_name", "act_type", "act_cost", "desc", "desc_long"});
}

// Activated.
void read_venom_multiple(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.integer("targets");
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("num_calculation");
    r.text("counter_name");
    r.construct_with({"num_calculation", "targets", "piece_conditions", "counter_name", "act_type", "act_cost",
                      "desc", "desc_long"});
}

// Activated.
void read_vortex(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("clockwise");
    r.construct_with({"clockwise", "act_type", "act_cost"});
}

// Activated.
void read_warpstrike_chain_x(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("x_calculation");
    r.construct_with({"piece_conditions", "x_calculation", "desc", "desc_long", "act_type", "act_cost"});
}

// Static.
void read_zone_conquest_modify(ability_element_reader& r) {
    r.conditions("owning_piece_conditions");
    r.conditions("zone_conditions");
    r.integer("amount");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"amount", "owning_piece_conditions", "zone_conditions", "desc", "desc_long"});
}

// Activated wrapper of the first static_ability child, which must load as
// a static ability; without one the wrapper is skipped. Its texts come from
// the nested ability.
void read_activated_static_ability(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("gaining");
    r.named("expire_id", name_kind::event);
    r.nested("static_ability");
    r.construct_with({"static_ability", "gaining", "expire_id", "act_type", "act_cost"});
}

// Activated wrapper of the first triggered_ability child, as above.
void read_activated_triggered_ability(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("gaining");
    r.named("expire_id", name_kind::event);
    r.nested("triggered_ability");
    r.construct_with({"triggered_ability", "gaining", "expire_id", "act_type", "act_cost"});
}

// Activated wrapper of the activated abilities of its `abilities` list, in
// document order; items that yield none, or no activated one, are left out,
// and an empty or missing list is accepted.
void read_activated_combined_ability(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.flag("any_order");
    r.text("desc");
    r.text("desc_long");
    r.nested_list("abilities", "ability", ABILITY_STYLE_ACTIVATED);
    r.construct_with({"abilities", "any_order", "desc", "desc_long", "act_type", "act_cost"});
}

const element_case cases_11844_to_20000[] = {
    {ABILITY_TYPE_SPECIAL_ATTACK_MULTIPLE_CHOSEN_CELL, read_special_attack_multiple_chosen_cell},
    {ABILITY_TYPE_SPIRE_OF_RESTLESS_CINDERS_ABILITY, read_owner_only_11844_to_20000},
    {ABILITY_TYPE_TOSS, read_toss},
    {ABILITY_TYPE_TRAMPLE, shared_element_reads::activation},
    {ABILITY_TYPE_HOLLOW_GATE_ARCH_ABILITY, read_hollow_gate_arch_ability},
    {ABILITY_TYPE_TURBO, shared_element_reads::activation},
    {ABILITY_TYPE_TAKE_NO_DAMAGE, read_take_no_damage},
    {ABILITY_TYPE_TAKE_CONTROL_IF_DISRUPTED, read_take_control_if_disrupted},
    {ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_ACTIVATED, read_take_control_of_piece_activated},
    {ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_TRIGGERED, read_take_control_of_piece_triggered},
    {ABILITY_TYPE_UNEARTH, shared_element_reads::activation},
    {ABILITY_TYPE_VENOM, read_venom},
    {ABILITY_TYPE_VENOM_CLOUD, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_VENOM_MULTIPLE, read_venom_multiple},
    {ABILITY_TYPE_VORTEX, read_vortex},
    {ABILITY_TYPE_WARPSTRIKE_CHAIN_X, read_warpstrike_chain_x},
    {ABILITY_TYPE_WARPSTRIKE_DEADEYE, read_owner_only_11844_to_20000},
    {ABILITY_TYPE_WAR_CRY, shared_element_reads::activation},
    {ABILITY_TYPE_WISH, shared_element_reads::activation},
    {ABILITY_TYPE_WAIL, shared_element_reads::activation},
    {ABILITY_TYPE_ZONE_CONQUEST_MODIFY, read_zone_conquest_modify},
    {ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, read_activated_static_ability},
    {ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, read_activated_triggered_ability},
    {ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY, read_activated_combined_ability},
};

}  // namespace

element_case_list element_cases_11844_to_20000() { return element_case_list(cases_11844_to_20000); }
