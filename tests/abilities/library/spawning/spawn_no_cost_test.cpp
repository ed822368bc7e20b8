// The free spawns and Splinter, loaded from their test piece files onto the
// hand-set board: the alternatives piece by piece and cell by cell with the
// pass last, the reports, the combat assignees, undo, and a warm search step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/library/spawning/splinter.h"
#include "effects/effect_spawn_piece_no_cost.h"
#include "actions/action_regular_attack.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/list_hook_runners.h"
#include "support/ability_piece_board.h"
#include "support/piece_action_board.h"
#include "support/scoring_cells.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace spawn_no_cost_tests {

struct spawning_board : piece_action_board {
    // B2 and D2 score for Silver, B4 for Gold.
    spawning_board() {
        set_rules_scoring_cell(g, b.at("B2"), 0);
        set_rules_scoring_cell(g, b.at("D2"), 0);
        set_rules_scoring_cell(g, b.at("B4"), 1);
        g.commit_frame(nullptr);
    }
    piece* seat(const std::string& file, player* side, const std::string& zone_name) {
        piece* p = seat_piece_file(b.t, ability_piece_path("spawning/" + file), side, zone_name);
        g.commit_frame(nullptr);
        return p;
    }
    piece* add(player* side, const std::string& name, const std::string& zone_name) {
        piece* p = b.t.add_piece(side, name, zone_name);
        g.commit_frame(nullptr);
        return p;
    }
};

TEST(SpawnNoCost, OffersEachMatchingPieceInEachCellOnceWithThePassLastAndReportsThePick) {
    spawning_board board;
    piece* sower = board.seat("seedwright.qpd", &board.b.silver, "ZONE_C4");
    piece* first = board.add(&board.b.silver, "Sproutling", "ZONE_SILVER_RESERVES");
    // Creature and location at once: its spawn zones and its spawn cells
    // overlap, each cell is offered once.
    piece* both = board.add(&board.b.silver, "Sproutling", "ZONE_SILVER_GRAVEYARD");
    both->is_location = true;
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(sower->activated_abilities.at(0));
    board.play({});
    const std::vector<std::string> offers = board.offered();
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ("Pass on Seedwright's \"may\" ability 'Sow'", offers.back());
    // Piece by piece in the game's order, cell by cell, each cell once: the
    // creature's spawn zones (the portal), then the location's cells (those
    // of Silver's creatures where a location may stand), C1 not repeated.
    std::vector<std::string> pairs;
    for (action* a : board.g.legal_actions) {
        EXPECT_EQ(&board.b.silver, a->player) << a->to_string();
        if (a->type_id != effect_spawn_piece_no_cost::class_type_id) continue;
        auto* spawn = static_cast<effect_spawn_piece_no_cost*>(a);
        EXPECT_EQ("Sow: Spawn Sproutling to [" + spawn->cell->name + "] for no cost", a->to_string());
        pairs.push_back(std::string(spawn->piece == first ? "first " : "both ") + spawn->cell->name);
    }
    EXPECT_EQ((std::vector<std::string>{"first C1", "both C1", "both C4", "both C5"}), pairs);

    board.g.execute_action(board.g.legal_actions.front());
    board.play({});
    EXPECT_EQ(board.b.at("C1"), first->zone);
    EXPECT_EQ(std::vector<std::string>{"11835 Sproutling"}, board.reports);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));

    board.reports.clear();
    board.activate(sower->activated_abilities.at(0));
    board.play({"Pass on Seedwright's \"may\" ability 'Sow'"});
    EXPECT_EQ(board.g.silver_reserves, first->zone);
    EXPECT_EQ(std::vector<std::string>{"11835 untargeted"}, board.reports);
}

TEST(SpawnNoCost, NothingToSpawnReportsAtOnceWithoutAPass) {
    spawning_board board;
    piece* sower = board.seat("seedwright.qpd", &board.b.silver, "ZONE_C4");
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(sower->activated_abilities.at(0));
    board.play({});
    for (const std::string& offer : board.offered()) EXPECT_EQ(std::string::npos, offer.find("Pass on")) << offer;
    EXPECT_EQ(std::vector<std::string>{"11835"}, board.reports);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(SpawnNoCost, TheTriggeredFormOffersEachSpawnToThePiecesController) {
    spawning_board board;
    board.seat("rootcaller.qpd", &board.b.silver, "ZONE_C4");
    piece* gold_sprout = board.add(&board.b.gold, "Sproutling", "ZONE_GOLD_RESERVES");
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_NEW_TURN, &board.g, nullptr);
    board.offered();  // the queued resolution goes onto the stack
    board.play({});
    const std::vector<std::string> offers = board.offered();
    ASSERT_GE(offers.size(), 2u);
    for (action* a : board.g.legal_actions) EXPECT_EQ(&board.b.gold, a->player) << a->to_string();
    EXPECT_EQ("Pass on Rootcaller's \"may\" ability 'Root Call'", offers.back());
    board.play({offers.front()});
    EXPECT_TRUE(is_board_cell(gold_sprout->zone));
    EXPECT_TRUE(board.reports.empty());
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(SpawnNoCost, TheCombatAssigneeIsListedOffTheBoardForItsSidesAttackOnly) {
    spawning_board board;
    piece* herald = board.seat("grave_herald.qpd", &board.b.silver, "ZONE_SILVER_RESERVES");
    piece* ward = board.seat("ward_herald.qpd", &board.b.silver, "ZONE_SILVER_GRAVEYARD");
    action_regular_attack* silver_attack = board.start_combat();
    action_regular_attack* gold_attack = board.g.take_pooled<action_regular_attack>();
    gold_attack->init(&board.b.gold, &board.b.gold, board.b.at("C3"), board.b.at("C3"), 3, {board.b.bastion}, {});
    auto count = [](const std::vector<piece*>& list, piece* p) { return std::count(list.begin(), list.end(), p); };

    std::vector<piece*> listed;
    run_blade_assignees_modifiers(board.g.blade_assignees_modifiers, &board.g, silver_attack, listed);
    EXPECT_EQ(1, count(listed, herald));
    EXPECT_EQ(0, count(listed, ward));
    run_blade_assignees_modifiers(board.g.blade_assignees_modifiers, &board.g, gold_attack, listed);
    EXPECT_EQ(0, count(listed, herald));
    run_shield_assignees_modifiers(board.g.shield_assignees_modifiers, &board.g, gold_attack, listed);
    EXPECT_EQ(1, count(listed, ward));
    EXPECT_EQ(0, count(listed, herald));
    run_shield_assignees_modifiers(board.g.shield_assignees_modifiers, &board.g, silver_attack, listed);
    EXPECT_EQ(0, count(listed, ward));

    // On the board the owner is an attacker like any other, not an extra.
    board.b.move(herald, "C4");
    run_blade_assignees_modifiers(board.g.blade_assignees_modifiers, &board.g, silver_attack, listed);
    EXPECT_EQ(0, count(listed, herald));
}

TEST(SpawnNoCost, TheCombatAssigneeSpawnsItsOwnerIntoTheCellsItsConditionsPass) {
    spawning_board board;
    piece* herald = board.seat("grave_herald.qpd", &board.b.silver, "ZONE_SILVER_RESERVES");
    // A2 scores for Silver as well, but Silver's creatures fill it.
    set_rules_scoring_cell(board.g, board.b.at("A2"), 0);
    for (int i = 0; i < stacking_limit_creatures; ++i)
        board.add(&board.b.silver, "Filler", "ZONE_A2")->is_creature = true;
    board.start_combat();  // a combat blade ability resolves only in a combat
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(herald->activated_abilities.at(0));
    board.play({});
    // Silver's scoring cells but the full one, in board order; not
    // optional: no pass.
    const std::vector<std::string> offers = board.offered();
    EXPECT_EQ((std::vector<std::string>{"Rise: Spawn Grave Herald to [B2] for no cost",
                                        "Rise: Spawn Grave Herald to [D2] for no cost"}),
              offers);
    if (!offers.empty()) {
        board.play({offers.front()});
        EXPECT_EQ(board.b.at("B2"), herald->zone);
    }
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(Splinter, OffersTheSameNamedReservesIntoTheVacatedCellThenThePass) {
    spawning_board board;
    piece* owner = board.seat("splinterling.qpd", &board.b.silver, "ZONE_C4");
    piece* twin = board.seat("splinterling.qpd", &board.b.silver, "ZONE_SILVER_RESERVES");
    piece* other_twin = board.seat("splinterling.qpd", &board.b.silver, "ZONE_SILVER_RESERVES");
    board.add(&board.b.silver, "Sproutling", "ZONE_SILVER_RESERVES");
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    board.b.move(owner, "B4");
    event_info_piece_disrupted moved(owner, board.b.at("C4"), board.b.at("B4"), 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &board.g, &moved);
    board.offered();  // the queued resolution goes onto the stack
    board.play({});
    const std::vector<std::string> offers = board.offered();
    ASSERT_EQ(3u, offers.size());
    EXPECT_NE(std::string::npos, offers[0].find("Spawn " + twin->display_name + " to [C4] for no cost"));
    EXPECT_NE(std::string::npos, offers[1].find("Spawn " + other_twin->display_name + " to [C4] for no cost"));
    EXPECT_EQ("Pass on Splinterling's \"may\" ability 'Splinter'", offers[2]);
    board.play({offers[1]});
    EXPECT_EQ(board.b.at("C4"), other_twin->zone);
    EXPECT_EQ(board.g.silver_reserves, twin->zone);
    board.g.undo_to_frame(frame);
    board.b.move(owner, "C4");
    EXPECT_EQ(ready, dump_state(board.g));

    // Another piece's disruption does not trigger it.
    board.b.move(board.b.scout, "B4");
    event_info_piece_disrupted scout_moved(board.b.scout, board.b.at("C4"), board.b.at("B4"), 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &board.g, &scout_moved);
    board.offered();  // the queued resolution goes onto the stack
    board.play({});
    for (const std::string& offer : board.offered()) EXPECT_EQ(std::string::npos, offer.find("Splinter")) << offer;
}

TEST(Splinter, NothingSameNamedInTheReservesOffersNothing) {
    spawning_board board;
    piece* owner = board.seat("splinterling.qpd", &board.b.silver, "ZONE_C4");
    board.add(&board.b.silver, "Sproutling", "ZONE_SILVER_RESERVES");
    board.b.move(owner, "B4");
    event_info_piece_disrupted moved(owner, board.b.at("C4"), board.b.at("B4"), 0);
    event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &board.g, &moved);
    board.offered();  // the queued resolution goes onto the stack
    board.play({});
    for (const std::string& offer : board.offered()) EXPECT_EQ(std::string::npos, offer.find("Splinter")) << offer;
    splinter* ability = static_cast<splinter*>(owner->triggered_abilities.at(0));
    EXPECT_EQ(board.b.at("C4"), ability->vacated_cell);
}

// Every creature of the game may be spawned for free: pieces of both sides
// in their reserves, graveyards and out of play, and creatures on the board.
struct WildSowerSearch : ability_piece_board {
    WildSowerSearch() : ability_piece_board("spawning/wild_sower.qpd") {
        t.add_piece(&t.silver, "Sproutling", "ZONE_SILVER_RESERVES");
        t.add_piece(&t.silver, "Sproutling", "ZONE_SILVER_GRAVEYARD");
        t.add_piece(&t.gold, "Sproutling", "ZONE_GOLD_RESERVES");
        t.add_piece(&t.gold, "Lurker", "ZONE_GOLD_OUT_OF_PLAY");
        t.add_piece(&t.gold, "Brute", "ZONE_D4");
        start("ZONE_C3", {}, true, {});
        g.search_depth = 1;
        t.silver.is_searching = true;
        g.commit_frame(nullptr);
    }
};

TEST_F(WildSowerSearch, AWarmSearchStepThroughAFreeSpawnOfEveryCreatureIsUndoneAndAllocatesNothing) {
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace spawn_no_cost_tests
