// The element cases of the ability types from 10037 to 10122: blade
// abilities called up by a trigger, piece actions that deal damage or act on
// several pieces, the ability run when a piece action happens in combat,
// and the blood, banish and bonus spawn abilities.

#include <variant>

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"

namespace {

// Triggered. The constructor takes pay_cost before is_may_ability, the
// other way round from the reading order.
void read_activate_blade_ability_triggered(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.flag("pay_cost");
    r.flag("dont_allow_combat_abilities");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"piece_conditions", "trigger_id", "trigger_conditions", "pay_cost", "is_may_ability",
                      "dont_allow_combat_abilities", "desc", "desc_long"});
}

// Triggered; the class fixes its own trigger event and condition.
void read_add_blades_to_combat_triggered(ability_element_reader& r) {
    r.calc("num_blades_calculation");
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "num_blades_calculation", "desc", "desc_long"});
}

// Activated; the activation type and cost are read last.
void read_attribute_modify_activated(ability_element_reader& r) {
    r.name_list("attribute_types", "type", name_kind::piece_attribute);
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.calc("calculation");
    r.named("expire_id", name_kind::event);
    r.activation_type();
    r.activation_cost();
    r.construct_with({"calculation", "piece_conditions", "attribute_types", "expire_id", "act_type", "act_cost",
                      "desc", "desc_long"});
}

// Activated.
void read_action_and_assign_damage_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.named("action_type", name_kind::piece_action);
    r.named("ability_category_type", name_kind::ability_type);
    r.text("desc");
    r.text("desc_long");
    r.calc("damage_calculation");
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "damage_calculation", "ability_category_type", "action_type", "desc",
                      "desc_long", "act_type", "act_cost"});
}

// Triggered.
void read_action_and_assign_damage_triggered(ability_element_reader& r) {
    r.named("action_type", name_kind::piece_action);
    r.named("ability_category_type", name_kind::ability_type);
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.calc("damage_calculation");
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "damage_calculation", "ability_category_type", "action_type", "desc",
                      "desc_long", "trigger_id", "trigger_conditions"});
}

// Activated.
void read_action_multiple_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("action_piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.named("action_type", name_kind::piece_action);
    r.calc("num_to_action_calculation");
    r.construct_with({"act_type", "act_cost", "action_type", "action_piece_conditions", "num_to_action_calculation",
                      "ability_category_type", "is_may_ability", "desc", "desc_long"});
}

// Triggered.
void read_action_multiple_triggered(ability_element_reader& r) {
    r.conditions("action_piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.named("action_type", name_kind::piece_action);
    r.calc("num_to_action_calculation");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"trigger_id", "trigger_conditions", "action_type", "action_piece_conditions",
                      "num_to_action_calculation", "ability_category_type", "is_may_ability", "desc",
                      "desc_long"});
}

// Triggered on the declared attackers (fixed by the class); the nested
// activated ability is what runs, and the ability is skipped without one.
void read_activated_ability_if_action_during_combat(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.named("action_type", name_kind::piece_action);
    r.flag("invert_condition", false);
    r.conditions("trigger_conditions");
    r.conditions("piece_conditions");
    r.nested("activated_ability");
    r.construct_with({"piece_conditions", "action_type", "invert_condition", "trigger_conditions",
                      "activated_ability", "desc", "desc_long"});
}

// Static; reads nothing: the class gives its own name and rules text.
void read_bodyguard(ability_element_reader& r) { r.construct_with({}); }

// Activated.
void read_beacon(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.calc("discount_calculation");
    r.conditions("piece_conditions");
    r.construct_with({"discount_calculation", "piece_conditions", "is_may_ability", "act_type", "act_cost", "desc",
                      "desc_long"});
}

// Triggered on the declared attackers; reads nothing: the class gives its
// own name, rules text, trigger event and trigger condition.
void read_bloodthirsty(ability_element_reader& r) { r.construct_with({}); }

// Triggered on the declared attackers (fixed by the class); desc_long is
// not read: the class composes the rules text from the lineage.
void read_bloodthirsty_lineage(ability_element_reader& r) {
    r.lineage();
    r.text("desc");
    r.construct_with({"lineage", "desc"});
}

// Activated.
void read_banish_single_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    r.construct_with({"act_type", "act_cost", "piece_conditions", "ability_category_type", "is_may_ability", "desc",
                      "desc_long"});
}

// Triggered on one trigger condition, given as a single condition element;
// the class takes it as a trigger condition list of one entry. Without a
// usable one the ability is skipped.
void read_banish_single_triggered(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.needed_condition("trigger_condition");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.named("ability_category_type", name_kind::ability_type);
    condition* trigger = std::get<condition*>(r.value("trigger_condition"));
    r.put("trigger_conditions", trigger != nullptr ? condition_list{trigger} : condition_list{});
    r.construct_with({"piece_conditions", "trigger_id", "trigger_conditions", "ability_category_type",
                      "is_may_ability", "desc", "desc_long"});
}

// Static.
void read_bonus_spawn_for_destroyed_modify(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.flag("replacement");
    r.text("desc_long");
    r.calc("calculation");
    r.construct_with({"piece_conditions", "calculation", "replacement", "desc", "desc_long"});
}

const element_case cases_10037_to_10122[] = {
    {ABILITY_TYPE_ACTIVATE_BLADE_ABILITY_TRIGGERED, read_activate_blade_ability_triggered},
    {ABILITY_TYPE_ADD_BLADES_TO_COMBAT_TRIGGERED, read_add_blades_to_combat_triggered},
    {ABILITY_TYPE_ATTRIBUTE_MODIFY_ACTIVATED, read_attribute_modify_activated},
    {ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED, read_action_and_assign_damage_activated},
    {ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_TRIGGERED, read_action_and_assign_damage_triggered},
    {ABILITY_TYPE_ACTION_MULTIPLE_ACTIVATED, read_action_multiple_activated},
    {ABILITY_TYPE_ACTION_MULTIPLE_TRIGGERED, read_action_multiple_triggered},
    {ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT, read_activated_ability_if_action_during_combat},
    {ABILITY_TYPE_BLOODTAX, shared_element_reads::trigger},
    {ABILITY_TYPE_BODYGUARD, read_bodyguard},
    {ABILITY_TYPE_BEACON, read_beacon},
    {ABILITY_TYPE_BLOODTHIRSTY, read_bloodthirsty},
    {ABILITY_TYPE_BLOODTHIRSTY_LINEAGE, read_bloodthirsty_lineage},
    {ABILITY_TYPE_BLACKMAIL, shared_element_reads::activation},
    {ABILITY_TYPE_BANISH_SINGLE_ACTIVATED, read_banish_single_activated},
    {ABILITY_TYPE_BANISH_SINGLE_TRIGGERED, read_banish_single_triggered},
    {ABILITY_TYPE_BONUS_SPAWN_FOR_DESTROYED_MODIFY, read_bonus_spawn_for_destroyed_modify},
    {ABILITY_TYPE_BONUS_SPAWN_FOR_DESTROYED_MODIFY_ACTIVATED, shared_element_reads::conditions_calculation_expiry_activation},
};

}  // namespace

element_case_list element_cases_10037_to_10122() { return element_case_list(cases_10037_to_10122); }
