#include <gtest/gtest.h>

#include <string>

#include "actions/action_start_game.h"
#include "actions/action_undo_previous_action.h"
#include "foundation/count_limits.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/log_capture.h"
#include "support/piece_file_game.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_game.h"

namespace {

struct ExecutionTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;

    // Pushes one stack entry holding the groups, as committed state.
    void push_entry(std::initializer_list<action_group*> groups) {
        action_group_list* entry = game.take_group_list();
        entry->assign(groups.begin(), groups.end());
        game.journal_push_stack(&game.resolution_stack, entry);
        game.commit_frame(nullptr);
    }

    // The actions of the stack entry at the depth from the top, group by
    // group, by label: "[a|b][c]".
    std::string entry_text(size_t from_top) {
        const action_group_list* entry = game.resolution_stack[game.resolution_stack.size() - 1 - from_top];
        std::string text;
        for (const action_group* group : *entry) {
            text += "[";
            for (size_t i = 0; i < group->size(); ++i) text += (i ? "|" : "") + (*group)[i]->to_string();
            text += "]";
        }
        return text;
    }
};

TEST_F(ExecutionTest, FollowUpWorkIsStackedTriggersFirstThenOutThenTheActionThenTheRest) {
    scripted_action parent("parent", &t.silver);
    scripted_action a("a", &t.silver), b("b", &t.silver), x1("x1", &t.silver), x2("x2", &t.silver),
        y("y", &t.gold);
    action_group group_a{&a}, group_b{&b}, choices{&x1, &x2}, triggered{&y};
    a.parent = &parent;
    a.steps_left = 1;
    a.follow_ups = {&choices};
    a.triggers = {&triggered};
    push_entry({&group_a, &group_b});
    const std::string before = dump_state(game);
    const int last_frame = game.frame_counter;

    int frame = game.execute_action(&a);

    EXPECT_EQ(last_frame + 1, frame);
    EXPECT_TRUE(game.changes.empty());
    EXPECT_TRUE(game.triggered_queue.empty());
    ASSERT_EQ(4u, game.resolution_stack.size());
    EXPECT_EQ("[y]", entry_text(0));
    EXPECT_EQ("[x1|x2]", entry_text(1));
    EXPECT_EQ("[a]", entry_text(2));
    EXPECT_EQ("[b]", entry_text(3));
    ASSERT_EQ(1u, parent.heard.size());
    EXPECT_EQ(&a, parent.heard[0].child);
    EXPECT_TRUE(parent.heard[0].more);

    // The whole execution is one frame: undoing it restores the stack.
    game.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(game));
    EXPECT_EQ(0, a.executed);
    EXPECT_EQ(1, a.steps_left);

    // Played out: the trigger, then the choice, then the action's next step
    // (alone), then what was pending beside it.
    parent.heard.clear();
    game.execute_action(&a);
    for (action* next : {static_cast<action*>(&y), static_cast<action*>(&x2)}) {
        game.build_legal_actions();
        ASSERT_EQ(next, game.legal_actions.back());
        game.execute_action(next);
    }
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(&a, game.legal_actions[0]);
    game.execute_action(&a);
    EXPECT_EQ(2, a.executed);
    ASSERT_EQ(2u, parent.heard.size());
    EXPECT_FALSE(parent.heard[1].more);
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(&b, game.legal_actions[0]);
    game.execute_action(&b);
    EXPECT_TRUE(game.resolution_stack.empty());
}

TEST_F(ExecutionTest, PickingEachGroupOfAnEntryRemovesOnlyThatGroupAndTheLastPopsIt) {
    scripted_action a("a", &t.silver), b("b", &t.silver), c("c", &t.silver);
    action_group first{&a, &b}, second{&c};
    push_entry({&first, &second});

    game.execute_action(&c);
    ASSERT_EQ(1u, game.resolution_stack.size());
    EXPECT_EQ("[a|b]", entry_text(0));
    game.execute_action(&b);
    EXPECT_TRUE(game.resolution_stack.empty());
}

TEST_F(ExecutionTest, AnActionOfferedOutsideTheStackLeavesItAndClosesOneFrame) {
    scripted_action pending("pending", &t.silver), phase_move("move", &t.silver);
    action_group group{&pending};
    push_entry({&group});
    const int frames = static_cast<int>(game.frames.size());

    game.execute_action(&phase_move);

    EXPECT_EQ(frames + 1, static_cast<int>(game.frames.size()));
    ASSERT_EQ(1u, game.resolution_stack.size());
    EXPECT_EQ("[pending]", entry_text(0));
}

TEST_F(ExecutionTest, OnlyTheMainGameLogsTheActionAndOnlyOutsideASearch) {
    struct case_row {
        bool primary;
        bool searching;
        const char* expected;
    } rows[] = {
        {true, false, "Silver is executing \"Start game\"\n"},
        {false, false, ""},
        {true, true, ""},
    };
    for (const case_row& row : rows) {
        test_game fresh;
        fresh.game.is_primary = row.primary;
        fresh.gold.is_searching = row.searching;
        action_start_game* start = fresh.game.take_pooled<action_start_game>();
        start->init(&fresh.silver);
        log_capture log;
        fresh.game.execute_action(start);
        EXPECT_EQ(row.expected, log.text()) << row.primary << row.searching;
        EXPECT_TRUE(fresh.game.start_game_done);
    }
}

TEST_F(ExecutionTest, AHumanActionOtherThanTheUndoClearsTheUndoOfferAndSetsAMark) {
    t.gold.is_human = false;
    scripted_action human("human", &t.silver), computer("computer", &t.gold);
    action_undo_previous_action undo(&t.silver);

    game.offer_undo = true;
    game.execute_action(&computer);
    EXPECT_TRUE(game.offer_undo);
    EXPECT_TRUE(game.undo_marks.empty());
    game.execute_action(&undo);
    EXPECT_TRUE(game.offer_undo);
    EXPECT_TRUE(game.undo_marks.empty());
    int frame = game.execute_action(&human);
    EXPECT_FALSE(game.offer_undo);
    ASSERT_EQ(1u, game.undo_marks.size());
    EXPECT_EQ(frame, game.undo_marks.back());
}

// Each executed action counts for its turn, through the journal; a human's
// undo takes steps back with their count and is no step itself. The step
// past the turn's limit sets the draw flag, and undo takes both back.
TEST_F(ExecutionTest, EveryStepButTheUndoCountsForItsTurnAndUndoTakesTheCountBack) {
    t.gold.is_human = false;
    scripted_action human("human", &t.silver), computer("computer", &t.gold), last("last", &t.gold);
    action_undo_previous_action undo(&t.silver);
    ASSERT_EQ(0, game.turn_steps);

    const frame_number first = game.execute_action(&computer);
    game.execute_action(&human);
    EXPECT_EQ(2, game.turn_steps);
    game.execute_action(&undo);
    EXPECT_EQ(1, game.turn_steps);
    game.undo_to_frame(first);
    EXPECT_EQ(0, game.turn_steps);

    game.turn_steps = most_steps_in_one_turn;
    const frame_number over = game.execute_action(&last);
    EXPECT_TRUE(game.draw);
    EXPECT_TRUE(game.is_game_over());
    game.undo_to_frame(over);
    EXPECT_FALSE(game.draw);
    EXPECT_EQ(most_steps_in_one_turn, game.turn_steps);
}

TEST_F(ExecutionTest, StartGameMarksTheGameStartedAndItsUndoOffersItAgain) {
    game.commit_frame(nullptr);
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    action* start = game.legal_actions[0];
    EXPECT_EQ("Start game", start->to_string());
    int frame = game.execute_action(start);
    EXPECT_TRUE(game.start_game_done);

    game.undo_to_frame(frame);
    EXPECT_FALSE(game.start_game_done);
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(action_start_game::class_type_id, game.legal_actions[0]->type_id);
}

// A piece a person could write: whenever any creature enters a cell, the
// Restless moves to a cell beside it, and so enters a cell. Each move sets
// off the next, so the turn never ends; once a turn has taken 5,000 steps
// the game ends in a draw, as a game that runs past its last turn does,
// where once it ran until the memory was gone. The computers' searches end
// the same way.
TEST(TurnStepBound, AChainOfAbilitiesThatNeverEndsTheTurnEndsTheGameInADraw) {
    const std::string restless =
        "<triggered_abilities><triggered_ability><type>ABILITY_TYPE_MOVE_SINGLE_TRIGGERED</type>"
        "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ABILITY_OWNER</id></condition></piece_conditions>"
        "<dest_zone_conditions><condition><id>CONDITION_TYPE_ZONE_IS_ADJACENT_TO_TARGET</id></condition>"
        "</dest_zone_conditions><trigger_id>EVENT_ID_PIECE_ENTERED_CELL</trigger_id><trigger_conditions><condition>"
        "<id>CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH</id><piece_conditions><condition>"
        "<id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions></condition></trigger_conditions>"
        "<desc>Wander</desc><is_may_ability>false</is_may_ability>"
        "<desc_long>Whenever a creature enters a cell, this one moves to a cell beside it.</desc_long>"
        "<ability_category_type>ABILITY_TYPE_LEAP</ability_category_type>"
        "</triggered_ability></triggered_abilities>";
    std::string log;
    const program_result r = play_small_pieces_game({{"Restless", restless}}, log);
    ASSERT_EQ(0, r.exit_code) << output_tail(r);
    EXPECT_NE(std::string::npos, log.find("The game has ended due to an infinite loop, the game is a draw"));
    EXPECT_NE(std::string::npos, log.find("No winner; Final score: "));
    EXPECT_EQ(std::string::npos, log.find("Starting turn 3"));
    EXPECT_NE(std::string::npos, log.find("'Wander': Move Restless"));
}

}  // namespace
