/*
 * Exercises the read-only queries of game_state on a small test_game: who acts in each phase,
 * friend, enemy and zone checks, searches for other copies of a unique piece, pair and triple
 * counts, pending damage results, and turn and phase horizons. Several tests push the address of a
 * local hook onto one layer of a hook list, which shows that the query reads its answer through
 * that list and not only from the raw field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_types.h"
#include "support/scoring_cells.h"
#include "support/test_game.h"

namespace {

// The rules in the table: in the initiative phase the higher roll acts, a tie goes to the player
// ahead on points, and a full tie goes to Silver. The P1 spawn and action phases follow
// first_player and the P2 ones follow second_player. In the conquest phase the player ahead on
// points acts, and a tie goes to Silver.
TEST(GameStateQueries, ActingPlayerFollowsThePhase) {
    test_game t;
    game_state& g = t.game;
    // Gold is first player, so the P1 rows expect Gold even though Silver rolled 6 against 1. This
    // shows that the rolls are ignored outside the initiative phase.
    g.first_player = &t.gold;
    g.second_player = &t.silver;
    struct acting_case {
        int phase_id;
        int silver_roll, gold_roll;
        int silver_vp, gold_vp;
        bool silver_acts;
    };
    const acting_case cases[] = {
        {PHASE_ID_INITIATIVE, 2, 5, 3, 0, false},  // higher initiative value
        {PHASE_ID_INITIATIVE, 4, 4, 0, 0, true},   // tie everywhere: Silver
        {PHASE_ID_INITIATIVE, 4, 4, 1, 2, false},  // tie on initiative: ahead on points
        {PHASE_ID_SPAWN_P1, 6, 1, 0, 0, false},    // first player
        {PHASE_ID_ACTION1_P1, 6, 1, 0, 0, false},
        {PHASE_ID_ACTION2_P1, 6, 1, 0, 0, false},
        {PHASE_ID_SPAWN_P2, 1, 6, 0, 0, true},     // second player
        {PHASE_ID_ACTION1_P2, 1, 6, 0, 0, true},
        {PHASE_ID_ACTION2_P2, 1, 6, 0, 0, true},
        {PHASE_ID_CONQUEST, 1, 6, 3, 1, true},     // ahead on points, whatever the initiative
        {PHASE_ID_CONQUEST, 1, 6, 2, 2, true},
        {PHASE_ID_CONQUEST, 6, 1, 0, 1, false},
    };
    for (const acting_case& c : cases) {
        t.set_phase(c.phase_id);
        g.initiative_rolls[0] = c.silver_roll;
        g.initiative_rolls[1] = c.gold_roll;
        g.victory_points[0] = c.silver_vp;
        g.victory_points[1] = c.gold_vp;
        EXPECT_EQ(c.silver_acts ? &t.silver : &t.gold, g.get_acting_player()) << c.phase_id;
    }

    // The initiative value is asked of its hook list.
    t.set_phase(PHASE_ID_INITIATIVE);
    g.initiative_rolls[0] = 2;
    g.initiative_rolls[1] = 5;
    // Silver's roll of 2 is raised by 10 to 12, which beats Gold's 5, so Silver acts; this is the
    // reverse of the first table row.
    int_player_hook boost_silver = [](int* value, game_state*, player* p) {
        if (p->is_silver) *value += 10;
        return true;
    };
    g.initiative_value_modifiers.layers[1].push_back(&boost_silver);
    EXPECT_EQ(&t.silver, g.get_acting_player());
}

TEST(GameStateQueries, FriendsEnemiesAndZones) {
    test_game t;
    game_state& g = t.game;
    piece* guard = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_C3");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_C3");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_B2");
    // Clearing is_creature keeps the Gold tower from counting as an enemy creature, and
    // is_location makes B2 a zone with a location.
    tower->is_creature = false;
    tower->is_location = true;
    piece* fallen = t.add_piece(&t.gold, "Fallen", "ZONE_GOLD_GRAVEYARD");
    zone* c3 = guard->zone;

    // The second piece asks; the third counts only when it is a different creature under the same
    // player.
    EXPECT_TRUE(g.is_other_friendly_creature(&t.silver, guard, scout));
    EXPECT_FALSE(g.is_other_friendly_creature(&t.silver, guard, guard));
    EXPECT_FALSE(g.is_other_friendly_creature(&t.silver, guard, raider));
    EXPECT_TRUE(g.is_enemy_creature(&t.silver, raider));
    EXPECT_FALSE(g.is_enemy_creature(&t.silver, tower));
    // Control, not ownership, decides.
    raider->controller = &t.silver;
    EXPECT_FALSE(g.is_enemy_creature(&t.silver, raider));
    EXPECT_FALSE(g.zone_has_enemy_creature(&t.silver, c3));
    raider->controller = &t.gold;
    EXPECT_TRUE(g.zone_has_enemy_creature(&t.silver, c3));
    EXPECT_TRUE(g.zone_has_other_friendly_creature(&t.silver, guard, c3));
    EXPECT_FALSE(g.zone_has_other_friendly_creature(&t.gold, raider, c3));
    EXPECT_TRUE(g.zone_has_location(tower->zone));
    EXPECT_FALSE(g.zone_has_location(c3));
    EXPECT_TRUE(g.is_in_graveyard(fallen));
    EXPECT_FALSE(g.is_in_graveyard(guard));

    g.struck_zones.push_back(c3);
    EXPECT_TRUE(g.zone_was_struck(c3));
    EXPECT_FALSE(g.zone_was_struck(tower->zone));

    // Every scoring cell is cleared first, so C3, set for side 0, is the only one. Silver's guard
    // is in its own scoring cell, but Gold's raider in the same cell is not.
    clear_scoring_cells(g);
    set_rules_scoring_cell(g, c3, 0);
    EXPECT_TRUE(g.is_in_own_scoring_cell(guard));
    EXPECT_FALSE(g.is_in_own_scoring_cell(raider));
}

TEST(GameStateQueries, DestroyingPlayerAndOtherUniques) {
    test_game t;
    game_state& g = t.game;
    piece* hero = t.add_piece(&t.silver, "Hero", "ZONE_C3");
    piece* reserve_copy = t.add_piece(&t.silver, "Hero", "ZONE_SILVER_RESERVES");
    piece* dead_copy = t.add_piece(&t.silver, "Hero", "ZONE_SILVER_GRAVEYARD");
    piece* gold_copy = t.add_piece(&t.gold, "Hero", "ZONE_C4");
    for (piece* p : {hero, reserve_copy, dead_copy, gold_copy}) {
        p->is_unique = true;
        p->unique_name = "Hero";
    }
    // Copies off the board and copies of the other player do not count.
    EXPECT_EQ(nullptr, g.find_other_unique_in_play(hero));
    piece* board_copy = t.add_piece(&t.silver, "Hero", "ZONE_A1");
    board_copy->is_unique = true;
    board_copy->unique_name = "Hero";
    // Only the A1 copy is both on the board and on Silver's list, and the search finds the match
    // from either copy.
    EXPECT_EQ(board_copy, g.find_other_unique_in_play(hero));
    EXPECT_EQ(hero, g.find_other_unique_in_play(board_copy));
    // Another player's list can be searched on request.
    EXPECT_EQ(gold_copy, g.find_other_unique_in_play(hero, &t.gold));

    // A disruption mark alone gives no destroying player. A mark in list 1 gives Gold, and once
    // list 0 also holds the piece Silver is reported, so list 0 is checked first.
    g.marked_for_disruption.push_back(hero);
    EXPECT_EQ(nullptr, g.get_destroying_player(hero));
    g.marked_for_destruction[1].push_back(hero);
    EXPECT_EQ(&t.gold, g.get_destroying_player(hero));
    g.marked_for_destruction[0].push_back(hero);
    EXPECT_EQ(&t.silver, g.get_destroying_player(hero));
}

// has_pair needs exactly two matching pieces in the zone and has_triple exactly three. Gold's
// "Other" piece never adds to the count.
TEST(GameStateQueries, PairsAndTriplesCountMatchingPiecesInTheZone) {
    test_game t;
    game_state& g = t.game;
    piece* first = t.add_piece(&t.silver, "Twin", "ZONE_C3");
    EXPECT_FALSE(g.has_pair(first));  // alone: a count of 1
    t.add_piece(&t.gold, "Other", "ZONE_C3");
    t.add_piece(&t.silver, "Twin", "ZONE_C3");
    EXPECT_TRUE(g.has_pair(first));
    EXPECT_FALSE(g.has_triple(first));
    t.add_piece(&t.silver, "Twin", "ZONE_C3");
    EXPECT_FALSE(g.has_pair(first));
    EXPECT_TRUE(g.has_triple(first));
    t.add_piece(&t.silver, "Twin", "ZONE_C3");
    EXPECT_FALSE(g.has_pair(first));  // four of a kind is neither
    EXPECT_FALSE(g.has_triple(first));

    // The match rule is asked of its hook list.
    bool_piece_piece_hook all_match = [](bool* out, game_state*, piece* a, piece* b) {
        *out = a != b;
        return true;
    };
    // The hook answers true for any two distinct pieces, so the unrelated Lone and Stranger in B2
    // count as a pair.
    g.piece_match_checks.layers[0].push_back(&all_match);
    piece* lone = t.add_piece(&t.gold, "Lone", "ZONE_B2");
    t.add_piece(&t.gold, "Stranger", "ZONE_B2");
    EXPECT_TRUE(g.has_pair(lone));
}

TEST(GameStateQueries, DamageAndItsPendingResults) {
    test_game t;
    game_state& g = t.game;
    piece* p = t.add_piece(&t.gold, "Wall", "ZONE_C3");
    p->defense = 2;
    p->life = 4;
    EXPECT_EQ(0, g.get_damage(p));
    EXPECT_TRUE(g.damage.empty());  // the lookup adds no entry
    EXPECT_FALSE(g.has_pending_damage_results());

    g.damage[p] = 1;
    EXPECT_EQ(1, g.get_damage(p));
    EXPECT_FALSE(g.has_pending_damage_results());
    // Damage 1 is below defense 2, so nothing is pending. At 2 the damage reaches the defense.
    g.damage[p] = 2;  // reaches the defense, below the life
    EXPECT_TRUE(g.has_pending_damage_results());

    bool_piece_hook refuse = [](bool* out, game_state*, piece*) {
        *out = false;
        return true;
    };
    // Refusing disruption clears the result at damage 2. At 4 the damage reaches the life, and the
    // result stays pending until destruction is refused as well.
    g.can_be_disrupted_checks.layers[2].push_back(&refuse);
    EXPECT_FALSE(g.has_pending_damage_results());
    g.damage[p] = 4;  // reaches the life too
    EXPECT_TRUE(g.has_pending_damage_results());
    g.can_be_destroyed_checks.layers[0].push_back(&refuse);
    EXPECT_FALSE(g.has_pending_damage_results());
    // A raised defense is read through its hook list.
    int_piece_hook lower = [](int* value, game_state*, piece*) {
        *value = 1;
        return true;
    };
    // Destruction is still refused, so at damage 1 a result becomes pending only once the hook
    // lowers the defense from 2 to 1.
    g.can_be_disrupted_checks.layers[2].clear();
    g.damage[p] = 1;
    EXPECT_FALSE(g.has_pending_damage_results());
    g.defense_modifiers.layers[0].push_back(&lower);
    EXPECT_TRUE(g.has_pending_damage_results());
}

// A turn runs Initiative, Spawn P1, Spawn P2, Action1 P1, Action2 P1, Action1 P2, Action2 P2 and
// Conquest. That is eight phases, so eight steps from Action1 P1 of turn 3 land on the same phase
// in turn 4.
TEST(GameStateQueries, Horizons) {
    test_game t;
    game_state& g = t.game;
    g.turn = 3;
    t.set_phase(PHASE_ID_ACTION1_P1);
    int turn = -1, phase_id = -1;
    g.horizon_after_phases(turn, phase_id, 0);
    EXPECT_EQ(3, turn);
    EXPECT_EQ(-1, phase_id);  // left as it was
    g.horizon_after_phases(turn, phase_id, 8);
    EXPECT_EQ(4, turn);
    EXPECT_EQ(PHASE_ID_ACTION1_P1, phase_id);
    g.horizon_after_phases(turn, phase_id, 2);
    EXPECT_EQ(3, turn);
    EXPECT_EQ(PHASE_ID_ACTION1_P2, phase_id);
    t.set_phase(PHASE_ID_CONQUEST);
    g.horizon_after_phases(turn, phase_id, 1);
    EXPECT_EQ(4, turn);
    EXPECT_EQ(PHASE_ID_INITIATIVE, phase_id);

    t.set_phase(PHASE_ID_ACTION1_P1);
    // A horizon at the current point or later is not past. Spawn P2 of turn 3 and Conquest of turn
    // 2 both come before Action1 P1 of turn 3, so both are past.
    EXPECT_FALSE(g.is_past_horizon(3, PHASE_ID_ACTION1_P1));
    EXPECT_TRUE(g.is_past_horizon(3, PHASE_ID_SPAWN_P2));
    EXPECT_FALSE(g.is_past_horizon(3, PHASE_ID_CONQUEST));
    EXPECT_TRUE(g.is_past_horizon(2, PHASE_ID_CONQUEST));
    EXPECT_FALSE(g.is_past_horizon(4, PHASE_ID_INITIATIVE));

    // An id missing from the sequence stands for the next one in it.
    std::vector<int> ids = {PHASE_ID_INITIATIVE, PHASE_ID_ACTION1_P1, PHASE_ID_CONQUEST};
    std::vector<std::string> names = {"Initiative", "Action", "Conquest"};
    std::vector<phase*> phases(3, &t.phase_object);
    phase_sequence short_turn(ids, names, phases);
    phase_sequence* full_turn = g.phases;
    g.phases = &short_turn;
    short_turn.current = 1;
    // Spawn P1 is absent from the short sequence, so it counts as the next id there, Action1 P1.
    // That is the current phase, so the horizon is not past.
    EXPECT_FALSE(g.is_past_horizon(3, PHASE_ID_SPAWN_P1));  // stands for the action phase
    EXPECT_TRUE(g.is_past_horizon(3, PHASE_ID_INITIATIVE));
    // The full sequence is put back before short_turn, a local declared after t, is destroyed.
    g.phases = full_turn;
}

}  // namespace
