#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "actions/action_undo_previous_action.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_game.h"

namespace {

// A main game state and two worker copies that execute the same actions.
struct UndoTest : ::testing::Test {
    test_game main_game;
    test_game copy1;
    test_game copy2;
    test_game* all[3] = {&main_game, &copy1, &copy2};
    std::deque<scripted_action> made;
    std::string undo_text;
    event_listener undo_listener = [this](int, game_state*, const std::string& text, void*) { undo_text = text; };

    UndoTest() {
        main_game.game.worker_copies = {&copy1.game, &copy2.game};
        for (test_game* t : all) {
            t->gold.is_human = false;
            t->game.add_event_listener(206, &undo_listener);
            t->game.commit_frame(nullptr);
        }
    }

    // Executes, in every game state, an action of the side that leaves its
    // mark in ability_values under the key.
    void play(bool silver, int key) {
        for (test_game* t : all) {
            made.emplace_back("move " + std::to_string(key), silver ? &t->silver : &t->gold);
            made.back().value_key = key;
            t->game.execute_action(&made.back());
        }
    }

    // Records made while the legal actions were built and not yet committed.
    void open_changes() {
        for (test_game* t : all) t->game.journal_set_bool(&t->game.turn_scored, true);
    }

    void undo() {
        action_undo_previous_action undo_action(&main_game.silver);
        EXPECT_EQ("Undo previous action", undo_action.to_string());
        main_game.game.execute_action(&undo_action);
    }
};

TEST_F(UndoTest, TakesBackTheLastHumanActionAndWhatFollowedInTheMainGameAndEveryCopy) {
    play(true, 1);
    play(false, 2);
    const std::string before_second = dump_state(main_game.game);
    const std::string copy_before_second = dump_state(copy1.game);
    play(true, 3);
    play(false, 4);
    open_changes();

    undo();

    EXPECT_EQ(before_second, dump_state(main_game.game));
    EXPECT_EQ(copy_before_second, dump_state(copy1.game));
    for (test_game* t : {&copy1, &copy2}) EXPECT_EQ(dump_state_by_value(main_game.game), dump_state_by_value(t->game));
    EXPECT_FALSE(main_game.game.turn_scored) << "records still open are taken back too";
    EXPECT_TRUE(main_game.game.offer_undo);
    EXPECT_EQ("Undid previous action", undo_text);

    // A second undo goes back past the computer's move to before the first
    // human move.
    undo();
    for (test_game* t : all) EXPECT_TRUE(t->game.ability_values.empty());
    EXPECT_TRUE(main_game.game.undo_marks.empty());
}

}  // namespace
