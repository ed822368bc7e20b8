// The reader's table of condition types: every type name a piece file may
// give builds its class with the values of its children in the class's own
// argument order, the names made by other means give no condition, and
// missing children take their defaults or end the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <tinyxml.h>
#include <unistd.h>

#include "calculations/discrete_value.h"
#include "conditions/ability_owning_piece_current_zone_matches.h"
#include "conditions/combined_victory_ge_than.h"
#include "conditions/condition.h"
#include "conditions/condition_reader.h"
#include "conditions/control_fewer_match_pieces.h"
#include "conditions/control_match_pieces.h"
#include "conditions/control_more_match_pieces.h"
#include "conditions/controls_match_piece_in_each_scoring_cell.h"
#include "conditions/destroyed_more_match_pieces_this_turn.h"
#include "conditions/in_a_spawn_phase.h"
#include "conditions/local_ally_aspect.h"
#include "conditions/local_ally_lineage.h"
#include "conditions/local_enemy_aspect.h"
#include "conditions/local_enemy_lineage.h"
#include "conditions/match_piece_in_play.h"
#include "conditions/match_pieces.h"
#include "conditions/opponent_victory_ge_than.h"
#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_aspect_cost_ge_than.h"
#include "conditions/piece_aspect_cost_highest.h"
#include "conditions/piece_current_cost_le_than.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_defense_le_than.h"
#include "conditions/piece_defense_lowest.h"
#include "conditions/piece_is_not_of_aspect.h"
#include "conditions/piece_is_not_of_lineage.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "conditions/piece_is_x_cells_away.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_life_lowest.h"
#include "conditions/piece_name_equals.h"
#include "conditions/piece_power_equals.h"
#include "conditions/piece_power_highest.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_equals.h"
#include "conditions/piece_spawn_cost_equals_ability_x_payment.h"
#include "conditions/piece_spawn_cost_equals_parent_ability_x_payment.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "conditions/piece_spawn_cost_highest.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "conditions/piece_spawn_cost_lowest.h"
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
#include "conditions/zone_has_match_pieces.h"
#include "conditions/zone_is_closer_to_match_cell.h"
#include "conditions/zone_is_closer_to_match_piece.h"
#include "conditions/zone_is_closer_to_specific_cell.h"
#include "conditions/zone_is_not_occupied_by.h"
#include "conditions/zone_is_occupied_by.h"
#include "conditions/zone_is_scoring_cell.h"
#include "conditions/zone_is_x_cells_away.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/zone.h"
#include "support/condition_board.h"
#include "support/condition_tree.h"
#include "support/log_capture.h"

namespace {

// Holds condition type ids, and also the phase ids and damage type values that some classes keep
// as plain ints; comparing whole vectors makes a failure print both lists in order.
typedef std::vector<int> id_list;
// Checks the values of one condition that the reader made. It takes the base pointer, so a single
// map can hold checks for every class.
typedef std::function<void(condition*)> class_value_check;

// A check of the values of a condition of class T.
template <class T>
class_value_check class_values(std::function<void(const T&)> check) {
    // The check is captured by value, so the returned function stays valid after class_values
    // returns. A failed cast records a non-fatal failure that names the type id, then returns
    // before the check can run on a null reference.
    return [check](condition* c) {
        const T* made = dynamic_cast<const T*>(c);
        if (made == nullptr) {
            ADD_FAILURE() << "type " << c->type_id << " made an object of another class";
            return;
        }
        check(*made);
    };
}

// The amount of a fixed calculation, or -999 for none or another kind.
int fixed_calculation_amount(const calculation* calc) {
    // A null calculation and any calculation class other than discrete_value both give -999. No
    // fixture amount is negative, so either case shows up as a mismatch rather than passing by
    // chance.
    const auto* fixed = dynamic_cast<const discrete_value*>(calc);
    return fixed == nullptr ? -999 : fixed->val;
}

// Puts the four aspect counts in the fixed order valor, fear, madness, passion. One EXPECT_EQ then
// compares all four, and a failure shows which count moved; for example, a reader that swapped
// fear and madness would print {1,3,2,4} against {1,2,3,4}.
std::vector<int> aspect_counts(int valor, int fear, int madness, int passion) {
    return {valor, fear, madness, passion};
}

// The values the fixture document gives each type that reads children,
// checked in the class's members; lists are told apart by their contents.
std::map<int, class_value_check> fixture_values() {
    // Keyed by condition type id. Each made type found here has its members checked. Each made
    // type not found here is expected to hold no nested lists, so adding a child-reading type to
    // the reader also means adding an entry here.
    std::map<int, class_value_check> v;
    v[CONDITION_TYPE_LOCAL_ALLY_ASPECT] =
        class_values<local_ally_aspect>([](const local_ally_aspect& c) { EXPECT_EQ(ASPECT_VALOR, c.aspect); });
    v[CONDITION_TYPE_LOCAL_ENEMY_ASPECT] =
        class_values<local_enemy_aspect>([](const local_enemy_aspect& c) { EXPECT_EQ(ASPECT_FEAR, c.aspect); });
    v[CONDITION_TYPE_LOCAL_ALLY_LINEAGE] =
        class_values<local_ally_lineage>([](const local_ally_lineage& c) { EXPECT_EQ(LINEAGE_ORVITH, c.lineage); });
    v[CONDITION_TYPE_LOCAL_ENEMY_LINEAGE] =
        class_values<local_enemy_lineage>([](const local_enemy_lineage& c) { EXPECT_EQ(LINEAGE_KESSEL, c.lineage); });
    // The value 3 and exact_num_match true both come from children, and the single enemy entry
    // shows the piece list was read into piece_conditions.
    v[CONDITION_TYPE_MATCH_PIECES] = class_values<match_pieces>([](const match_pieces& c) {
        EXPECT_EQ(3, c.num_to_match);
        EXPECT_TRUE(c.exact_num_match);
        EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ENEMY}, types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_CONTROL_FEWER_MATCH_PIECES_THAN_OPPONENT] =
        class_values<control_fewer_match_pieces>([](const control_fewer_match_pieces& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_CREATURE}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_CONTROL_MORE_MATCH_PIECES_THAN_OPPONENT] =
        class_values<control_more_match_pieces>([](const control_more_match_pieces& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_LOCATION}, types_of(c.piece_conditions));
        });
    // The two entries show that every entry of the list is kept, in document order, and that an
    // explicit false for exact_num_match is read as false.
    v[CONDITION_TYPE_CONTROL_MATCH_PIECES] = class_values<control_match_pieces>([](const control_match_pieces& c) {
        EXPECT_EQ(2, c.num_to_match);
        EXPECT_FALSE(c.exact_num_match);
        EXPECT_EQ((id_list{CONDITION_TYPE_PIECE_IS_ALLY, CONDITION_TYPE_PIECE_IN_PLAY}), types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_CONTROLS_MATCH_PIECE_IN_EACH_SCORING_CELL] =
        class_values<controls_match_piece_in_each_scoring_cell>([](const controls_match_piece_in_each_scoring_cell& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_UNIQUE}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_DESTROYED_MORE_MATCH_PIECES_THIS_TURN] =
        class_values<destroyed_more_match_pieces_this_turn>([](const destroyed_more_match_pieces_this_turn& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ENGAGED}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_MATCH_PIECE_IN_PLAY] = class_values<match_piece_in_play>([](const match_piece_in_play& c) {
        EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IN_RESERVES}, types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_IN_A_SPAWN_PHASE] =
        class_values<in_a_spawn_phase>([](const in_a_spawn_phase& c) { EXPECT_TRUE(c.owner_controller_only); });
    v[CONDITION_TYPE_OPPONENT_VICTORY_GE_THAN] =
        class_values<opponent_victory_ge_than>([](const opponent_victory_ge_than& c) { EXPECT_EQ(4, c.val); });
    v[CONDITION_TYPE_COMBINED_VICTORY_GE_THAN] =
        class_values<combined_victory_ge_than>([](const combined_victory_ge_than& c) { EXPECT_EQ(6, c.val); });
    v[CONDITION_TYPE_ABILITY_OWNING_PIECE_CURRENT_ZONE_MATCHES] =
        class_values<ability_owning_piece_current_zone_matches>([](const ability_owning_piece_current_zone_matches& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_ZONE_IS_NON_PORTAL}, types_of(c.zone_conditions));
        });

    // These single-value classes keep the parsed enum or number in val. The fixture gives each
    // type a different value, so a reader that mixed up two types would fail here.
    v[CONDITION_TYPE_PIECE_IS_OF_ASPECT] =
        class_values<piece_is_of_aspect>([](const piece_is_of_aspect& c) { EXPECT_EQ(ASPECT_MADNESS, c.val); });
    v[CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT] =
        class_values<piece_is_not_of_aspect>([](const piece_is_not_of_aspect& c) { EXPECT_EQ(ASPECT_PASSION, c.val); });
    v[CONDITION_TYPE_PIECE_IS_OF_LINEAGE] =
        class_values<piece_is_of_lineage>([](const piece_is_of_lineage& c) { EXPECT_EQ(LINEAGE_MURROW, c.val); });
    v[CONDITION_TYPE_PIECE_IS_NOT_OF_LINEAGE] = class_values<piece_is_not_of_lineage>(
        [](const piece_is_not_of_lineage& c) { EXPECT_EQ(LINEAGE_CINDRAL, c.val); });
    // This class holds its cost as a calculation rather than an int, so the amount 5 is only
    // visible when the reader built a discrete_value.
    v[CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN] = class_values<piece_spawn_cost_le_than>(
        [](const piece_spawn_cost_le_than& c) { EXPECT_EQ(5, fixed_calculation_amount(c.cost_calculation)); });
    v[CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN] =
        class_values<piece_spawn_cost_ge_than>([](const piece_spawn_cost_ge_than& c) { EXPECT_EQ(7, c.val); });
    v[CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS] =
        class_values<piece_spawn_cost_equals>([](const piece_spawn_cost_equals& c) { EXPECT_EQ(8, c.val); });
    v[CONDITION_TYPE_PIECE_POWER_LE_THAN] =
        class_values<piece_power_le_than>([](const piece_power_le_than& c) { EXPECT_EQ(9, c.val); });
    v[CONDITION_TYPE_PIECE_POWER_EQUALS] =
        class_values<piece_power_equals>([](const piece_power_equals& c) { EXPECT_EQ(10, c.val); });
    v[CONDITION_TYPE_PIECE_LIFE_LE_THAN] =
        class_values<piece_life_le_than>([](const piece_life_le_than& c) { EXPECT_EQ(11, c.val); });
    v[CONDITION_TYPE_PIECE_DEFENSE_LE_THAN] =
        class_values<piece_defense_le_than>([](const piece_defense_le_than& c) { EXPECT_EQ(12, c.val); });
    v[CONDITION_TYPE_PIECE_NAME_EQUALS] =
        class_values<piece_name_equals>([](const piece_name_equals& c) { EXPECT_EQ("Reed Stalker", c.val); });
    v[CONDITION_TYPE_PIECE_SPAWN_COST_HIGHEST] =
        class_values<piece_spawn_cost_highest>([](const piece_spawn_cost_highest& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ADJACENT}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_PIECE_SPAWN_COST_LOWEST] =
        class_values<piece_spawn_cost_lowest>([](const piece_spawn_cost_lowest& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_LOCAL}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_PIECE_POWER_HIGHEST] = class_values<piece_power_highest>([](const piece_power_highest& c) {
        EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_NON_LOCAL}, types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_PIECE_DEFENSE_LOWEST] = class_values<piece_defense_lowest>([](const piece_defense_lowest& c) {
        EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IN_GRAVEYARD}, types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_PIECE_LIFE_LOWEST] = class_values<piece_life_lowest>([](const piece_life_lowest& c) {
        EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_UNENGAGED}, types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY] =
        class_values<piece_is_x_cells_away>([](const piece_is_x_cells_away& c) { EXPECT_EQ(2, c.val); });
    v[CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS] =
        class_values<piece_aspect_cost_equals>([](const piece_aspect_cost_equals& c) {
            // The counts 1, 2, 3, 4 all differ, so any reordering of the four aspect children
            // fails.
            EXPECT_EQ(aspect_counts(1, 2, 3, 4), aspect_counts(c.valor, c.fear, c.madness, c.passion));
        });
    v[CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_ABILITY_X_PAYMENT] =
        class_values<piece_spawn_cost_equals_ability_x_payment>(
            [](const piece_spawn_cost_equals_ability_x_payment& c) { EXPECT_EQ(2, c.additional_cost); });
    v[CONDITION_TYPE_PIECE_CURRENT_COST_LE_THAN] = class_values<piece_current_cost_le_than>(
        [](const piece_current_cost_le_than& c) { EXPECT_EQ(4, fixed_calculation_amount(c.cost_calculation)); });
    // The fixture leaves out additional_cost here.
    v[CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS_PARENT_ABILITY_X_PAYMENT] =
        class_values<piece_spawn_cost_equals_parent_ability_x_payment>(
            [](const piece_spawn_cost_equals_parent_ability_x_payment& c) { EXPECT_EQ(0, c.additional_cost); });
    // Two zone entries in a set order check that the zone list keeps both entries and their
    // sequence.
    v[CONDITION_TYPE_PIECE_CURRENT_ZONE_MATCH_CONDS] =
        class_values<piece_current_zone_match_conds>([](const piece_current_zone_match_conds& c) {
            EXPECT_EQ((id_list{CONDITION_TYPE_ZONE_IS_FORWARD, CONDITION_TYPE_ZONE_IS_BACKWARD}),
                      types_of(c.zone_conditions));
        });
    v[CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN] =
        class_values<piece_aspect_cost_ge_than>([](const piece_aspect_cost_ge_than& c) {
            // The fear count of 0 is expected as read; it is not left unset.
            EXPECT_EQ(aspect_counts(1, 0, 1, 2), aspect_counts(c.valor, c.fear, c.madness, c.passion));
        });
    v[CONDITION_TYPE_PIECE_ASPECT_COST_HIGHEST] =
        class_values<piece_aspect_cost_highest>([](const piece_aspect_cost_highest& c) {
            EXPECT_EQ((id_list{CONDITION_TYPE_PIECE_IS_CREATURE, CONDITION_TYPE_PIECE_IS_ENEMY}),
                      types_of(c.piece_conditions));
        });

    v[CONDITION_TYPE_ZONE_IS_OCCUPIED_BY] = class_values<zone_is_occupied_by>([](const zone_is_occupied_by& c) {
        EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ENEMY}, types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_ZONE_IS_NOT_OCCUPIED_BY] =
        class_values<zone_is_not_occupied_by>([](const zone_is_not_occupied_by& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ALLY}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_ZONE_IS_SCORING_CELL] =
        class_values<zone_is_scoring_cell>([](const zone_is_scoring_cell& c) { EXPECT_EQ(2, c.score); });
    v[CONDITION_TYPE_ZONE_IS_CLOSER_TO_SPECIFIC_CELL] = class_values<zone_is_closer_to_specific_cell>(
        [](const zone_is_closer_to_specific_cell& c) { EXPECT_EQ(ZONE_C3, c.cell); });
    v[CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_PIECE] =
        class_values<zone_is_closer_to_match_piece>([](const zone_is_closer_to_match_piece& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_LOCATION}, types_of(c.piece_conditions));
        });
    // num_to_match 0 with exact_num_match true means a zone with exactly zero matching pieces. The
    // fixture gives the 0 explicitly, since leaving num_to_match out ends the program, as the
    // death test below shows.
    v[CONDITION_TYPE_ZONE_HAS_MATCH_PIECES] = class_values<zone_has_match_pieces>([](const zone_has_match_pieces& c) {
        EXPECT_EQ(0, c.num_to_match);
        EXPECT_TRUE(c.exact_num_match);
        EXPECT_EQ((id_list{CONDITION_TYPE_PIECE_IS_ENEMY, CONDITION_TYPE_PIECE_IS_CREATURE}),
                  types_of(c.piece_conditions));
    });
    v[CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_CELL] =
        class_values<zone_is_closer_to_match_cell>([](const zone_is_closer_to_match_cell& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_ZONE_IS_LOCAL_TO_REFERENCE}, types_of(c.zone_conditions));
            // for_reference_piece is a bool read alongside the zone list, so both are checked on
            // the same object.
            EXPECT_TRUE(c.for_reference_piece);
        });
    v[CONDITION_TYPE_ZONE_IS_X_CELLS_AWAY] =
        class_values<zone_is_x_cells_away>([](const zone_is_x_cells_away& c) { EXPECT_EQ(3, c.cells); });

    v[CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY] =
        class_values<trigger_piece_entered_play>([](const trigger_piece_entered_play& c) {
            EXPECT_TRUE(c.spawning_only);
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ABILITY_OWNER}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_BLADE_ABILITY_ACTIVATED] =
        class_values<trigger_blade_ability_activated>([](const trigger_blade_ability_activated& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ALLY}, types_of(c.piece_conditions));
        });
    // Read as first, second, shift; for_controller is left out and holds.
    v[CONDITION_TYPE_TRIGGER_ACTION_PHASE_ENTERED] =
        class_values<trigger_action_phase_entered>([](const trigger_action_phase_entered& c) {
            EXPECT_TRUE(c.first_phase_only);
            EXPECT_FALSE(c.second_phase_only);
            EXPECT_TRUE(c.for_controller);
            EXPECT_FALSE(c.shift);
        });
    v[CONDITION_TYPE_TRIGGER_PHASE_ENTERED] = class_values<trigger_phase_entered>([](const trigger_phase_entered& c) {
        // phase_ids already holds phase ids rather than conditions, so it is compared directly and
        // not through types_of.
        EXPECT_EQ((id_list{PHASE_ID_SPAWN_P1, PHASE_ID_CONQUEST}), c.phase_ids);
        EXPECT_TRUE(c.only_if_active_player);
    });
    v[CONDITION_TYPE_TRIGGER_PHASE_EXITED] = class_values<trigger_phase_exited>([](const trigger_phase_exited& c) {
        EXPECT_EQ(id_list{PHASE_ID_ACTION2_P2}, c.phase_ids);
        EXPECT_FALSE(c.only_if_active_player);
    });
    v[CONDITION_TYPE_TRIGGER_PIECE_CHANGED_ZONES] =
        class_values<trigger_piece_changed_zones>([](const trigger_piece_changed_zones& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ENEMY}, types_of(c.piece_conditions));
            // The piece, from and to lists have contents that do not overlap (one, two and three
            // entries). A reader that fed a list into the wrong member would fail one of the three
            // checks.
            EXPECT_EQ((id_list{CONDITION_TYPE_ZONE_IS_NON_PORTAL, CONDITION_TYPE_ZONE_IS_IN_OSKELSCAPE}),
                      types_of(c.from_zone_conditions));
            EXPECT_EQ((id_list{CONDITION_TYPE_ZONE_IS_TARGETS_GRAVEYARD, CONDITION_TYPE_ZONE_IS_TARGETS_RESERVES,
                               CONDITION_TYPE_ZONE_IS_TARGETS_OOP}),
                      types_of(c.to_zone_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH] =
        class_values<trigger_owning_piece_match>([](const trigger_owning_piece_match& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IN_PLAY}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_PIECE_SACRIFICED] =
        class_values<trigger_piece_sacrificed>([](const trigger_piece_sacrificed& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_CREATURE}, types_of(c.piece_conditions));
            // Player conditions are a third kind of child list; both entries must arrive in order.
            EXPECT_EQ((id_list{CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER,
                               CONDITION_TYPE_PLAYER_HAS_SPAWN_ROW_WHERE_PIECE_IS}),
                      types_of(c.player_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_DECLARED_ATTACKERS] =
        class_values<trigger_declared_attackers>([](const trigger_declared_attackers& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ENEMY}, types_of(c.piece_conditions));
            EXPECT_TRUE(c.combat_only);
        });
    // combat_only is read first and taken last; the scoring-cell entry
    // without its score stands for any scoring cell.
    v[CONDITION_TYPE_TRIGGER_PIECE_DESTROYED] =
        class_values<trigger_piece_destroyed>([](const trigger_piece_destroyed& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ALLY}, types_of(c.piece_conditions));
            EXPECT_EQ((id_list{CONDITION_TYPE_ZONE_IS_SCORING_CELL, CONDITION_TYPE_ZONE_IS_NON_PORTAL}),
                      types_of(c.prev_zone_conditions));
            // An ASSERT inside this void lambda ends only the lambda. Checking for emptiness first
            // keeps the [0] index below from reading past an empty list when the type check above
            // has already failed.
            ASSERT_FALSE(c.prev_zone_conditions.empty());
            const auto* scoring = dynamic_cast<const zone_is_scoring_cell*>(c.prev_zone_conditions[0]);
            ASSERT_NE(nullptr, scoring);
            EXPECT_EQ(-1, scoring->score);
            EXPECT_TRUE(c.combat_only);
        });
    v[CONDITION_TYPE_TRIGGER_EQUAL_NUM_MATCH_PIECES] =
        class_values<trigger_equal_num_match_pieces>([](const trigger_equal_num_match_pieces& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_LOCATION}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_PIECE_DISRUPTED] =
        class_values<trigger_piece_disrupted>([](const trigger_piece_disrupted& c) {
            EXPECT_EQ((id_list{CONDITION_TYPE_PIECE_IS_CREATURE, CONDITION_TYPE_PIECE_IS_ENEMY}),
                      types_of(c.piece_conditions));
            EXPECT_EQ(id_list{CONDITION_TYPE_ZONE_ANY}, types_of(c.prev_zone_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_PIECE_ASSIGNED_DAMAGE] =
        class_values<trigger_piece_assigned_damage>([](const trigger_piece_assigned_damage& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_ABILITY_OWNER}, types_of(c.piece_conditions));
            // Damage types are kept as ints in the order given and compared directly.
            EXPECT_EQ((id_list{DAMAGE_TYPE_REGULAR_ATTACK, DAMAGE_TYPE_BLADE}), c.damage_types);
        });
    v[CONDITION_TYPE_TRIGGER_INITIATIVE_VALUE_ABILITY_OWNING_PIECE_CONTROLLER_EQUALS] =
        class_values<trigger_initiative_value_ability_owning_piece_controller_equals>(
            [](const trigger_initiative_value_ability_owning_piece_controller_equals& c) {
                // The initiative value is a calculation, read through fixed_calculation_amount
                // like the cost calculations above.
                EXPECT_EQ(3, fixed_calculation_amount(c.value_calculation));
            });
    v[CONDITION_TYPE_TRIGGER_ATTACKER_MATCHES] =
        class_values<trigger_attacker_matches>([](const trigger_attacker_matches& c) {
            EXPECT_EQ(id_list{CONDITION_TYPE_PIECE_IS_CREATURE}, types_of(c.piece_conditions));
        });
    v[CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER] = class_values<trigger_spawn_phase_skipped_for_player>(
        [](const trigger_spawn_phase_skipped_for_player& c) { EXPECT_TRUE(c.ability_controller); });
    // Returns the 64 entries counted by the main test; one entry per type keeps the lookup by
    // type_id unambiguous.
    return v;
}

// The names of types whose conditions other parts of the program make.
const std::vector<std::string> named_but_not_read = {"CONDITION_TYPE_SPAWN_POINT",
                                                     "CONDITION_TYPE_SPAWN_POINT_MATCH_PIECE",
                                                     "CONDITION_TYPE_SPAWN_POINT_ABILITIES_ONLY",
                                                     "CONDITION_TYPE_PIECE_POWER_GE_THAN",
                                                     "CONDITION_TYPE_PIECE_LIFE_GE_THAN",
                                                     "CONDITION_TYPE_PIECE_LIFE_EQUALS",
                                                     "CONDITION_TYPE_PIECE_DEFENSE_GE_THAN",
                                                     "CONDITION_TYPE_PIECE_DEFENSE_EQUALS",
                                                     "CONDITION_TYPE_PIECE_NAME_CONTAINS"};

// Reads one fixture document that names every type, then compares the log, the printed output, the
// made types in order and each class's values against the expectations built below.
TEST(ConditionTable, EveryTypeNameOfTheFixtureDocumentIsReadWithItsValues) {
    // Runs before condition_type_map is read below and before the reader looks up any name.
    init_name_tables();
    // The path is built at compile time from the test data directory macro joined with the
    // literal.
    TiXmlDocument doc(OSKELMOOR_TEST_DATA "/conditions/every_condition_type.xml");
    // Stops the test at once with TinyXML's error text if the file is missing or malformed, since
    // everything below walks the parsed tree.
    ASSERT_TRUE(doc.LoadFile()) << doc.ErrorDesc();
    const TiXmlElement* root = doc.RootElement();

    // The document names every type of the vocabulary once, in id order.
    std::vector<std::string> names;
    // Collects the id text of each condition element under conditions, in document order; this
    // order is the order the made list is expected to follow.
    for (const TiXmlElement* e = root->FirstChildElement("conditions")->FirstChildElement("condition"); e != nullptr;
         e = e->NextSiblingElement("condition")) {
        names.push_back(e->FirstChildElement("id")->GetText());
    }
    std::vector<std::string> vocabulary;
    // Comparing the map's names with the document's names after sorting fails on any name the
    // document repeats, leaves out or adds. It holds only if the map yields its names in sorted
    // order, each once.
    for (const auto& named : condition_type_map) vocabulary.push_back(named.first);
    std::vector<std::string> sorted_names = names;
    std::sort(sorted_names.begin(), sorted_names.end());
    ASSERT_EQ(vocabulary, sorted_names);
    // Pins the vocabulary size. A new type name must appear once in the document, and then this
    // count and those below change together.
    ASSERT_EQ(156u, names.size());

    // Builds the three expected outputs in one pass. Each name in named_but_not_read adds one log
    // line carrying its numeric id and one printed line; every other name adds its id to the
    // expected made list.
    std::vector<int> expected_types;
    std::string expected_log;
    std::string expected_printed;
    for (const std::string& name : names) {
        const int id = condition_type_map.at(name);
        if (std::find(named_but_not_read.begin(), named_but_not_read.end(), name) != named_but_not_read.end()) {
            expected_log += "No condition handler for cond_type " + name + ": " + std::to_string(id) + "\n";
            expected_printed += "Could not parse condition under conditions\n";
        } else {
            // With 156 names and the 9 names that are not read, 147 ids are expected, which is the
            // size checked after reading.
            expected_types.push_back(id);
        }
    }

    // Both captures start before parse_conditions, so every log line and every printed line it
    // produces is collected, and nothing from before it is.
    log_capture log;
    testing::internal::CaptureStdout();
    // Reads every child of the conditions element. A name without a handler is logged and
    // reported, then skipped while the rest are still read.
    const condition_list made = parse_conditions(root, "conditions");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(expected_log, log.text());
    EXPECT_EQ(expected_printed, printed);
    // An equal list shows that the reader keeps document order and leaves out only the nine names
    // without a handler.
    EXPECT_EQ(expected_types, types_of(made));
    EXPECT_EQ(147u, made.size());

    // Each made condition is either checked against its entry or must hold no nested lists.
    const std::map<int, class_value_check> values = fixture_values();
    std::size_t checked = 0;
    int situation = 0, piece_types = 0, zone_types = 0, trigger_types = 0, player_types = 0;
    for (condition* c : made) {
        // Adds the type id to the message of any failure raised while this condition is checked.
        SCOPED_TRACE(c->type_id);
        const auto check = values.find(c->type_id);
        if (check != values.end()) {
            check->second(c);
            ++checked;
        } else {
            // A type without children holds no list.
            EXPECT_TRUE(nested_lists_of(c).empty());
        }
        (c->type_id < 100   ? situation
         : c->type_id < 200 ? piece_types
         : c->type_id < 300 ? zone_types
         : c->type_id < 400 ? trigger_types
                            : player_types) += 1;
    }
    // Every type that reads children had its values checked.
    EXPECT_EQ(values.size(), checked);
    // 64 of the 147 made types read children; the other 83 must have no nested lists.
    EXPECT_EQ(64u, values.size());
    // piece_none, the 70th piece type, has no name.
    EXPECT_EQ(25, situation);
    EXPECT_EQ(69, piece_types);
    EXPECT_EQ(34, zone_types);
    EXPECT_EQ(17, trigger_types);
    EXPECT_EQ(2, player_types);
    // Frees the made conditions only after every check has run.
    delete_condition_trees(made);
}

// One condition element under its own name, with what reading it printed
// and logged.
struct lone_read {
    // Stays null when the reader returns no condition.
    condition* made = nullptr;
    std::string printed;
    std::string logged;
};

// Wraps the id and the raw children text in <ability><c>…</c></ability> and reads the c element.
// The children text is pasted in as it stands, so it must be well-formed markup for the parse to
// yield the intended tree.
lone_read read_lone_condition(const std::string& id, const std::string& children) {
    init_name_tables();
    TiXmlDocument doc;
    doc.Parse(("<ability><c><id>" + id + "</id>" + children + "</c></ability>").c_str());
    lone_read r;
    // Both captures cover only the create_condition call. The log text is taken before log goes
    // out of scope at return.
    log_capture log;
    testing::internal::CaptureStdout();
    r.made = create_condition(doc.RootElement(), "c");
    r.printed = testing::internal::GetCapturedStdout();
    r.logged = log.text();
    return r;
}

// Each case reads one element and checks the value chosen for a child that is missing, empty or
// unknown, along with whatever was printed or logged.
TEST(ConditionTable, MissingOrUnknownChildrenTakeTheirDefaults) {
    // A scoring cell without its score: any scoring cell of the player.
    lone_read r = read_lone_condition("CONDITION_TYPE_ZONE_IS_SCORING_CELL", "");
    // The ASSERT ends the test before the cast result below is dereferenced, if the reader made no
    // object or one of another class.
    ASSERT_NE(nullptr, dynamic_cast<zone_is_scoring_cell*>(r.made));
    EXPECT_EQ(-1, dynamic_cast<zone_is_scoring_cell*>(r.made)->score);
    EXPECT_EQ("", r.printed + r.logged);
    delete_condition_tree(r.made);

    // A direct value left out gives no condition, silently.
    r = read_lone_condition("CONDITION_TYPE_PIECE_POWER_LE_THAN", "<value>3</value>");
    EXPECT_EQ(nullptr, r.made);
    EXPECT_EQ("", r.printed + r.logged);

    // Damage types by their flags; an unknown name stays as 0.
    r = read_lone_condition("CONDITION_TYPE_TRIGGER_PIECE_ASSIGNED_DAMAGE",
                            "<damage_types><type>DAMAGE_TYPE_REGULAR_ATTACK</type><type>DAMAGE_TYPE_BLADE</type>"
                            "<type>BOGUS</type></damage_types>");
    ASSERT_NE(nullptr, dynamic_cast<trigger_piece_assigned_damage*>(r.made));
    // Three names give three entries: the two known flags read as 1 and 16, and BOGUS keeps its
    // place as 0. The absent piece_conditions container gives an empty list.
    EXPECT_EQ((id_list{1, 16, 0}), dynamic_cast<trigger_piece_assigned_damage*>(r.made)->damage_types);
    EXPECT_TRUE(dynamic_cast<trigger_piece_assigned_damage*>(r.made)->piece_conditions.empty());
    EXPECT_EQ("", r.printed + r.logged);
    delete_condition_tree(r.made);

    // Phase names: an unknown one stays as -1, an empty one is reported and
    // left out.
    r = read_lone_condition(
        "CONDITION_TYPE_TRIGGER_PHASE_EXITED",
        "<only_if_active_player>yes</only_if_active_player><phase_ids><phase_id>PHASE_ID_CONQUEST</phase_id>"
        "<phase_id>PHASE_ID_BOGUS</phase_id><phase_id/><phase_id>PHASE_ID_INITIATIVE</phase_id>"
        "</phase_ids>");
    ASSERT_NE(nullptr, dynamic_cast<trigger_phase_exited*>(r.made));
    EXPECT_EQ((id_list{PHASE_ID_CONQUEST, -1, PHASE_ID_INITIATIVE}),
              dynamic_cast<trigger_phase_exited*>(r.made)->phase_ids);
    EXPECT_FALSE(dynamic_cast<trigger_phase_exited*>(r.made)->only_if_active_player);
    EXPECT_EQ("Could not find string under phase_ids\n", r.printed);
    delete_condition_tree(r.made);

    // No phase_ids at all: an empty list.
    r = read_lone_condition("CONDITION_TYPE_TRIGGER_PHASE_ENTERED",
                            "<only_if_active_player>true</only_if_active_player>");
    ASSERT_NE(nullptr, dynamic_cast<trigger_phase_entered*>(r.made));
    EXPECT_TRUE(dynamic_cast<trigger_phase_entered*>(r.made)->phase_ids.empty());
    EXPECT_EQ("", r.printed + r.logged);
    delete_condition_tree(r.made);

    // The controller's phases when for_controller is missing, else as given.
    for (const char* for_controller : {"", "<for_controller>false</for_controller>"}) {
        r = read_lone_condition("CONDITION_TYPE_TRIGGER_ACTION_PHASE_ENTERED",
                                std::string("<first_phase_only>false</first_phase_only>"
                                            "<second_phase_only>true</second_phase_only><shift>true</shift>") +
                                    for_controller);
        const auto* entered = dynamic_cast<trigger_action_phase_entered*>(r.made);
        ASSERT_NE(nullptr, entered);
        EXPECT_FALSE(entered->first_phase_only);
        EXPECT_TRUE(entered->second_phase_only);
        EXPECT_EQ(*for_controller == '\0', entered->for_controller);
        EXPECT_TRUE(entered->shift);
        delete_condition_tree(r.made);
    }

    // Every list container missing: empty lists, the condition still made.
    r = read_lone_condition("CONDITION_TYPE_TRIGGER_PIECE_CHANGED_ZONES", "");
    ASSERT_NE(nullptr, r.made);
    for (const condition_list* list : nested_lists_of(r.made)) EXPECT_TRUE(list->empty());
    EXPECT_EQ(3u, nested_lists_of(r.made).size());
    delete_condition_tree(r.made);

    // Without its calculation the initiative trigger is made and never
    // passes.
    r = read_lone_condition("CONDITION_TYPE_TRIGGER_INITIATIVE_VALUE_ABILITY_OWNING_PIECE_CONTROLLER_EQUALS", "");
    ASSERT_NE(nullptr, r.made);
    EXPECT_EQ("Could not create calculation for tag value_calculation\n", r.printed);
    condition_board b;
    bool resolve = true;
    EXPECT_FALSE(r.made->test_trigger(&b.game, &b.seer_ability, nullptr, &resolve));
    delete_condition_tree(r.made);
}

// A required child that is missing or empty ends the program with code 25
// after its message; children read before it have printed their own, those
// after it are not read.
TEST(ConditionTableDeathTest, MissingRequiredChildrenEndTheProgram) {
    // The output pattern is anchored with ^, so it shows which required child the reader reached
    // first.
    struct fatal_case {
        std::string id;
        std::string children;
        std::string output;  // a pattern matched from the start of the output
    };
    // An empty condition element inside piece_conditions cannot be read and prints not_parsed.
    // Whether that line comes before the fatal message shows whether the list is read before or
    // after the missing bool.
    const std::string bad_piece_list = "<piece_conditions><condition/></piece_conditions>";
    const std::string not_parsed = "Could not parse condition under piece_conditions\n";
    // An empty element such as <val/> or <ability_controller></ability_controller> counts as
    // missing. For the match-cell, entered-play and phase-entered cases, the fatal message comes
    // first, so for_reference_piece, spawning_only and only_if_active_player are each read before
    // the list that follows them. For the phase-entered case, that means the empty phase_id is
    // never reached. For the action-phase case, shift is required, while for_controller is not.
    const fatal_case cases[] = {
        {"CONDITION_TYPE_ZONE_IS_CLOSER_TO_SPECIFIC_CELL", "",
         "^Could not find int value with name val in element <c>"},
        {"CONDITION_TYPE_ZONE_IS_CLOSER_TO_SPECIFIC_CELL", "<val/>", "^Could not find int value with name val"},
        {"CONDITION_TYPE_ZONE_IS_X_CELLS_AWAY", "", "^Could not find int value with name val"},
        {"CONDITION_TYPE_PIECE_IS_X_CELLS_AWAY", "", "^Could not find int value with name val"},
        {"CONDITION_TYPE_ZONE_HAS_MATCH_PIECES", "<exact_num_match>true</exact_num_match>",
         "^Could not find int value with name num_to_match"},
        {"CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_CELL", bad_piece_list,
         "^Could not find bool value with name for_reference_piece"},
        {"CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY", bad_piece_list,
         "^Could not find bool value with name spawning_only"},
        {"CONDITION_TYPE_TRIGGER_ACTION_PHASE_ENTERED",
         "<first_phase_only>true</first_phase_only><second_phase_only>false</second_phase_only>",
         "^Could not find bool value with name shift"},
        {"CONDITION_TYPE_TRIGGER_PHASE_ENTERED", "<phase_ids><phase_id/></phase_ids>",
         "^Could not find bool value with name only_if_active_player"},
        {"CONDITION_TYPE_TRIGGER_PHASE_EXITED", "", "^Could not find bool value with name only_if_active_player"},
        // The attacker list is read before combat_only, the destroyed
        // piece's list after it.
        {"CONDITION_TYPE_TRIGGER_DECLARED_ATTACKERS", bad_piece_list,
         "^" + not_parsed + "Could not find bool value with name combat_only"},
        {"CONDITION_TYPE_TRIGGER_PIECE_DESTROYED", bad_piece_list, "^Could not find bool value with name combat_only"},
        {"CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER", "<ability_controller></ability_controller>",
         "^Could not find bool value with name ability_controller"},
    };
    // Runs once in the parent process; each death test child inherits the filled tables.
    init_name_tables();
    for (const fatal_case& f : cases) {
        TiXmlDocument doc;
        doc.Parse(("<ability><c><id>" + f.id + "</id>" + f.children + "</c></ability>").c_str());
        // Each statement runs in a child process, so the exit does not end this loop. Inside the
        // child, dup2 points stdout at stderr, because the pattern is matched against stderr and
        // the reader prints its messages to stdout. The id and children are streamed after the
        // check to name the failing case.
        EXPECT_EXIT(
            {
                dup2(2, 1);
                create_condition(doc.RootElement(), "c");
            },
            ::testing::ExitedWithCode(25), f.output)
            << f.id << f.children;
    }
}

}  // namespace
