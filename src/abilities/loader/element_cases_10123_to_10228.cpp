// The element cases of the ability types from 10123 to 10228: locations
// that become creatures, bonus spawn points, colonize, charge and other
// keywords, limits on attacking, abilities and targets, warband limits,
// protection from disruption, and shifting restrictions.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"

namespace {

// Activated.
void read_become_creature(ability_element_reader& r) {
    // Each read stores a value under its element name, and construct_with hands those values to
    // the class in the order it lists them, not the order they were read: here the activation type
    // and cost are read last but passed before the texts.
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    // Power, defense and life each get a calculation of their own, passed in that same order right
    // after the piece conditions.
    r.calc("power_calculation");
    r.calc("defense_calculation");
    r.calc("life_calculation");
    // The expiry is read as an event name, the same kind of name the triggered cases read for
    // trigger_id.
    r.named("expire_id", name_kind::event);
    r.activation_type();
    r.activation_cost();
    r.construct_with({"piece_conditions", "power_calculation", "defense_calculation", "life_calculation",
                      "expire_id", "act_type", "act_cost", "desc", "desc_long"});
}

// Static; reads nothing: the class gives its own name and rules text.
void read_copy_enemies(ability_element_reader& r) { r.construct_with({}); }

// Triggered when a phase begins (fixed by the class); reads nothing.
void read_chaos_drive(ability_element_reader& r) { r.construct_with({}); }

// Static.
void read_check_legal_attacker(ability_element_reader& r) {
    // amount is the only integer here and is passed first, ahead of both condition lists.
    r.integer("amount");
    r.conditions("piece_conditions");
    // Both lists are condition lists, told apart only by their element names, so swapping the
    // names in construct_with would hand each list to the other's parameter.
    r.conditions("cant_attack_conditions");
    r.text("desc");
    r.text("desc_long");
    // Each "type" child inside attack_types is read as an attack type name, and the names are
    // gathered into one list.
    r.name_list("attack_types", "type", name_kind::attack_type);
    r.construct_with({"amount", "piece_conditions", "cant_attack_conditions", "attack_types", "desc", "desc_long"});
}

// Static.
void read_cant_use_ability(ability_element_reader& r) {
    // Each "type" child is read as an activation type name, so the list names the kinds of
    // activation covered.
    r.name_list("activation_types", "type", name_kind::activation_type);
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"activation_types", "piece_conditions", "desc", "desc_long"});
}

// Static.
void read_cant_be_target(ability_element_reader& r) {
    r.conditions("piece_conditions");
    // A second, separate list, passed right after piece_conditions.
    r.conditions("ability_piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "ability_piece_conditions", "desc", "desc_long"});
}

// Static.
void read_conquest_for_destroyed_modify(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    // amount is read last but passed first, ahead of the conditions.
    r.integer("amount");
    r.construct_with({"amount", "piece_conditions", "desc", "desc_long"});
}

// Static. The constructor takes num_to_not_count before amount_towards, the
// other way round from the reading order.
void read_contribution_warband_limit_modify(ability_element_reader& r) {
    // Of the cases in this file, only this one reads a name text besides desc and desc_long; it is
    // passed first.
    r.text("name");
    r.text("desc");
    r.text("desc_long");
    r.integer("amount_towards");
    r.integer("num_to_not_count");
    r.construct_with({"name", "num_to_not_count", "amount_towards", "desc", "desc_long"});
}

// Static. The follow-up effect's elements are read only when the flag asks
// for the effect; otherwise they are not read, present or not, and the
// class gets no expire event and two empty lists.
void read_cant_be_disrupted(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("do_effect_if_disrupted_or_destroyed");
    // flag_value reads back the value that the flag call above stored, so that read must come
    // first.
    if (r.flag_value("do_effect_if_disrupted_or_destroyed")) {
        r.named("expire_id", name_kind::event);
        r.conditions("do_effect_piece_conditions");
        r.conditions("effect_piece_conditions");
    } else {
        // construct_with lists all three names on both paths, so this branch puts a value under
        // each one that the other branch would have read.
        r.put("expire_id", 0);
        r.put("do_effect_piece_conditions", condition_list());
        r.put("effect_piece_conditions", condition_list());
    }
    r.construct_with({"piece_conditions", "do_effect_if_disrupted_or_destroyed", "do_effect_piece_conditions",
                      "effect_piece_conditions", "expire_id", "desc", "desc_long"});
}

// Triggered.
void read_cant_be_disrupted_triggered(ability_element_reader& r) {
    // Unlike the static case, this one has no follow-up effect elements; it adds a trigger event
    // and its conditions beside expire_id.
    r.conditions("piece_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    // expire_id is read after the texts but passed before the trigger event.
    r.named("expire_id", name_kind::event);
    r.construct_with({"piece_conditions", "trigger_id", "trigger_conditions", "expire_id", "desc", "desc_long"});
}

// Activated.
void read_cant_move_when_shifting_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    // These conditions are on cells, not pieces, and come first in the constructor.
    r.conditions("cell_conditions");
    r.text("desc");
    r.text("desc_long");
    r.named("expire_id", name_kind::event);
    r.construct_with({"cell_conditions", "expire_id", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_cant_move_when_shifting_triggered(ability_element_reader& r) {
    // The elements match the activated case, with a trigger event and conditions in place of the
    // activation type and cost; expire_id is passed ahead of the trigger.
    r.conditions("cell_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.named("expire_id", name_kind::event);
    r.construct_with({"cell_conditions", "expire_id", "trigger_id", "trigger_conditions", "desc", "desc_long"});
}

// Activated.
void read_conditional_spawn_points_match_piece_activated(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.calc("spawn_point_calculation");
    // Both flags are read with no default given and are passed in this order, after the piece
    // conditions.
    r.flag("one_shot");
    r.flag("spawning_only");
    r.construct_with({"spawn_point_calculation", "piece_conditions", "one_shot", "spawning_only", "act_type",
                      "act_cost", "desc", "desc_long"});
}

// Each entry pairs an ability type with the function that reads its elements. Several types share
// a function from shared_element_reads instead of having a case of their own here.
const element_case cases_10123_to_10228[] = {
    {ABILITY_TYPE_BECOME_CREATURE, read_become_creature},
    {ABILITY_TYPE_BONUS_SPAWN_IF_SELECTED_DESTROYED_ACTIVATED, shared_element_reads::conditions_calculation_expiry_activation},
    {ABILITY_TYPE_COLONIZE, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_COPY_ENEMIES, read_copy_enemies},
    {ABILITY_TYPE_CRIT_BERZERK, shared_element_reads::activation},
    {ABILITY_TYPE_CHARGE, shared_element_reads::amount},
    {ABILITY_TYPE_CHAOS_DRIVE, read_chaos_drive},
    {ABILITY_TYPE_CHECK_LEGAL_ATTACKER, read_check_legal_attacker},
    {ABILITY_TYPE_CANT_USE_ABILITY, read_cant_use_ability},
    {ABILITY_TYPE_CANT_BE_TARGET, read_cant_be_target},
    {ABILITY_TYPE_CONQUEST_FOR_DESTROYED_MODIFY, read_conquest_for_destroyed_modify},
    {ABILITY_TYPE_CONTRIBUTION_WARBAND_LIMIT_MODIFY, read_contribution_warband_limit_modify},
    {ABILITY_TYPE_CANT_BE_DISRUPTED, read_cant_be_disrupted},
    {ABILITY_TYPE_CANT_BE_DISRUPTED_TRIGGERED, read_cant_be_disrupted_triggered},
    {ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_ACTIVATED, read_cant_move_when_shifting_activated},
    {ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_TRIGGERED, read_cant_move_when_shifting_triggered},
    {ABILITY_TYPE_CONTRIBUTES_TOWARDS_PAIR_OR_TRIPLE, shared_element_reads::texts_and_piece_conditions},
    {ABILITY_TYPE_CONDITIONAL_SPAWN_POINTS_MATCH_PIECE_ACTIVATED, read_conditional_spawn_points_match_piece_activated},
};

}  // namespace

// The table sits in the unnamed namespace, so this function is the only way to reach these cases
// from outside the file.
element_case_list element_cases_10123_to_10228() { return element_case_list(cases_10123_to_10228); }
