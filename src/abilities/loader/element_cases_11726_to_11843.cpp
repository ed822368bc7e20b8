// The element cases of the ability types from 11726 to 11843: removal in
// place of destruction, synergies, spur and spark, the keyword triggers
// that fix their own event (sacrificial strike, shackle, splat, shapechange,
// strikeback, splinter and the location ability of the mistlock sanctum),
// the special attacks, spawning without cost, sacrifices and the changes of
// spawn costs and spawnable cells.

#include "abilities/catalogue/ability_types.h"
#include "abilities/loader/ability_element_reader.h"
#include "abilities/loader/element_cases.h"
#include "abilities/loader/shared_element_reads.h"

namespace {

// Activated. Its may flag is named is_may here, not is_may_ability.
void read_remove_from_play_replaces_destruction_activated(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.conditions("piece_conditions");
    r.activation_type();
    r.activation_cost();
    r.flag("is_may");
    // The names act_type and act_cost in this list are the ones that activation_type() and
    // activation_cost() supply. Every activated case in these files lists them after those two
    // calls, and the list takes them in its own order, not the reading order above.
    r.construct_with({"act_type", "act_cost", "is_may", "piece_conditions", "desc", "desc_long"});
}

// Static.
void read_synergy_x(ability_element_reader& r) {
    // Two separate calculations are kept. Both go to the class together with synergy_x_conditions,
    // which is read after the flag.
    r.calc("num_spawn_calculation");
    r.calc("x_amount_calculation");
    r.text("desc");
    r.text("desc_long");
    // only_when_owner_in_play is read without a default argument, unlike always_on in
    // read_spawnable_cells_modify, which passes true.
    r.flag("only_when_owner_in_play");
    r.conditions("synergy_x_conditions");
    r.construct_with({"num_spawn_calculation", "x_amount_calculation", "synergy_x_conditions",
                      "only_when_owner_in_play", "desc", "desc_long"});
}

// Static; its name and rules text come from the two numbers.
void read_synergy_conquest(ability_element_reader& r) {
    // Only the two integers reach the class; desc and desc_long are not read, so such children of
    // the element go unused.
    r.integer("spawn");
    r.integer("conquest");
    r.construct_with({"spawn", "conquest"});
}

// The classes of these build everything from the owner alone, fixing their
// own trigger event and condition.
void read_owner_only_11726_to_11843(ability_element_reader& r) { r.construct_with({}); }

// Triggered, on its own event.
void read_shapechange(ability_element_reader& r) {
    // Three separate condition sets are read, for the piece to spawn, the piece to sacrifice and
    // the cell to spawn into. No trigger_id is read, because the class fixes its own event.
    r.conditions("spawn_piece_conditions");
    r.conditions("sacrifice_piece_conditions");
    r.conditions("spawn_cell_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with(
        {"spawn_piece_conditions", "sacrifice_piece_conditions", "spawn_cell_conditions", "desc", "desc_long"});
}

// Activated.
void read_special_attack_multiple(ability_element_reader& r) {
    // The reading matches read_special_attack_multiple_chosen_cell without cell_conditions.
    // num_pieces_calculation is read last but heads the list passed on.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.flag("is_may_ability");
    r.text("desc");
    r.text("desc_long");
    r.calc("power_calculation");
    r.named("ability_category_type", name_kind::ability_type);
    r.calc("num_pieces_calculation");
    r.construct_with({"num_pieces_calculation", "piece_conditions", "power_calculation", "ability_category_type",
                      "is_may_ability", "desc", "desc_long", "act_type", "act_cost"});
}

// Activated.
void read_special_attack_single_activated(ability_element_reader& r) {
    // desc is read before power_calculation and desc_long after it, while the list passes
    // power_calculation first and the activation last.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.calc("power_calculation");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    // Both choice flags pass false explicitly, as in the triggered variant below, so an element
    // without them reads each as false.
    r.flag("opponent_chooses", false);
    r.flag("player_does_attack", false);
    r.construct_with({"power_calculation", "piece_conditions", "ability_category_type", "opponent_chooses",
                      "player_does_attack", "desc", "desc_long", "act_type", "act_cost"});
}

// Triggered.
void read_special_attack_single_triggered(ability_element_reader& r) {
    // The activation type and cost are replaced by trigger_id and trigger_conditions. The rest,
    // including the two flags with a false default, matches the activated single attack.
    r.named("trigger_id", name_kind::event);
    r.conditions("trigger_conditions");
    r.conditions("piece_conditions");
    r.calc("power_calculation");
    r.text("desc");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    r.flag("opponent_chooses", false);
    r.flag("player_does_attack", false);
    r.construct_with({"power_calculation", "piece_conditions", "trigger_id", "trigger_conditions",
                      "ability_category_type", "opponent_chooses", "player_does_attack", "desc", "desc_long"});
}

// The reading that spawning without cost from an activation shares: the
// activation, the piece to spawn, the texts and the may flag.
void read_spawn_no_cost_shared(ability_element_reader& r) {
    // This only reads and calls no construct_with, so each caller must finish with its own list.
    // That list may name only values read here or after this call.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
}

// Activated.
void read_spawn_no_cost_activated(ability_element_reader& r) {
    read_spawn_no_cost_shared(r);
    r.construct_with({"act_type", "act_cost", "piece_conditions", "is_may_ability", "desc", "desc_long"});
}

// Activated; the shared reading, then the cell to spawn into.
void read_spawn_no_cost_combat_assignee(ability_element_reader& r) {
    // The shared reading runs first, then cell_conditions is added. This variant's list is the
    // activated one plus that name.
    read_spawn_no_cost_shared(r);
    r.conditions("cell_conditions");
    r.construct_with(
        {"act_type", "act_cost", "piece_conditions", "cell_conditions", "is_may_ability", "desc", "desc_long"});
}

// Triggered.
void read_spawn_no_cost_triggered(ability_element_reader& r) {
    // read_spawn_no_cost_shared is not used here because it reads an activation, and this variant
    // needs a trigger in its place.
    r.conditions("piece_conditions");
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.text("desc");
    r.text("desc_long");
    r.flag("is_may_ability");
    r.construct_with(
        {"piece_conditions", "trigger_id", "trigger_conditions", "is_may_ability", "desc", "desc_long"});
}

// Activated.
void read_sacrifice_piece_activated(ability_element_reader& r) {
    // This takes the same values as read_rip in the first file, with the activation read first.
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.construct_with({"piece_conditions", "act_type", "act_cost", "desc", "desc_long"});
}

// Triggered.
void read_sacrifice_piece_triggered(ability_element_reader& r) {
    r.conditions("piece_conditions");
    r.text("desc");
    r.text("desc_long");
    r.conditions("trigger_conditions");
    // piece_controller_chooses is read between the trigger conditions and trigger_id, but the list
    // places it right after piece_conditions.
    r.flag("piece_controller_chooses");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"piece_conditions", "piece_controller_chooses", "trigger_id", "trigger_conditions", "desc",
                      "desc_long"});
}

// Static.
void read_spawn_cost_modify(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.calc("spawn_points_calculation");
    r.conditions("spawning_piece_conditions");
    // Two independent flags are read, both without a default argument, and both pass to the class
    // after the calculation.
    r.flag("in_play_only");
    r.flag("negate_cost");
    r.construct_with({"spawning_piece_conditions", "spawn_points_calculation", "in_play_only", "negate_cost",
                      "desc", "desc_long"});
}

// Triggered.
void read_spawn_cost_modify_triggered(ability_element_reader& r) {
    r.text("desc");
    r.text("desc_long");
    r.calc("spawn_points_calculation");
    r.conditions("spawning_piece_conditions");
    // The triggered variant keeps the static one's calculation and spawning conditions, drops both
    // flags and adds trigger_id with its conditions.
    r.conditions("trigger_conditions");
    r.named("trigger_id", name_kind::event);
    r.construct_with({"spawning_piece_conditions", "spawn_points_calculation", "trigger_id", "trigger_conditions",
                      "desc", "desc_long"});
}

// Static; always_on alone of these flags defaults to true.
void read_spawnable_cells_modify(ability_element_reader& r) {
    r.conditions("spawning_piece_conditions");
    r.conditions("cell_conditions");
    r.text("desc");
    r.text("desc_long");
    r.flag("disallow");
    r.flag("always_on", true);
    r.construct_with(
        {"spawning_piece_conditions", "cell_conditions", "disallow", "always_on", "desc", "desc_long"});
}

// Activated. An attribute_type the table does not hold reads as power,
// with a notice naming it: the attacks always have an attribute to count.
void read_special_attack_single_piece_attribute(ability_element_reader& r) {
    r.activation_type();
    r.activation_cost();
    r.conditions("piece_conditions");
    r.text("desc");
    // A second condition set, separate from piece_conditions, is passed on as
    // attribute_piece_conditions, next to attribute_type.
    r.conditions("attribute_piece_conditions");
    r.text("desc_long");
    r.named("ability_category_type", name_kind::ability_type);
    r.named_or_first("attribute_type", name_kind::piece_attribute);
    r.construct_with({"piece_conditions", "attribute_piece_conditions", "attribute_type", "ability_category_type",
                      "desc", "desc_long", "act_type", "act_cost"});
}

// Each entry pairs an ability type with the function that reads its element.
// shared_element_reads::amount serves four types here and read_owner_only_11726_to_11843 serves
// two. Entries need not follow the order of the functions above: the triggered spawn without cost
// comes before the combat assignee.
const element_case cases_11726_to_11843[] = {
    {ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION_ACTIVATED,
     read_remove_from_play_replaces_destruction_activated},
    {ABILITY_TYPE_SYNERGY_X, read_synergy_x},
    {ABILITY_TYPE_SYNERGY_CONQUEST, read_synergy_conquest},
    {ABILITY_TYPE_SPUR_ACTIVATED, shared_element_reads::activation},
    {ABILITY_TYPE_SPUR_TRIGGERED, shared_element_reads::trigger},
    {ABILITY_TYPE_SPARK, shared_element_reads::activation_and_amount},
    {ABILITY_TYPE_MISTLOCK_SANCTUM_ABILITY, read_owner_only_11726_to_11843},
    {ABILITY_TYPE_SACRIFICIAL_STRIKE, shared_element_reads::amount},
    {ABILITY_TYPE_SHACKLE, shared_element_reads::amount},
    {ABILITY_TYPE_SPLAT, shared_element_reads::amount},
    {ABILITY_TYPE_SHAPECHANGE, read_shapechange},
    {ABILITY_TYPE_STRIKEBACK, shared_element_reads::amount},
    {ABILITY_TYPE_SPLINTER, read_owner_only_11726_to_11843},
    {ABILITY_TYPE_SPECIAL_ATTACK_MULTIPLE, read_special_attack_multiple},
    {ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_ACTIVATED, read_special_attack_single_activated},
    {ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_TRIGGERED, read_special_attack_single_triggered},
    {ABILITY_TYPE_SPAWN_NO_COST_ACTIVATED, read_spawn_no_cost_activated},
    {ABILITY_TYPE_SPAWN_NO_COST_TRIGGERED, read_spawn_no_cost_triggered},
    {ABILITY_TYPE_SPAWN_NO_COST_COMBAT_ASSIGNEE, read_spawn_no_cost_combat_assignee},
    {ABILITY_TYPE_SACRIFICE_PIECE_ACTIVATED, read_sacrifice_piece_activated},
    {ABILITY_TYPE_SACRIFICE_PIECE_TRIGGERED, read_sacrifice_piece_triggered},
    {ABILITY_TYPE_SPAWN_COST_MODIFY, read_spawn_cost_modify},
    {ABILITY_TYPE_SPAWN_COST_MODIFY_TRIGGERED, read_spawn_cost_modify_triggered},
    {ABILITY_TYPE_SPAWNABLE_CELLS_MODIFY, read_spawnable_cells_modify},
    {ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_PIECE_ATTRIBUTE, read_special_attack_single_piece_attribute},
};

}  // namespace

// The table sits in an anonymous namespace, so this function is the only way code in other files
// can reach it.
element_case_list element_cases_11726_to_11843() { return element_case_list(cases_11726_to_11843); }
