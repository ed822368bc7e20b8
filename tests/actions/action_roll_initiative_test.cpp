/*
 * Tests action_roll_initiative and action_reroll_initiative on a test_game whose random source is
 * seeded with 7. Info and initiative events are recorded as lines, and a listener copies the roll
 * event's record. game.initiative_rolls holds Silver's roll in slot 0 and Gold's in slot 1, with
 * -1 meaning no roll. Each test runs an action through execute_action and then undoes to the
 * returned frame to check that the rolls come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_reroll_initiative.h"
#include "actions/action_roll_initiative.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/test_game.h"

namespace {

struct InitiativeActionTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;
    event_recorder events;
    // What the roll's listeners read from its record during the dispatch.
    player* heard_player = nullptr;
    int heard_roll = 0;
    // Copies the player and value out of the event record while it is dispatched, so tests can
    // check them after the action returns.
    event_listener roll_reader = [this](int, game_state*, const std::string&, void* data) {
        event_info_initiative_dice_roll* info = static_cast<event_info_initiative_dice_roll*>(data);
        heard_player = info->player;
        heard_roll = info->roll;
    };

    InitiativeActionTest() {
        events.listen(game, {EVENT_ID_INFO, EVENT_ID_INITIATIVE_TIE, EVENT_ID_INITIATIVE_ONE_ROLLED_FIRST_TURN});
        game.add_event_listener(EVENT_ID_PLAYER_ROLLED_INITIATIVE, &roll_reader);
        game.commit_frame(nullptr);
        // The seed makes the roll repeatable, but the test only asserts that it lies in 1 to 6.
        game.seed_random(7);
    }

    int run(action* a) { return game.execute_action(a); }
};

TEST_F(InitiativeActionTest, RollRecordsTheValueReportsItAndUndoGivesBackNotRolled) {
    action_roll_initiative* roll = game.take_pooled<action_roll_initiative>();
    roll->init(&t.gold, &t.gold);
    EXPECT_EQ("Roll for initiative (Gold)", roll->to_string());

    int frame = run(roll);

    int value = game.initiative_rolls[1];
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 6);
    // Only the rolling player's slot changes; Silver's stays -1.
    EXPECT_EQ(-1, game.initiative_rolls[0]);
    EXPECT_EQ(&t.gold, heard_player);
    EXPECT_EQ(value, heard_roll);
    ASSERT_EQ(1u, events.lines().size());
    EXPECT_EQ("1 Gold rolled initiative " + std::to_string(value) + " 400", events.lines()[0]);

    game.undo_to_frame(frame);
    // Undo gives the slot back its -1, which marks it as not rolled.
    EXPECT_EQ(-1, game.initiative_rolls[1]);
}

TEST_F(InitiativeActionTest, InsideASearchTheRollAndTheRerollAreHeardWithoutTheirTexts) {
    t.silver.is_human = true;  // a human side's trial rolls the real die
    t.silver.is_searching = true;
    action_roll_initiative* roll = game.take_pooled<action_roll_initiative>();
    roll->init(&t.silver, &t.silver);
    run(roll);

    // The rules that listen to the roll hear it as outside a search; only
    // the report line is left out.
    EXPECT_NE(-1, game.initiative_rolls[0]);
    EXPECT_EQ(&t.silver, heard_player);
    EXPECT_EQ(game.initiative_rolls[0], heard_roll);
    // The listener still heard the roll, but no line was recorded during the search.
    EXPECT_TRUE(events.lines().empty());

    action_reroll_initiative* reroll = game.take_pooled<action_reroll_initiative>();
    // With both set to true, the reroll clears Silver's roll, and its line is recorded without the
    // reason text.
    reroll->init(&t.silver, true, EVENT_ID_INITIATIVE_TIE, "First turn tie");
    run(reroll);
    t.silver.is_searching = false;
    EXPECT_EQ(-1, game.initiative_rolls[0]);
    EXPECT_EQ(std::vector<std::string>{"403 -"}, events.lines());
}

TEST_F(InitiativeActionTest, RerollClearsBothRollsOrOnlyTheActingPlayersAndAnnouncesWhy) {
    struct row {
        player* acting;
        bool both;
        int silver_before, gold_before;
        int silver_after, gold_after;
    };
    // With both set to true each slot becomes -1; with false only the acting player's slot is
    // cleared and the other keeps its roll.
    const row rows[] = {
        {&t.silver, true, 5, 3, -1, -1},
        {&t.gold, true, 4, -1, -1, -1},  // clears a roll never made as well
        {&t.gold, false, 5, 3, 5, -1},
        {&t.silver, false, 5, 3, -1, 3},
    };
    for (const row& r : rows) {
        // Set through the journal and committed, so undo_to_frame brings back exactly these
        // values.
        game.journal_set_int(&game.initiative_rolls[0], r.silver_before);
        game.journal_set_int(&game.initiative_rolls[1], r.gold_before);
        game.commit_frame(nullptr);
        events.clear();
        action_reroll_initiative* reroll = game.take_pooled<action_reroll_initiative>();
        reroll->init(r.acting, r.both, EVENT_ID_INITIATIVE_TIE, "First turn tie");
        EXPECT_EQ("Rerolling initiative : First turn tie", reroll->to_string());

        int frame = run(reroll);

        EXPECT_EQ(r.silver_after, game.initiative_rolls[0]);
        EXPECT_EQ(r.gold_after, game.initiative_rolls[1]);
        ASSERT_EQ(1u, events.lines().size());
        EXPECT_EQ("403 Rerolling initiative : First turn tie -", events.lines()[0]);
        // Each row is undone before the next, so rows start only from their own presets.
        game.undo_to_frame(frame);
        EXPECT_EQ(r.silver_before, game.initiative_rolls[0]);
        EXPECT_EQ(r.gold_before, game.initiative_rolls[1]);
    }
}

}  // namespace
