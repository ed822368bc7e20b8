// The element cases of the ability types from 11509 to 11725: the keyword
// abilities from parting shot to relentless, paying spawn points or
// suffering an action, putting several pieces into play, the reactive
// abilities that nest another one, rerolls, rip and removal from play in
// place of destruction.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"
#include "abilities/loader/keyword_element_cases.h"

namespace {

// Triggered; the action kind is required here.
void read_pay_spawn_points_or_action(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.named("action_type", name_kind::piece_action);
    r.calc("spawn_points_calculation");
    r.construct_with({"action_type", "piece_conditions", "spawn_points_calculation", "trigger_id",
                      "trigger_conditions", "desc", "desc_long"});
}

// Triggered.
void read_put_multiple_into_play_triggered(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.conditions("dest_zone_conditions");
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.calc("combined_cost_calculation");
    r.flag("is_may_ability");
    r.construct_with({"combined_cost_calculation", "is_may_ability", "piece_conditions", "dest_zone_conditions",
                      "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Triggered keyword; name and rules text are built from both numbers.
void read_reckless_hunger(ability_element_reader& r) {
    r.integer("conquest");
    r.integer("dice");
    r.construct_with({"conquest", "dice"});
}

// Triggered when an ability of a listed type resolves. The nested ability
// must be an activated one (the class takes its name and rules text at
// once), and is built whole before the list is read; without a usable one
// the reactive ability is skipped. No desc_long: the rules text is the
// nested ability's.
void read_reactive_activated_ability(ability_element_reader& r) {
    r.text("desc");
    r.nested("activated_ability");
    r.reactive_ids();
    r.construct_with({"desc", "reactive_ids", "activated_ability"});
}

// As the reactive activated ability, with a static nested ability that
// applies until the expire event.
void read_reactive_static_ability(ability_element_reader& r) {
    r.text("desc");
    r.named("expire_id", name_kind::event);
    r.nested("static_ability");
    r.reactive_ids();
    r.construct_with({"desc", "reactive_ids", "expire_id", "static_ability"});
}

// Triggered on attack dice rolled. The optional-use flag is is_may, not
// is_may_ability.
void read_reroll_attack_dice(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.calc("reroll_calculation");
    r.name_list("attack_types", "type", name_kind::attack_type);
    r.flag("up_to");
    r.flag("is_may");
    r.text("desc");
    r.text("desc_long");
    r.flag("advantage_controller");
    r.construct_with({"piece_conditions", "attack_types", "up_to", "is_may", "reroll_calculation",
                      "advantage_controller", "desc", "desc_long"});
}

// Activated.
void read_rip(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.construct_with({"piece_conditions", "act_type", "act_cost", "desc", "desc_long"});
}

// Static; always_on keeps the rule applied while the owner is out of play.
void read_remove_from_play_replaces_destruction(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.flag("always_on");
    r.construct_with({"piece_conditions", "always_on", "desc", "desc_long"});
}

const element_case cases_11509_to_11725[] = {
    {ABILITY_TYPE_PARTING_SHOT, shared_element_reads::amount},
    {ABILITY_TYPE_PROVOKE, read_keyword_activation},
    {ABILITY_TYPE_PHANTOM, read_keyword_without_elements},
    {ABILITY_TYPE_PAY_SPAWN_POINTS_OR_ACTION, read_pay_spawn_points_or_action},
    {ABILITY_TYPE_PUT_MULTIPLE_INTO_PLAY_TRIGGERED, read_put_multiple_into_play_triggered},
    {ABILITY_TYPE_RIPE, shared_element_reads::amount},
    {ABILITY_TYPE_RECKLESS_HUNGER, read_reckless_hunger},
    {ABILITY_TYPE_RAMPAGE, read_keyword_without_elements},
    {ABILITY_TYPE_REGENERATE, read_keyword_without_elements},
    {ABILITY_TYPE_REWIND, read_keyword_without_elements},
    {ABILITY_TYPE_RIPOSTE, read_keyword_without_elements},
    {ABILITY_TYPE_RAGE_OF_ONE, read_keyword_without_elements},
    {ABILITY_TYPE_REWARD, read_keyword_activation},
    {ABILITY_TYPE_REINCARNATE, read_keyword_without_elements},
    {ABILITY_TYPE_RUSH_ACTIVATED, read_keyword_activation},
    {ABILITY_TYPE_RUSH_TRIGGERED, read_keyword_on_trigger},
    {ABILITY_TYPE_REACTIVE_ACTIVATED_ABILITY, read_reactive_activated_ability},
    {ABILITY_TYPE_REACTIVE_STATIC_ABILITY, read_reactive_static_ability},
    {ABILITY_TYPE_RELENTLESS, read_keyword_without_elements},
    {ABILITY_TYPE_REROLL_ATTACK_DICE, read_reroll_attack_dice},
    {ABILITY_TYPE_RIP, read_rip},
    {ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION, read_remove_from_play_replaces_destruction},
};

}  // namespace

element_case_list element_cases_11509_to_11725() { return element_case_list(cases_11509_to_11725); }
