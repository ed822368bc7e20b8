/*
 * Walks and frees trees of conditions for the tests. nested_lists_of finds a condition's child
 * lists by trying each known condition class in turn with dynamic_cast. calculation_of finds the
 * condition's cost or value calculation. delete_condition_tree uses both to free, depth first, the
 * children, then the calculation with its own filter list, then the condition itself. A condition
 * of a class not tried here counts as a leaf: no lists are answered for it and nothing below it is
 * freed.
 */
#include "support/condition_tree.h"

#include "calculations/aspect_type_count_match_pieces.h"
#include "calculations/calculation.h"
#include "calculations/num_match_pieces.h"
#include "calculations/num_per_multiple_match_pieces.h"
#include "calculations/power_match_pieces.h"
#include "conditions/ability_owning_piece_current_zone_matches.h"
#include "conditions/control_fewer_match_pieces.h"
#include "conditions/control_match_pieces.h"
#include "conditions/control_more_match_pieces.h"
#include "conditions/controls_match_piece_in_each_scoring_cell.h"
#include "conditions/destroyed_more_match_pieces_this_turn.h"
#include "conditions/match_piece_in_play.h"
#include "conditions/match_pieces.h"
#include "conditions/piece_aspect_cost_highest.h"
#include "conditions/piece_current_cost_le_than.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_defense_lowest.h"
#include "conditions/piece_life_lowest.h"
#include "conditions/piece_power_highest.h"
#include "conditions/piece_spawn_cost_highest.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "conditions/piece_spawn_cost_lowest.h"
#include "conditions/trigger_attacker_matches.h"
#include "conditions/trigger_blade_ability_activated.h"
#include "conditions/trigger_declared_attackers.h"
#include "conditions/trigger_equal_num_match_pieces.h"
#include "conditions/trigger_initiative_value_ability_owning_piece_controller_equals.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_piece_assigned_damage.h"
#include "conditions/trigger_piece_changed_zones.h"
#include "conditions/trigger_piece_destroyed.h"
#include "conditions/trigger_piece_disrupted.h"
#include "conditions/trigger_piece_entered_play.h"
#include "conditions/trigger_piece_sacrificed.h"
#include "conditions/zone_has_match_pieces.h"
#include "conditions/zone_is_closer_to_match_cell.h"
#include "conditions/zone_is_closer_to_match_piece.h"
#include "conditions/zone_is_not_occupied_by.h"
#include "conditions/zone_is_occupied_by.h"

namespace {

// Appends the named list members of c when c is a T; false otherwise.
template <class T, class Base, class... Members>
bool tree_lists_if(Base* c, std::vector<const condition_list*>& out, Members... members) {
    // A null result means c is another class, and nothing is appended.
    T* holder = dynamic_cast<T*>(c);
    if (holder == nullptr) return false;
    // Pack expansion in a braced array pushes one pointer per member, left to right in the order
    // given. The leading 0 keeps the array non-empty when no members are passed.
    int expand[] = {0, (out.push_back(&(holder->*members)), 0)...};
    (void)expand;
    return true;
}

}  // namespace

std::vector<const condition_list*> nested_lists_of(condition* c) {
    std::vector<const condition_list*> out;
    // A null condition answers no lists, so the deletion walk stops there.
    if (c == nullptr) return out;
    // The chain stops at the first class that matches. For example, trigger_piece_changed_zones
    // appends three lists in order: pieces, from zones, to zones.
    const bool known =
        tree_lists_if<match_pieces>(c, out, &match_pieces::piece_conditions) ||
        tree_lists_if<control_match_pieces>(c, out, &control_match_pieces::piece_conditions) ||
        tree_lists_if<control_fewer_match_pieces>(c, out, &control_fewer_match_pieces::piece_conditions) ||
        tree_lists_if<control_more_match_pieces>(c, out, &control_more_match_pieces::piece_conditions) ||
        tree_lists_if<controls_match_piece_in_each_scoring_cell>(
            c, out, &controls_match_piece_in_each_scoring_cell::piece_conditions) ||
        tree_lists_if<destroyed_more_match_pieces_this_turn>(
            c, out, &destroyed_more_match_pieces_this_turn::piece_conditions) ||
        tree_lists_if<match_piece_in_play>(c, out, &match_piece_in_play::piece_conditions) ||
        tree_lists_if<ability_owning_piece_current_zone_matches>(
            c, out, &ability_owning_piece_current_zone_matches::zone_conditions) ||
        tree_lists_if<piece_spawn_cost_highest>(c, out, &piece_spawn_cost_highest::piece_conditions) ||
        tree_lists_if<piece_spawn_cost_lowest>(c, out, &piece_spawn_cost_lowest::piece_conditions) ||
        tree_lists_if<piece_power_highest>(c, out, &piece_power_highest::piece_conditions) ||
        tree_lists_if<piece_defense_lowest>(c, out, &piece_defense_lowest::piece_conditions) ||
        tree_lists_if<piece_life_lowest>(c, out, &piece_life_lowest::piece_conditions) ||
        tree_lists_if<piece_aspect_cost_highest>(c, out, &piece_aspect_cost_highest::piece_conditions) ||
        tree_lists_if<piece_current_zone_match_conds>(c, out, &piece_current_zone_match_conds::zone_conditions) ||
        tree_lists_if<zone_is_occupied_by>(c, out, &zone_is_occupied_by::piece_conditions) ||
        tree_lists_if<zone_is_not_occupied_by>(c, out, &zone_is_not_occupied_by::piece_conditions) ||
        tree_lists_if<zone_is_closer_to_match_piece>(c, out, &zone_is_closer_to_match_piece::piece_conditions) ||
        tree_lists_if<zone_has_match_pieces>(c, out, &zone_has_match_pieces::piece_conditions) ||
        tree_lists_if<zone_is_closer_to_match_cell>(c, out, &zone_is_closer_to_match_cell::zone_conditions) ||
        tree_lists_if<trigger_piece_entered_play>(c, out, &trigger_piece_entered_play::piece_conditions) ||
        tree_lists_if<trigger_blade_ability_activated>(c, out, &trigger_blade_ability_activated::piece_conditions) ||
        tree_lists_if<trigger_piece_changed_zones>(c, out, &trigger_piece_changed_zones::piece_conditions,
                                                   &trigger_piece_changed_zones::from_zone_conditions,
                                                   &trigger_piece_changed_zones::to_zone_conditions) ||
        tree_lists_if<trigger_owning_piece_match>(c, out, &trigger_owning_piece_match::piece_conditions) ||
        tree_lists_if<trigger_piece_sacrificed>(c, out, &trigger_piece_sacrificed::piece_conditions,
                                                &trigger_piece_sacrificed::player_conditions) ||
        tree_lists_if<trigger_declared_attackers>(c, out, &trigger_declared_attackers::piece_conditions) ||
        tree_lists_if<trigger_piece_destroyed>(c, out, &trigger_piece_destroyed::piece_conditions,
                                               &trigger_piece_destroyed::prev_zone_conditions) ||
        tree_lists_if<trigger_equal_num_match_pieces>(c, out, &trigger_equal_num_match_pieces::piece_conditions) ||
        tree_lists_if<trigger_piece_disrupted>(c, out, &trigger_piece_disrupted::piece_conditions,
                                               &trigger_piece_disrupted::prev_zone_conditions) ||
        tree_lists_if<trigger_piece_assigned_damage>(c, out, &trigger_piece_assigned_damage::piece_conditions) ||
        tree_lists_if<trigger_attacker_matches>(c, out, &trigger_attacker_matches::piece_conditions);
    (void)known;
    return out;
}

// Answers the pointer the condition holds without taking it over; delete_condition_tree is what
// frees it.
calculation* calculation_of(condition* c) {
    // Only these three classes carry a calculation; any other condition answers null.
    if (auto* le = dynamic_cast<piece_spawn_cost_le_than*>(c)) return le->cost_calculation;
    if (auto* current = dynamic_cast<piece_current_cost_le_than*>(c)) return current->cost_calculation;
    if (auto* initiative = dynamic_cast<trigger_initiative_value_ability_owning_piece_controller_equals*>(c))
        return initiative->value_calculation;
    return nullptr;
}

namespace {

void delete_calculation_tree(calculation* calc) {
    if (calc == nullptr) return;
    // The four calculation checks do not exclude each other, and the last match sets filter.
    const condition_list* filter = nullptr;
    if (auto* n = dynamic_cast<num_match_pieces*>(calc)) filter = &n->piece_conditions;
    if (auto* a = dynamic_cast<aspect_type_count_match_pieces*>(calc)) filter = &a->piece_conditions;
    if (auto* m = dynamic_cast<num_per_multiple_match_pieces*>(calc)) filter = &m->piece_conditions;
    if (auto* p = dynamic_cast<power_match_pieces*>(calc)) filter = &p->piece_conditions;
    // The filter's conditions are freed before the calculation, since the list lives inside it.
    if (filter != nullptr) delete_condition_trees(*filter);
    // The calculation is deleted even when none of the four classes matched and it has no filter.
    delete calc;
}

}  // namespace

void delete_condition_tree(condition* c) {
    if (c == nullptr) return;
    // Children go first, while c still holds the lists being walked.
    for (const condition_list* list : nested_lists_of(c)) delete_condition_trees(*list);
    // A null calculation, or a condition with none, passes through harmlessly.
    delete_calculation_tree(calculation_of(c));
    delete c;
}

void delete_condition_trees(const condition_list& list) {
    // The list itself is not cleared, so afterwards it still holds the freed pointers.
    for (condition* c : list) delete_condition_tree(c);
}
