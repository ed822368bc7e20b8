// The searches of the computer players on a board of the shipped pieces in
// their middle game, with abilities of every kind in play and effects in
// force: a warm alpha-beta decision and warm playouts allocate nothing, and
// each leaves the game exactly as it found it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/alpha_beta_search.h"
#include "players/monte_carlo_playouts.h"
#include "players/player.h"
#include "support/ability_rich_board.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

class AbilityRichSearch : public ::testing::Test {
protected:
    ability_rich_board board{OSKELMOOR_SOURCE_DIR};
    int saved_horizon = playout_horizon;

    void SetUp() override
    {
        ASSERT_TRUE(board.ready) << board.message;
        ASSERT_TRUE(board.stop_at_rich_decision()) << board.message;
        board.acting->is_searching = true;
    }
    void TearDown() override
    {
        if (board.acting != nullptr)
            board.acting->is_searching = false;
        playout_horizon = saved_horizon;
    }
};

TEST_F(AbilityRichSearch, TheBoardHasAbilitiesOfEveryKindInPlayAndEffectsInForce)
{
    const ability_census census = take_census(*board.game);
    EXPECT_TRUE(census.rich()) << ability_rich_silver_warband << " against " << ability_rich_gold_warband
                               << " at turn " << board.game->turn << ": " << census.pieces_in_play
                               << " pieces in play, " << census.with_triggered << " with triggered, "
                               << census.with_activated << " with activated, " << census.with_static
                               << " with static abilities, " << census.lasting_effects << " lasting effects";
    EXPECT_GE(board.game->turn, 3);
    EXPECT_GE(board.candidates.size(), 3u);
}

// A decision at a small depth (one phase, four moves): the same answer
// every time from the same generator state, the state and the generator as
// they were, and once warm (the pools and the lists they trade grown to
// what the decision needs) nothing allocated.
TEST_F(AbilityRichSearch, AWarmAlphaBetaDecisionAllocatesNothingAndUndoesExactly)
{
    game_state& game = *board.game;
    player& searcher = *board.acting;
    const std::string before = dump_state(game);
    const boost::rand48 generator = game.rng;
    const std::size_t frames = game.frames.size();
    const int depth = game.search_depth;
    auto decide = [&](int& value) {
        return search_root(game, searcher, board.candidates, nullptr, search_window_low, search_window_high, 1, 4,
                           value);
    };
    int value = 0;
    action* first = decide(value);
    EXPECT_EQ(before, dump_state(game));
    EXPECT_TRUE(generator == game.rng);
    EXPECT_EQ(frames, game.frames.size());
    EXPECT_EQ(depth, game.search_depth);

    int again = 0;
    for (int warm = 0; warm < 20; ++warm)
        EXPECT_EQ(first, decide(again));
    if (allocation_counting_available()) {
        EXPECT_EQ(0, allocations_of(1, [&] { decide(again); }));
    }
    EXPECT_EQ(value, again);
    EXPECT_EQ(before, dump_state(game));
}

// Playouts after the first candidate, full ones to the end of the game and
// bounded ones of eight turns: each leaves the game as the candidate left
// it, and once warm allocates nothing; undoing the candidate brings the
// board back. The pooled frames hand their record lists on from frame to
// frame, so a playout retraced takes a few hundred rounds before every
// list it passes through has the room it needs.
TEST_F(AbilityRichSearch, WarmPlayoutsAllocateNothingAndUndoExactly)
{
    game_state& game = *board.game;
    player& side = *board.acting;
    const std::string before = dump_state(game);
    const int mark = game.execute_action(board.candidates[0]);
    const std::string after_candidate = dump_state(game);

    struct {
        const char* name;
        ai_job_function playouts;
        int horizon;
    } const kinds[] = {{"random", &random_playouts, -1}, {"bounded", &bounded_playouts, 8}};
    for (const auto& kind : kinds) {
        playout_horizon = kind.horizon;
        ai_job job;
        job.iterations = 1;
        // Each playout from the same generator state, so that the warm
        // ones retrace the path the first one took.
        const boost::rand48 generator = game.rng;
        auto step = [&] {
            game.rng = generator;
            kind.playouts(game, side, side, job);
        };
        for (int warm = 0; warm < 200; ++warm) {
            step();
            ASSERT_EQ(after_candidate, dump_state(game)) << kind.name << " playout " << warm;
        }
        if (allocation_counting_available()) {
            EXPECT_EQ(0, allocations_of(2, step)) << kind.name;
        }
        EXPECT_EQ(after_candidate, dump_state(game)) << kind.name;
    }
    game.undo_to_frame(mark);
    EXPECT_EQ(before, dump_state(game));
}

// Every pooled action and effect the game has made: spare or filed under
// some depth.
std::size_t pooled_objects(const game_state& game)
{
    std::size_t count = 0;
    for (const std::vector<action*>& spare : game.free_objects)
        count += spare.size();
    for (const std::vector<action*>* filed : game.depth_objects)
        count += filed->size();
    return count;
}

// A playout step gives back the actions it offered but did not execute as
// soon as it has executed its pick, so the next steps reuse them: a whole
// playout to the end of the game makes about two objects per step (the
// executed actions and what they made, held until the playout is taken
// back), where keeping every step's offer to the end makes about seven on
// this board. It still plays the same game and takes it back exactly.
TEST_F(AbilityRichSearch, APlayoutStepGivesBackWhatItOfferedButDidNotExecute)
{
    game_state& game = *board.game;
    player& side = *board.acting;
    const int mark = game.execute_action(board.candidates[0]);
    const std::string after_candidate = dump_state(game);
    playout_horizon = -1;
    ai_job job;
    job.iterations = 1;

    const std::size_t objects_before = pooled_objects(game);
    const int frames_before = game.frame_counter;
    const boost::rand48 generator = game.rng;
    random_playouts(game, side, side, job);
    const int steps = game.frame_counter - frames_before;
    const std::size_t made = pooled_objects(game) - objects_before;
    EXPECT_GT(steps, 100);
    EXPECT_LE(made, 3 * static_cast<std::size_t>(steps)) << steps << " steps";
    EXPECT_EQ(after_candidate, dump_state(game));

    // The same playout again reuses what the first made.
    game.rng = generator;
    random_playouts(game, side, side, job);
    EXPECT_EQ(steps, game.frame_counter - frames_before - steps);
    EXPECT_EQ(objects_before + made, pooled_objects(game));
    EXPECT_EQ(after_candidate, dump_state(game));
    game.undo_to_frame(mark);
}

// Every record the game has made: the spare ones, the committed ones and
// the open ones.
std::size_t made_records(const game_state& game)
{
    std::size_t count = game.committed_changes.size() + game.changes.size();
    for (const std::vector<state_change*>& spare : game.free_state_changes)
        count += spare.size();
    for (const std::vector<state_change*>& spare : game.free_hook_records)
        count += spare.size();
    return count;
}

// With the victory points to win out of reach a playout runs to the last
// turn, thousands of steps, and is taken back exactly. Its journal keeps,
// of the values it writes again and again, only the oldest record of each,
// and not the entries it pushed and popped again: the records it makes are
// a fraction of the eight or so each step records.
TEST_F(AbilityRichSearch, AnEndlessPlayoutKeepsAFractionOfItsRecordsAndIsTakenBackExactly)
{
    game_state& game = *board.game;
    player& side = *board.acting;
    victory_needed_to_win = 1000000;  // put back when the board ends
    const int mark = game.execute_action(board.candidates[0]);
    const std::string after_candidate = dump_state(game);
    playout_horizon = -1;
    ai_job job;
    job.iterations = 1;

    const std::size_t records_before = made_records(game);
    const int frames_before = game.frame_counter;
    const boost::rand48 generator = game.rng;
    random_playouts(game, side, side, job);
    const int steps = game.frame_counter - frames_before;
    EXPECT_GT(steps, 2000);
    EXPECT_LE(made_records(game) - records_before, 4 * static_cast<std::size_t>(steps)) << steps << " steps";
    EXPECT_EQ(after_candidate, dump_state(game));

    // The same playout again, with what the first one made.
    game.rng = generator;
    random_playouts(game, side, side, job);
    EXPECT_EQ(2 * steps, game.frame_counter - frames_before);
    EXPECT_EQ(after_candidate, dump_state(game));
    game.undo_to_frame(mark);
}

} // namespace
