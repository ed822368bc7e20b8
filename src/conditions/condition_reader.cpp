/*
 * Turns a condition element into a condition object by looking its id text up in a table with one
 * row per condition type id, then running that row's builder on a condition_element view of the
 * element. Builders read child values and nested condition lists, and the nested lists come back
 * through parse_conditions, which calls parse_condition for each entry, so reading is recursive. A
 * file-scope counter caps how deep that recursion may go. Each made condition passes through
 * keep_loaded_condition before it is returned. create_condition reads one named child and
 * parse_conditions reads a container of entries; condition_type_names_read reports which
 * vocabulary names have a row.
 */
#include "conditions/condition_reader.h"

#include <string>
#include <vector>

#include <tinyxml.h>

#include "conditions/ability_owning_piece_current_zone_matches.h"
#include "conditions/combined_victory_ge_than.h"
#include "conditions/condition_element.h"
#include "conditions/control_fewer_match_pieces.h"
#include "conditions/control_match_pieces.h"
#include "conditions/control_more_match_pieces.h"
#include "conditions/controls_match_piece_in_each_scoring_cell.h"
#include "conditions/destroyed_more_match_pieces_this_turn.h"
#include "conditions/has_pair.h"
#include "conditions/has_triple.h"
#include "conditions/in_a_shift_phase.h"
#include "conditions/in_a_spawn_phase.h"
#include "conditions/in_combat.h"
#include "conditions/in_conquest_phase.h"
#include "conditions/in_graveyard.h"
#include "conditions/in_reserves.h"
#include "conditions/in_scoring_cell.h"
#include "conditions/is_ability_owning_piece_a_creature.h"
#include "conditions/local_ally_aspect.h"
#include "conditions/local_ally_lineage.h"
#include "conditions/local_enemy_aspect.h"
#include "conditions/local_enemy_lineage.h"
#include "conditions/match_piece_in_play.h"
#include "conditions/match_pieces.h"
#include "conditions/opponent_victory_ge_than.h"
#include "conditions/owning_piece_in_play.h"
#include "conditions/piece_ability_context_zone_is_piece_opponent_portal.h"
#include "conditions/piece_any.h"
#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_aspect_cost_ge_than.h"
#include "conditions/piece_aspect_cost_highest.h"
#include "conditions/piece_at_end_of_row.h"
#include "conditions/piece_can_be_target.h"
#include "conditions/piece_check_controller_action_phase.h"
#include "conditions/piece_check_controller_spawn_phase.h"
#include "conditions/piece_controller_does_not_have_initiative.h"
#include "conditions/piece_controller_has_initiative.h"
#include "conditions/piece_controller_has_lower_initiative_value.h"
#include "conditions/piece_controller_is_ability_piece_controller.h"
#include "conditions/piece_controller_is_ability_piece_opponent.h"
#include "conditions/piece_controller_is_active_player.h"
#include "conditions/piece_controller_is_not_active_player.h"
#include "conditions/piece_current_cost_le_than.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_defense_le_than.h"
#include "conditions/piece_defense_lowest.h"
#include "conditions/piece_has_lineage.h"
#include "conditions/piece_has_no_lineage.h"
#include "conditions/piece_in_ability_context_zone.h"
#include "conditions/piece_in_graveyard.h"
#include "conditions/piece_in_opponents_portal.h"
#include "conditions/piece_in_parent_ability_context_zone.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_in_play_or_graveyard.h"
#include "conditions/piece_in_reserves.h"
#include "conditions/piece_in_same_column.h"
#include "conditions/piece_in_same_row.h"
#include "conditions/piece_is_ability_context_piece.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_is_adjacent.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_engaged.h"
#include "conditions/piece_is_local.h"
#include "conditions/piece_is_local_or_adjacent.h"
#include "conditions/piece_is_location.h"
#include "conditions/piece_is_non_local.h"
#include "conditions/piece_is_not_ability_context_piece.h"
#include "conditions/piece_is_not_ability_owner.h"
#include "conditions/piece_is_not_of_aspect.h"
#include "conditions/piece_is_not_of_current_aspects.h"
#include "conditions/piece_is_not_of_lineage.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "conditions/piece_is_previous_ability_in_combined_context_piece.h"
#include "conditions/piece_is_unengaged.h"
#include "conditions/piece_is_unique.h"
#include "conditions/piece_is_x_cells_away.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_life_lowest.h"
#include "conditions/piece_name_equals.h"
#include "conditions/piece_none.h"
#include "conditions/piece_owner_is_ability_controller.h"
#include "conditions/piece_power_equals.h"
#include "conditions/piece_power_greater_than_parent_ability_x_payment.h"
#include "conditions/piece_power_highest.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_equals.h"
#include "conditions/piece_spawn_cost_equals_ability_x_payment.h"
#include "conditions/piece_spawn_cost_equals_parent_ability_x_payment.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "conditions/piece_spawn_cost_highest.h"
#include "conditions/piece_spawn_cost_le_ability_owning_piece_spawn_cost.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "conditions/piece_spawn_cost_lowest.h"
#include "conditions/player_has_spawn_row_where_piece_is.h"
#include "conditions/player_is_ability_controller.h"
#include "conditions/trigger_action_phase_entered.h"
#include "conditions/trigger_attacker_matches.h"
#include "conditions/trigger_blade_ability_activated.h"
#include "conditions/trigger_declared_attackers.h"
#include "conditions/trigger_equal_num_match_pieces.h"
#include "conditions/trigger_initiative_value_ability_owning_piece_controller_equals.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_phase_entered.h"
#include "conditions/trigger_phase_exited.h"
#include "conditions/trigger_piece_assigned_damage.h"
#include "conditions/trigger_piece_changed_zones.h"
#include "conditions/trigger_piece_destroyed.h"
#include "conditions/trigger_piece_disrupted.h"
#include "conditions/trigger_piece_entered_play.h"
#include "conditions/trigger_piece_sacrificed.h"
#include "conditions/trigger_spawn_phase_skipped_for_player.h"
#include "conditions/trigger_turn_ended.h"
#include "conditions/zone_any.h"
#include "conditions/zone_has_match_pieces.h"
#include "conditions/zone_is_ability_piece_current_zone.h"
#include "conditions/zone_is_adjacent_to_target.h"
#include "conditions/zone_is_backward.h"
#include "conditions/zone_is_clockwise.h"
#include "conditions/zone_is_closer.h"
#include "conditions/zone_is_closer_to_match_cell.h"
#include "conditions/zone_is_closer_to_match_piece.h"
#include "conditions/zone_is_closer_to_specific_cell.h"
#include "conditions/zone_is_controllers_reserves.h"
#include "conditions/zone_is_counter_clockwise.h"
#include "conditions/zone_is_current_combat_cell.h"
#include "conditions/zone_is_forward.h"
#include "conditions/zone_is_further_away.h"
#include "conditions/zone_is_in_oskelscape.h"
#include "conditions/zone_is_in_same_column_as_reference.h"
#include "conditions/zone_is_in_spawn_row_of_ability_owners_controller.h"
#include "conditions/zone_is_local_or_adjacent_to_reference.h"
#include "conditions/zone_is_local_to_reference.h"
#include "conditions/zone_is_non_portal.h"
#include "conditions/zone_is_not_ability_piece_current_zone.h"
#include "conditions/zone_is_not_occupied_by.h"
#include "conditions/zone_is_not_scoring_cell.h"
#include "conditions/zone_is_occupied_by.h"
#include "conditions/zone_is_other_end_of_row.h"
#include "conditions/zone_is_scoring_cell.h"
#include "conditions/zone_is_targets_graveyard.h"
#include "conditions/zone_is_targets_graveyard_or_reserves.h"
#include "conditions/zone_is_targets_oop.h"
#include "conditions/zone_is_targets_reserves.h"
#include "conditions/zone_is_to_left.h"
#include "conditions/zone_is_where_ability_activated.h"
#include "conditions/zone_is_x_cells_away.h"
#include "foundation/condition_types.h"
#include "foundation/logging.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"

namespace {

// How one condition type is made from its element: the builder reads the
// type's children, in the order the type reads them, and hands the values to
// the class's constructor, in the constructor's order. A builder returns null
// when the type's direct value is missing. The row's child names the one
// child that the generic builders below read, or the first list of a type
// with several; the other children are named in the type's own builder.
typedef condition* (*condition_builder)(const condition_element& element, const char* child);

// One table entry: build makes the object from the element, and child is handed to build as its
// second argument.
struct condition_row {
    // Compared by find_row with the number that condition_type_from_name gives for the element's
    // id text.
    int type_id;
    // Only the with_aspect, with_lineage, with_int and with_text builders can return null, and
    // only when their direct child is missing or empty; every other builder always makes an
    // object.
    condition_builder build;
    // Rows whose builder ignores its second argument hold nullptr here.
    const char* child;
};

// The conditions of the element's named container child, in document order
// (parse_conditions); empty when the container is missing.
condition_list nested_list(const condition_element& element, const char* name) {
    // element.xml() gives back the wrapped element, so the list is read from its own children;
    // each entry goes through parse_condition and so counts one nesting level deeper than this
    // condition.
    return parse_conditions(element.xml(), name);
}

// --- Generic builders, one per way of taking a single value ---

// No child but `id`.
template <class T>
condition* plain(const condition_element&, const char*) {
    // Neither argument is used, so any other children of the element are ignored and this builder
    // never returns null.
    return new T();
}

// A direct value: an ASPECT_* name, a LINEAGE_* name, an integer or a text.
template <class T>
condition* with_aspect(const condition_element& element, const char* child) {
    int value = 0;
    // The 0 is only a start value; on a missing child the builder returns before constructing, so
    // parse_condition returns null and a surrounding list drops the entry with a notice.
    if (!element.direct_aspect(child, value)) return nullptr;
    return new T(value);
}

template <class T>
condition* with_lineage(const condition_element& element, const char* child) {
    int value = 0;
    // An unknown lineage name still builds the condition, holding LINEAGE_NONE; only a missing or
    // empty child gives null.
    if (!element.direct_lineage(child, value)) return nullptr;
    return new T(value);
}

template <class T>
condition* with_int(const condition_element& element, const char* child) {
    int value = 0;
    // Text such as "3x" builds with 3 and text with no digits builds with 0, since direct_int
    // succeeds whenever the child has any text.
    if (!element.direct_int(child, value)) return nullptr;
    return new T(value);
}

template <class T>
condition* with_text(const condition_element& element, const char* child) {
    std::string value;
    // The text is kept exactly as direct_text copied it, with no trimming or case change.
    if (!element.direct_text(child, value)) return nullptr;
    return new T(value);
}

// A required integer or bool.
template <class T>
condition* with_required_int(const condition_element& element, const char* child) {
    // There is no null path here: a missing child ends the program inside required_int, so this
    // builder never makes a dropped entry.
    return new T(element.required_int(child));
}

template <class T>
condition* with_required_bool(const condition_element& element, const char* child) {
    // Text such as "True" gives true while "yes" or "1" gives false; either way the condition is
    // built.
    return new T(element.required_bool(child));
}

// An optional integer with its default.
template <class T, int Fallback>
condition* with_optional_int(const condition_element& element, const char* child) {
    // Fallback is a template argument so each row picks its own default: the additional_cost rows
    // use 0 and the zone_is_scoring_cell row uses -1 for a missing score.
    return new T(element.optional_int(child, Fallback));
}

// Aspect letters: the valor, fear, madness and passion counts.
template <class T>
condition* with_aspect_letters(const condition_element& element, const char* child) {
    // The four counts start at 0 before aspect_letters fills them; for the text "VVF" the
    // condition is made with valor 2, fear 1, madness 0 and passion 0.
    int valor = 0, fear = 0, madness = 0, passion = 0;
    element.aspect_letters(child, valor, fear, madness, passion);
    return new T(valor, fear, madness, passion);
}

// One nested list of conditions.
template <class T>
condition* with_list(const condition_element& element, const char* child) {
    // A missing container gives an empty list and the condition is still made; entries that fail
    // to parse are left out of the list instead of failing this condition.
    return new T(nested_list(element, child));
}

// A calculation; the condition is made without one when the child is
// missing or unreadable, and then passes nothing.
template <class T>
condition* with_calculation(const condition_element& element, const char* child) {
    // Any conditions the calculation reads in turn are read while the enclosing parse_condition
    // still holds its nesting step, so they count one level deeper toward the same limit.
    return new T(element.calculation_child(child));
}

// --- Builders of the types that read several children ---

// match_pieces, control_match_pieces: the required count and exactness,
// then the piece filter.
template <class T>
condition* with_count_and_list(const condition_element& element, const char* child) {
    // zone_has_match_pieces uses this builder too, so it reads the same two required children;
    // both are read before the list, and a missing one ends the program before the list is read.
    const int num_to_match = element.required_int("num_to_match");
    const bool exact_num_match = element.required_bool("exact_num_match");
    return new T(num_to_match, exact_num_match, nested_list(element, child));
}

// zone_is_closer_to_match_cell: the cell filter, then whether to measure
// from the reference piece.
condition* build_closer_to_match_cell(const condition_element& element, const char* child) {
    // The row's child is "zone_conditions"; the flag's name is written here because a row carries
    // only one child name.
    const condition_list zone_conditions = nested_list(element, child);
    const bool for_reference_piece = element.required_bool("for_reference_piece");
    return new zone_is_closer_to_match_cell(zone_conditions, for_reference_piece);
}

// trigger_piece_entered_play: whether only spawning counts, then the piece
// filter.
condition* build_entered_play(const condition_element& element, const char* child) {
    // The flag comes first in both the read order and the constructor's order, ahead of the piece
    // list.
    const bool spawning_only = element.required_bool("spawning_only");
    return new trigger_piece_entered_play(spawning_only, nested_list(element, child));
}

// trigger_action_phase_entered reads shift before for_controller but takes
// it last; a missing for_controller means the controller's phases only.
condition* build_action_phase_entered(const condition_element& element, const char*) {
    const bool first_phase_only = element.required_bool("first_phase_only");
    const bool second_phase_only = element.required_bool("second_phase_only");
    const bool shift = element.required_bool("shift");
    // Only for_controller is optional, taking true when the child is missing or has no text; the
    // three other flags end the program when absent.
    const bool for_controller = element.optional_bool("for_controller", true);
    // With first_phase_only true, second_phase_only false, shift true and no for_controller child,
    // the constructor gets (true, false, true, true).
    return new trigger_action_phase_entered(first_phase_only, second_phase_only, for_controller, shift);
}

// trigger_phase_entered, trigger_phase_exited: the active-player flag is
// read first and taken last, after the PHASE_ID_* names of the phase_id
// children (an unknown name stays in the list as -1).
template <class T>
condition* with_phase_ids(const condition_element& element, const char* child) {
    // The row's child "phase_ids" names the container, and each phase_id item inside it is looked
    // up with phase_id_from_name.
    const bool only_if_active_player = element.required_bool("only_if_active_player");
    // An item without text is reported and skipped, so a container with three items, one of them
    // empty, gives a two-entry list.
    const std::vector<int> phase_ids = element.name_list(child, "phase_id", phase_id_from_name);
    return new T(phase_ids, only_if_active_player);
}

// trigger_piece_changed_zones: the moved piece, where it came from, where it
// went.
condition* build_changed_zones(const condition_element& element, const char* child) {
    // The three lists are independent: a missing from_zone_conditions or to_zone_conditions
    // container gives an empty list and does not stop the condition being made.
    const condition_list piece_conditions = nested_list(element, child);
    const condition_list from_zone_conditions = nested_list(element, "from_zone_conditions");
    const condition_list to_zone_conditions = nested_list(element, "to_zone_conditions");
    return new trigger_piece_changed_zones(piece_conditions, from_zone_conditions, to_zone_conditions);
}

// trigger_piece_sacrificed: the piece, then the player who sacrificed it.
condition* build_sacrificed(const condition_element& element, const char* child) {
    const condition_list piece_conditions = nested_list(element, child);
    // player_conditions is a sibling container of the piece list, read from the same condition
    // element.
    const condition_list player_conditions = nested_list(element, "player_conditions");
    return new trigger_piece_sacrificed(piece_conditions, player_conditions);
}

// trigger_declared_attackers: the attacker filter, then whether a strike
// must be running.
condition* build_declared_attackers(const condition_element& element, const char* child) {
    const condition_list piece_conditions = nested_list(element, child);
    // The flag follows the list in both read order and constructor order, and a missing flag ends
    // the program.
    const bool combat_only = element.required_bool("combat_only");
    return new trigger_declared_attackers(piece_conditions, combat_only);
}

// trigger_piece_destroyed reads combat_only before its two filters and takes
// it last.
condition* build_destroyed(const condition_element& element, const char* child) {
    const bool combat_only = element.required_bool("combat_only");
    const condition_list piece_conditions = nested_list(element, child);
    // Only the piece list's container name comes from the row; prev_zone_conditions is fixed here.
    const condition_list prev_zone_conditions = nested_list(element, "prev_zone_conditions");
    return new trigger_piece_destroyed(piece_conditions, prev_zone_conditions, combat_only);
}

// trigger_piece_disrupted: the piece, then the zone it was disrupted in.
condition* build_disrupted(const condition_element& element, const char* child) {
    const condition_list piece_conditions = nested_list(element, child);
    // As in build_destroyed, a missing prev_zone_conditions container gives an empty list.
    const condition_list prev_zone_conditions = nested_list(element, "prev_zone_conditions");
    return new trigger_piece_disrupted(piece_conditions, prev_zone_conditions);
}

// trigger_piece_assigned_damage: the damaged piece, then the DAMAGE_TYPE_*
// names of the type children as flag values (an unknown name stays as 0).
condition* build_assigned_damage(const condition_element& element, const char* child) {
    const condition_list piece_conditions = nested_list(element, child);
    // Unlike with_phase_ids, the container name is fixed here as "damage_types", and the row's
    // child is spent on the piece list instead.
    const std::vector<int> damage_types = element.name_list("damage_types", "type", damage_type_from_name);
    // damage_types keeps one entry per item that has text, in document order, including the 0
    // given for an unknown name.
    return new trigger_piece_assigned_damage(piece_conditions, damage_types);
}

// The id 189 has a class but no name in the vocabulary, so no element
// reaches its row.
const int piece_none_type_id = piece_none::class_type_id;

// Every condition type made from an element: one row per type id.
const condition_row condition_rows[] = {
    // Situation conditions.
    {CONDITION_TYPE_IN_SCORING_CELL, plain<in_scoring_cell>, nullptr},
    {CONDITION_TYPE_IN_RESERVES, plain<in_reserves>, nullptr},
    {CONDITION_TYPE_LOCAL_ALLY_ASPECT, with_aspect<local_ally_aspect>, "val"},
    {CONDITION_TYPE_LOCAL_ENEMY_ASPECT, with_aspect<local_enemy_aspect>, "val"},
    {CONDITION_TYPE_LOCAL_ALLY_LINEAGE, with_lineage<local_ally_lineage>, "val"},
    {CONDITION_TYPE_LOCAL_ENEMY_LINEAGE, with_lineage<local_enemy_lineage>, "val"},
    {CONDITION_TYPE_MATCH_PIECES, with_count_and_list<match_pieces>, "piece_conditions"},
    {CONDITION_TYPE_CONTROL_FEWER_MATCH_PIECES_THAN_OPPONENT, with_list<control_fewer_match_pieces>,
     "piece_conditions"},
    {CONDITION_TYPE_CONTROL_MORE_MATCH_PIECES_THAN_OPPONENT, with_list<control_more_match_pieces>,
     "piece_conditions"},
    {CONDITION_TYPE_CONTROL_MATCH_PIECES, with_count_and_list<control_match_pieces>, "piece_conditions"},
    {CONDITION_TYPE_IN_A_SHIFT_PHASE, plain<in_a_shift_phase>, nullptr},
    {CONDITION_TYPE_CONTROLS_MATCH_PIECE_IN_EACH_SCORING_CELL, with_list<controls_match_piece_in_each_scoring_cell>,
     "piece_conditions"},
    {CONDITION_TYPE_DESTROYED_MORE_MATCH_PIECES_THIS_TURN, with_list<destroyed_more_match_pieces_this_turn>,
     "piece_conditions"},
    {CONDITION_TYPE_MATCH_PIECE_IN_PLAY, with_list<match_piece_in_play>, "piece_conditions"},
    {CONDITION_TYPE_OWNING_PIECE_IN_PLAY, plain<owning_piece_in_play>, nullptr},
    {CONDITION_TYPE_HAS_PAIR, plain<has_pair>, nullptr},
    {CONDITION_TYPE_HAS_TRIPLE, plain<has_triple>, nullptr},
    {CONDITION_TYPE_IS_ABILITY_OWNING_PIECE_A_CREATURE, plain<is_ability_owning_piece_a_creature>, nullptr},
    {CONDITION_TYPE_IN_CONQUEST_PHASE, plain<in_conquest_phase>, nullptr},
    {CONDITION_TYPE_IN_GRAVEYARD, plain<in_graveyard>, nullptr},
    {CONDITION_TYPE_IN_A_SPAWN_PHASE, with_required_bool<in_a_spawn_phase>, "owner_controller_only"},
    {CONDITION_TYPE_OPPONENT_VICTORY_GE_THAN, with_int<opponent_victory_ge_than>, "val"},
    {CONDITION_TYPE_COMBINED_VICTORY_GE_THAN, with_int<combined_victory_ge_than>, "val"},
    {CONDITION_TYPE_ABILITY_OWNING_PIECE_CURRENT_ZONE_MATCHES, with_list<ability_owning_piece_current_zone_matches>,
     "zone_conditions"},
    {CONDITION_TYPE_IN_COMBAT, plain<in_combat>, nullptr},

    // Piece conditions.
    {CONDITION_TYPE_PIECE_ANY, plain<piece_any>, nullptr},
    {CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_CONTROLLER, plain<piece_controller_is_ability_piece_controller>,
     nullptr},
    {CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_OPPONENT, plain<piece_controller_is_ability_piece_opponent>,
     nullptr},
    {CONDITION_TYPE_PIECE_IS_ABILITY_OWNER, plain<piece_is_ability_owner>, nullptr},
    {CONDITION_TYPE_PIECE_IS_NOT_ABILITY_OWNER, plain<piece_is_not_ability_owner>, nullptr},
    {CONDITION_TYPE_PIECE_IS_ALLY, plain<piece_is_ally>, nullptr},
    {CONDITION_TYPE_PIECE_IS_ENEMY, plain<piece_is_enemy>, nullptr},
    {CONDITION_TYPE_PIECE_IS_OF_ASPECT, with_aspect<piece_is_of_aspect>, "val"},
    {CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT, with_aspect<piece_is_not_of_aspect>, "val"},
    {CONDITION_TYPE_PIECE_IS_OF_LINEAGE, with_lineage<piece_is_of_lineage>, "val"},
    {CONDITION_TYPE_PIECE_IS_NOT_OF_LINEAGE, with_lineage<piece_is_not_of_lineage>, "val"},
    {CONDITION_TYPE_PIECE_IS_CREATURE, plain<piece_is_creature>, nullptr},
    {CONDITION_TYPE_PIECE_IS_LOCATION, plain<piece_is_location>, nullptr},
    {CONDITION_TYPE_PIECE_IN_PLAY, plain<piece_in_play>, nullptr},
    {CONDITION_TYPE_PIECE_IN_GRAVEYARD, plain<piece_in_graveyard>, nullptr},
    {CONDITION_TYPE_PIECE_IN_RESERVES, plain<piece_in_reserves>, nullptr},
    {CONDITION_TYPE_PIECE_IN_PLAY_OR_GRAVEYARD, plain<piece_in_play_or_graveyard>, nullptr},
    {CONDITION_TYPE_PIECE_IS_ENGAGED, plain<piece_is_engaged>, nullptr},
    {CONDITION_TYPE_PIECE_IS_UNENGAGED, plain<piece_is_unengaged>, nullptr},
    {CONDITION_TYPE_PIECE_IS_LOCAL, plain<piece_is_local>, nullptr},
    {CONDITION_TYPE_PIECE_IS_NON_LOCAL, plain<piece_is_non_local>, nullptr},
    {CONDITION_TYPE_PIECE_IS_ADJACENT, plain<piece_is_adjacent>, nullptr},
    {CONDITION_TYPE_PIECE_IS_LOCAL_OR_ADJACENT, plain<piece_is_local_or_adjacent>, nullptr},
    {CONDITION_TYPE_PIECE_CAN_BE_TARGET, plain<piece_can_be_target>, nullptr},
    {CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN, with_calculation<piece_spawn_cost_le_than>, "cost_calculation"},
    {CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN, with_int<piece_spawn_cost_ge_than>, "val"},
    {CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS, with_int<piece_spawn_cost_equals>, "val"},
    {CONDITION_TYPE_PIECE_POWER_LE_THAN, with_int<piece_power_le_than>, "val"},
    {CONDITION_TYPE_PIECE_POWER_EQUALS, with_int<piece_power_equals>, "val"},
    {CONDITION_TYPE_PIECE_LIFE_LE_THAN, with_int<piece_life_le_than>, "val"},
    {CONDITION_TYPE_PIECE_DEFENSE_LE_THAN, with_int<piece_defense_le_than>, "val"},
    {CONDITION_TYPE_PIECE_NAME_EQUALS, with_text<piece_name_equals>, "val"},
    {CONDITION_TYPE_PIECE_AT_END_OF_ROW, plain<piece_at_end_of_row>, nullptr},
    {CONDITION_TYPE_PIECE_IN_SAME_COLUMN, plain<piece_in_same_column>, nullptr},
    {CONDITION_TYPE_PIECE_SPAWN_COST_HIGHEST, with_list<piece_spawn_cost_highest>, "piece_conditions"},
    {CONDITION_TYPE_PIECE_SPAWN_COST_LOWEST, with_list<piece_spawn_cost_lowest>, "piece_conditions"},
    {CONDITION_TYPE_PIECE_POWER_HIGHEST, with_list<piece_power_highest>, "piece_conditions"},
    {CONDITION_TYPE_PIECE_DEFENSE_LOWEST, with_list<piece_defense_lowest>, "piece_conditions"},
    {CONDITION_TYPE_PIECE_LIFE_LOWEST, with_list<piece_life_lowest>, "piece_conditions"},
    {CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY, with_required_int<piece_is_x_cells_away>, "val"},
    {CONDITION_TYPE_PIECE_CHECK_CONTROLLER_ACTION_PHASE, plain<piece_check_controller_action_phase>, nullptr},
    {CONDITION_TYPE_PIECE_CHECK_CONTROLLER_SPAWN_PHASE, plain<piece_check_controller_spawn_phase>, nullptr},
    {CONDITION_TYPE_PIECE_POWER_GREATER_THAN_PARENT_ABILITY_X_PAYMENT,
     plain<piece_power_greater_than_parent_ability_x_payment>, nullptr},
    {CONDITION_TYPE_PIECE_IS_NOT_ABILITY_CONTEXT_PIECE, plain<piece_is_not_ability_context_piece>, nullptr},
    {CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS, with_aspect_letters<piece_aspect_cost_equals>, "val"},
    {CONDITION_TYPE_PIECE_IS_NOT_OF_CURRENT_ASPECTS, plain<piece_is_not_of_current_aspects>, nullptr},
    {CONDITION_TYPE_PIECE_IN_OPPONENTS_PORTAL, plain<piece_in_opponents_portal>, nullptr},
    {CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_ABILITY_X_PAYMENT,
     with_optional_int<piece_spawn_cost_equals_ability_x_payment, 0>, "additional_cost"},
    {CONDITION_TYPE_PIECE_CONTROLLER_IS_ACTIVE_PLAYER, plain<piece_controller_is_active_player>, nullptr},
    {CONDITION_TYPE_PIECE_CONTROLLER_IS_NOT_ACTIVE_PLAYER, plain<piece_controller_is_not_active_player>, nullptr},
    {CONDITION_TYPE_PIECE_IN_ABILITY_CONTEXT_ZONE, plain<piece_in_ability_context_zone>, nullptr},
    {CONDITION_TYPE_PIECE_IS_ABILITY_CONTEXT_PIECE, plain<piece_is_ability_context_piece>, nullptr},
    {CONDITION_TYPE_PIECE_IS_PREVIOUS_ABILITY_IN_COMBINED_CONTEXT_PIECE,
     plain<piece_is_previous_ability_in_combined_context_piece>, nullptr},
    {CONDITION_TYPE_PIECE_OWNER_IS_ABILITY_CONTROLLER, plain<piece_owner_is_ability_controller>, nullptr},
    {CONDITION_TYPE_PIECE_CURRENT_COST_LE_THAN, with_calculation<piece_current_cost_le_than>, "cost_calculation"},
    {CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_PARENT_ABILITY_X_PAYMENT,
     with_optional_int<piece_spawn_cost_equals_parent_ability_x_payment, 0>, "additional_cost"},
    {CONDITION_TYPE_PIECE_IN_PARENT_ABILITY_CONTEXT_ZONE, plain<piece_in_parent_ability_context_zone>, nullptr},
    {CONDITION_TYPE_PIECE_ABILITY_CONTEXT_ZONE_IS_PIECE_OPPONENT_PORTAL,
     plain<piece_ability_context_zone_is_piece_opponent_portal>, nullptr},
    {CONDITION_TYPE_PIECE_CURRENT_ZONE_MATCH_CONDS, with_list<piece_current_zone_match_conds>, "zone_conditions"},
    {CONDITION_TYPE_PIECE_SPAWN_COST_LE_ABILITY_OWNING_PIECE_SPAWN_COST,
     plain<piece_spawn_cost_le_ability_owning_piece_spawn_cost>, nullptr},
    {CONDITION_TYPE_PIECE_CONTROLLER_HAS_LOWER_INITIATIVE_VALUE, plain<piece_controller_has_lower_initiative_value>,
     nullptr},
    {CONDITION_TYPE_PIECE_CONTROLLER_HAS_INITIATIVE, plain<piece_controller_has_initiative>, nullptr},
    {CONDITION_TYPE_PIECE_CONTROLLER_DOES_NOT_HAVE_INITIATIVE, plain<piece_controller_does_not_have_initiative>,
     nullptr},
    {CONDITION_TYPE_PIECE_IN_SAME_ROW, plain<piece_in_same_row>, nullptr},
    {CONDITION_TYPE_PIECE_HAS_LINEAGE, plain<piece_has_lineage>, nullptr},
    {CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN, with_aspect_letters<piece_aspect_cost_ge_than>, "val"},
    {CONDITION_TYPE_PIECE_HAS_NO_LINEAGE, plain<piece_has_no_lineage>, nullptr},
    {CONDITION_TYPE_PIECE_IS_UNIQUE, plain<piece_is_unique>, nullptr},
    {CONDITION_TYPE_PIECE_ASPECT_COST_HIGHEST, with_list<piece_aspect_cost_highest>, "piece_conditions"},
    {piece_none_type_id, plain<piece_none>, nullptr},

    // Zone conditions.
    {CONDITION_TYPE_ZONE_ANY, plain<zone_any>, nullptr},
    {CONDITION_TYPE_ZONE_IS_CLOSER, plain<zone_is_closer>, nullptr},
    {CONDITION_TYPE_ZONE_IS_FURTHER_AWAY, plain<zone_is_further_away>, nullptr},
    {CONDITION_TYPE_ZONE_IS_CONTROLLERS_RESERVES, plain<zone_is_controllers_reserves>, nullptr},
    {CONDITION_TYPE_ZONE_IS_OTHER_END_OF_ROW, plain<zone_is_other_end_of_row>, nullptr},
    {CONDITION_TYPE_ZONE_IS_TARGETS_OOP, plain<zone_is_targets_oop>, nullptr},
    {CONDITION_TYPE_ZONE_IS_TARGETS_GRAVEYARD, plain<zone_is_targets_graveyard>, nullptr},
    {CONDITION_TYPE_ZONE_IS_NON_PORTAL, plain<zone_is_non_portal>, nullptr},
    {CONDITION_TYPE_ZONE_IS_IN_OSKELSCAPE, plain<zone_is_in_oskelscape>, nullptr},
    {CONDITION_TYPE_ZONE_IS_ABILITY_PIECE_CURRENT_ZONE, plain<zone_is_ability_piece_current_zone>, nullptr},
    {CONDITION_TYPE_ZONE_IS_OCCUPIED_BY, with_list<zone_is_occupied_by>, "piece_conditions"},
    {CONDITION_TYPE_ZONE_IS_TARGETS_RESERVES, plain<zone_is_targets_reserves>, nullptr},
    {CONDITION_TYPE_ZONE_IS_FORWARD, plain<zone_is_forward>, nullptr},
    {CONDITION_TYPE_ZONE_IS_BACKWARD, plain<zone_is_backward>, nullptr},
    {CONDITION_TYPE_ZONE_IS_NOT_OCCUPIED_BY, with_list<zone_is_not_occupied_by>, "piece_conditions"},
    {CONDITION_TYPE_ZONE_IS_SCORING_CELL, with_optional_int<zone_is_scoring_cell, -1>, "score"},
    {CONDITION_TYPE_ZONE_IS_CLOSER_TO_SPECIFIC_CELL, with_required_int<zone_is_closer_to_specific_cell>, "val"},
    {CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_PIECE, with_list<zone_is_closer_to_match_piece>, "piece_conditions"},
    {CONDITION_TYPE_ZONE_IS_CURRENT_COMBAT_CELL, plain<zone_is_current_combat_cell>, nullptr},
    {CONDITION_TYPE_ZONE_HAS_MATCH_PIECES, with_count_and_list<zone_has_match_pieces>, "piece_conditions"},
    {CONDITION_TYPE_ZONE_IS_ADJACENT_TO_TARGET, plain<zone_is_adjacent_to_target>, nullptr},
    {CONDITION_TYPE_ZONE_IS_WHERE_ABILITY_ACTIVATED, plain<zone_is_where_ability_activated>, nullptr},
    {CONDITION_TYPE_ZONE_IS_TO_LEFT, plain<zone_is_to_left>, nullptr},
    {CONDITION_TYPE_ZONE_IS_LOCAL_OR_ADJACENT_TO_REFERENCE, plain<zone_is_local_or_adjacent_to_reference>, nullptr},
    {CONDITION_TYPE_ZONE_IS_IN_SAME_COLUMN_AS_REFERENCE, plain<zone_is_in_same_column_as_reference>, nullptr},
    {CONDITION_TYPE_ZONE_IS_LOCAL_TO_REFERENCE, plain<zone_is_local_to_reference>, nullptr},
    {CONDITION_TYPE_ZONE_IS_TARGETS_GRAVEYARD_OR_RESERVES, plain<zone_is_targets_graveyard_or_reserves>, nullptr},
    {CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_CELL, build_closer_to_match_cell, "zone_conditions"},
    {CONDITION_TYPE_ZONE_IS_NOT_SCORING_CELL, plain<zone_is_not_scoring_cell>, nullptr},
    {CONDITION_TYPE_ZONE_IS_NOT_ABILITY_PIECE_CURRENT_ZONE, plain<zone_is_not_ability_piece_current_zone>, nullptr},
    {CONDITION_TYPE_ZONE_IS_IN_SPAWN_ROW_OF_ABILITY_OWNERS_CONTROLLER,
     plain<zone_is_in_spawn_row_of_ability_owners_controller>,
     nullptr},
    {CONDITION_TYPE_ZONE_IS_X_CELLS_AWAY, with_required_int<zone_is_x_cells_away>, "val"},
    {CONDITION_TYPE_ZONE_IS_CLOCKWISE, plain<zone_is_clockwise>, nullptr},
    {CONDITION_TYPE_ZONE_IS_COUNTER_CLOCKWISE, plain<zone_is_counter_clockwise>, nullptr},

    // Trigger conditions.
    {CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY, build_entered_play, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_BLADE_ABILITY_ACTIVATED, with_list<trigger_blade_ability_activated>, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_ACTION_PHASE_ENTERED, build_action_phase_entered, nullptr},
    {CONDITION_TYPE_TRIGGER_PHASE_ENTERED, with_phase_ids<trigger_phase_entered>, "phase_ids"},
    {CONDITION_TYPE_TRIGGER_PHASE_EXITED, with_phase_ids<trigger_phase_exited>, "phase_ids"},
    {CONDITION_TYPE_TRIGGER_TURN_ENDED, plain<trigger_turn_ended>, nullptr},
    {CONDITION_TYPE_TRIGGER_PIECE_CHANGED_ZONES, build_changed_zones, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH, with_list<trigger_owning_piece_match>, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_PIECE_SACRIFICED, build_sacrificed, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_DECLARED_ATTACKERS, build_declared_attackers, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_PIECE_DESTROYED, build_destroyed, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_EQUAL_NUM_MATCH_PIECES, with_list<trigger_equal_num_match_pieces>, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_PIECE_DISRUPTED, build_disrupted, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_PIECE_ASSIGNED_DAMAGE, build_assigned_damage, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_INITIATIVE_VALUE_ABILITY_OWNING_PIECE_CONTROLLER_EQUALS,
     with_calculation<trigger_initiative_value_ability_owning_piece_controller_equals>,
     "value_calculation"},
    {CONDITION_TYPE_TRIGGER_ATTACKER_MATCHES, with_list<trigger_attacker_matches>, "piece_conditions"},
    {CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER, with_required_bool<trigger_spawn_phase_skipped_for_player>,
     "ability_controller"},

    // Player conditions.
    {CONDITION_TYPE_PLAYER_HAS_SPAWN_ROW_WHERE_PIECE_IS, plain<player_has_spawn_row_where_piece_is>, nullptr},
    {CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER, plain<player_is_ability_controller>, nullptr},
};

// A linear scan of the table; the first row with a matching id wins, so a second row with the same
// id is never reached.
const condition_row* find_row(int type_id) {
    for (const condition_row& row : condition_rows) {
        if (row.type_id == type_id) return &row;
    }
    // Null makes parse_condition log the name and its number and return null without building
    // anything.
    return nullptr;
}

// How many condition elements are being read, one inside the other: lists
// inside conditions, and the piece filters of calculations inside
// conditions. Piece files are read on the main thread only.
int nesting = 0;

// Raises the shared nesting count for as long as it lives and lowers it in its destructor, so the
// count drops back on every return from parse_condition, including a null one from a builder.
// Copying is deleted so one raise cannot be undone twice.
struct nesting_step {
    nesting_step() { ++nesting; }
    ~nesting_step() { --nesting; }
    nesting_step(const nesting_step&) = delete;
    nesting_step& operator=(const nesting_step&) = delete;
};

}  // namespace

// Makes one condition from an element whose id child names its type, or returns null when the
// element is refused.
condition* parse_condition(const TiXmlElement* element) {
    // The depth check comes before anything is read: the top-level call sees nesting 0, its nested
    // lists see 1 and so on, so at most max_condition_nesting levels are built and a deeper entry
    // is refused and reported by its list as unparseable.
    if (element == nullptr || nesting >= max_condition_nesting) return nullptr;
    // Only the first id child and its text count; attributes on the element are not read here.
    const TiXmlElement* id = element->FirstChildElement("id");
    // A missing or empty id gives null with no log line; only a name without a row is logged
    // below.
    if (id == nullptr || id->GetText() == nullptr) return nullptr;
    // Copied into a string so the name can be both looked up and joined into the log line.
    const std::string name = id->GetText();

    // The table is keyed by number, not by name, so an id text reaches a row only through
    // condition_type_from_name.
    const int type_id = condition_type_from_name(name);
    const condition_row* row = find_row(type_id);
    if (row == nullptr) {
        // The log line shows both the id text and the number it mapped to, which tells a name
        // missing from the vocabulary from a known type without a row.
        log_line("No condition handler for cond_type " + name + ": " + std::to_string(type_id));
        return nullptr;
    }
    // The step is taken only after a row is found, so refused elements leave the count unchanged;
    // it stays raised through the builder, while nested lists and calculations are read.
    nesting_step step;
    // While a piece's ability elements are read, what is made goes to that
    // piece's load store.
    return keep_loaded_condition(row->build(condition_element(element), row->child));
}

// Only the first child named tag is used as the container, and only its children named condition
// are read; other child elements are skipped.
condition_list parse_conditions(const TiXmlElement* element, const std::string& tag) {
    condition_list conditions;
    // A null element is handled here and gives the empty list, the same as a missing container.
    const TiXmlElement* container = element == nullptr ? nullptr : element->FirstChildElement(tag.c_str());
    if (container == nullptr) return conditions;
    for (const TiXmlElement* entry = container->FirstChildElement("condition"); entry != nullptr;
         entry = entry->NextSiblingElement("condition")) {
        // parse_condition also applies the depth limit, so an entry refused for depth is reported
        // here like any other unparseable one.
        condition* made = parse_condition(entry);
        // A failed entry is reported with the container's tag and skipped, so the list can be
        // shorter than the number of condition children, and later entries are still read.
        if (made == nullptr) {
            notice_printf("Could not parse condition under %s\n", tag.c_str());
            continue;
        }
        // The list follows document order, and a successful builder never adds a null entry.
        conditions.push_back(made);
    }
    return conditions;
}

// Expands the vocabulary's macro once per condition type and keeps each name whose value has a
// row, in the vocabulary's order. A type with a row but no name in the vocabulary, such as
// piece_none, is never listed.
std::vector<std::string> condition_type_names_read() {
    std::vector<std::string> names;
// #name turns the macro argument into text, so each listed name is the name argument as written in
// the vocabulary macro, not a value looked up at run time.
#define OSKELMOOR_CONDITION_TYPE_ROW(name, value) \
    if (find_row(value) != nullptr) names.push_back(#name);
    OSKELMOOR_CONDITION_TYPES(OSKELMOOR_CONDITION_TYPE_ROW)
#undef OSKELMOOR_CONDITION_TYPE_ROW
    return names;
}

// Reads a single condition that is itself the element's first child named tag, unlike
// parse_conditions, which expects a container of condition entries.
condition* create_condition(const TiXmlElement* element, const std::string& tag) {
    const TiXmlElement* child = element == nullptr ? nullptr : element->FirstChildElement(tag.c_str());
    // A null element or a missing child gives null before parse_condition is reached.
    if (child == nullptr) return nullptr;
    // No notice is printed here when parse_condition returns null; only parse_condition's own log
    // line for an id without a row appears.
    return parse_condition(child);
}
