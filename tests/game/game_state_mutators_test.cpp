/*
 * Tests game_state mutators that write journal records. One test makes many changes at once and
 * checks each effect, then checks that undoing the frame restores the dumped snapshot. Another
 * counts the records each call adds, including calls that change nothing. The last checks that
 * check_unique_conflict sets its flag only when both copies stand on the board under one
 * controller.
 */
#include <gtest/gtest.h>

#include <string>

#include "actions/action_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/journal_frame.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// The records made since the open list held before records.
size_t records_since(game_state& g, size_t before) { return g.changes.size() - before; }

// The setup covers a location tower, a Gold-owned aura on the raider, used-ability lists with
// shared and repeated entries, damage on the guard and a disruption mark.
TEST(GameStateMutators, EveryChangeUndoesExactly) {
    test_game t;
    game_state& g = t.game;
    piece* guard = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_C3");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_B2");
    tower->is_creature = false;
    tower->is_location = true;
    test_static_ability aura(raider);
    aura.player = &t.gold;
    raider->static_abilities.push_back(&aura);
    test_activated_ability spawn_trick(raider, 2, 3), blade_trick(raider, 0, 22), other_trick(guard, 0, 22);
    g.used_spawn_abilities = {&spawn_trick, &other_trick};
    g.used_abilities = {&blade_trick, &other_trick, &blade_trick};
    g.damage[guard] = 2;
    g.marked_for_disruption = {guard};
    action_attack attack;
    const std::string before = dump_state(g);

    g.add_bonus_conquest(&t.gold, 2);
    g.add_bonus_spawn_points(&t.silver, 3);
    g.set_is_creature(tower, true);
    // Starting a strike is expected to set the attack's target cell, make it the current battle
    // and record the struck zone.
    g.start_strike(guard->zone, &attack);
    // Changing control is expected to move the aura to Silver and remember Gold as its previous
    // player.
    g.change_controller(raider, &t.silver);
    EXPECT_EQ(&t.silver, aura.player);
    EXPECT_EQ(&t.gold, aura.previous_player);
    g.mark_for_destruction(raider, &t.silver);
    g.mark_for_disruption(raider);
    // Forgetting the raider's state is expected to return it to Gold at the end of Gold's list,
    // with its aura. It also drops every used ability of the raider, including both blade_trick
    // entries, and sets its damage entry to 0 while keeping the key. The destruction mark stays.
    g.forget_piece_state(raider);
    g.unmark_piece(guard, false);

    // Index 0 belongs to Silver and index 1 to Gold.
    EXPECT_EQ((std::vector<int>{0, 2}), (std::vector<int>{g.bonus_conquest[0], g.bonus_conquest[1]}));
    EXPECT_EQ(3, g.bonus_spawn_points[0]);
    EXPECT_TRUE(tower->is_creature);
    EXPECT_EQ(guard->zone, attack.target_cell);
    EXPECT_EQ(&attack, g.current_battle);
    EXPECT_EQ(std::vector<zone*>{guard->zone}, g.struck_zones);
    // Leaving play gives the raider back to its owner (at the end of its
    // list) with its aura, and forgets the abilities it used and its damage.
    EXPECT_EQ(&t.gold, raider->controller);
    EXPECT_EQ(std::vector<piece*>({tower, raider}), t.gold.pieces);
    EXPECT_EQ(std::vector<piece*>{guard}, t.silver.pieces);
    EXPECT_EQ(&t.gold, aura.player);
    EXPECT_EQ(std::vector<activated_ability*>{&other_trick}, g.used_spawn_abilities);
    EXPECT_EQ(std::vector<activated_ability*>{&other_trick}, g.used_abilities);
    EXPECT_EQ(0, g.get_damage(raider));
    EXPECT_EQ(1u, g.damage.count(raider));
    EXPECT_TRUE(g.is_marked_for_destruction(raider));
    EXPECT_FALSE(g.is_marked_for_disruption(guard));

    // Undoing the whole frame is expected to clear the previous player and the attack's target
    // cell, which the snapshot dump does not cover.
    g.undo_to_frame(g.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(&t.gold, aura.player);
    EXPECT_EQ(nullptr, aura.previous_player);
    EXPECT_EQ(nullptr, attack.target_cell);
}

TEST(GameStateMutators, WhatEachOperationRecords) {
    test_game t;
    game_state& g = t.game;
    piece* guard = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_C4");

    size_t n = g.changes.size();
    g.add_bonus_conquest(&t.silver, 0);  // a zero amount is still recorded
    EXPECT_EQ(1u, records_since(g, n));
    n = g.changes.size();
    g.set_is_creature(guard, true);  // so is a flag that does not change
    EXPECT_EQ(1u, records_since(g, n));
    n = g.changes.size();
    // Together these two calls add one record, the damage entry that forget_piece_state writes, so
    // changing to the current controller is expected to add none.
    g.change_controller(guard, &t.silver);
    g.forget_piece_state(scout);  // only the damage entry: nothing was used
    EXPECT_EQ(1u, records_since(g, n));
    EXPECT_EQ(0, g.damage.at(scout));

    // A destruction mark stays with the player first credited; the marks are
    // taken off by unmark, the destruction mark only when not kept.
    g.mark_for_destruction(guard, &t.gold);
    n = g.changes.size();
    g.mark_for_destruction(guard, &t.silver);
    g.mark_for_disruption(guard);
    g.mark_for_disruption(guard);
    EXPECT_EQ(1u, records_since(g, n));
    EXPECT_EQ(std::vector<piece*>{guard}, g.marked_for_destruction[1]);
    EXPECT_TRUE(g.marked_for_destruction[0].empty());
    // With keep set, only the disruption mark is expected to go; the next call without keep
    // removes the destruction mark.
    g.unmark_piece(guard, true);
    EXPECT_FALSE(g.is_marked_for_disruption(guard));
    EXPECT_TRUE(g.is_marked_for_destruction(guard));
    g.unmark_piece(guard, false);
    EXPECT_FALSE(g.is_marked_for_destruction(guard));
}

TEST(GameStateMutators, UniqueConflictNeedsBothCopiesOnTheBoard) {
    struct conflict_case {
        const char* entering_zone;
        const char* namesake_zone;
        bool same_controller;
        bool conflict;
    };
    // A conflict is expected only when both copies are on board cells under the same controller;
    // reserves, a graveyard or different controllers give none.
    const conflict_case cases[] = {
        {"ZONE_C3", "ZONE_A1", true, true},
        {"ZONE_C3", "ZONE_SILVER_RESERVES", true, false},
        {"ZONE_C3", "ZONE_SILVER_GRAVEYARD", true, false},
        {"ZONE_SILVER_RESERVES", "ZONE_A1", true, false},
        {"ZONE_C3", "ZONE_A1", false, false},
    };
    for (const conflict_case& c : cases) {
        test_game t;
        piece* entering = t.add_piece(&t.silver, "Hero", c.entering_zone);
        piece* namesake = t.add_piece(c.same_controller ? &t.silver : &t.gold, "Hero", c.namesake_zone);
        for (piece* p : {entering, namesake}) {
            p->is_unique = true;
            p->unique_name = "Hero";
        }
        t.game.check_unique_conflict(entering);
        EXPECT_EQ(c.conflict, t.game.unique_conflict_pending) << c.entering_zone << " " << c.namesake_zone;
        // The check never clears the flag.
        t.game.unique_conflict_pending = true;
        t.game.check_unique_conflict(entering);
        EXPECT_TRUE(t.game.unique_conflict_pending);
    }
}

}  // namespace
