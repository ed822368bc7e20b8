#include "players/alpha_beta_search.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "players/player.h"
#include "turns/phase_sequence.h"
#include "support/allocation_counter.h"
#include "support/game_tree_test.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "support/zeroed_eval_tables.h"

namespace {

// A position where only the moves of the tree count: no scoring cells, no
// conquest, every zone scored 0, and a horizon far away (no move changes
// the phase). The root moves are what the current phase offers.
class AlphaBetaSearch : public game_tree_test {
protected:
    zeroed_eval_tables scores;

    void SetUp() override { t.start_action_phase(8); }

    // Makes the moves the replies offered after the parent.
    void replies(tree_move* parent, std::vector<action*> children) {
        parent->follow_ups.push_back(t.game.make_action_group(children));
    }
    // Searches the phase's moves for the searcher.
    action* root(player& searcher, int max_depth, int& value, int phase_depth = 8) {
        return search_root(t.game, searcher, t.phase_object.offered, nullptr, search_window_low, search_window_high,
                           phase_depth, max_depth, value);
    }
};

// Silver's greedy move A wins a point but lets Gold win two; after B, which
// wins nothing, Gold's best reply wins nothing either.
TEST_F(AlphaBetaSearch, FindsTheMoveThatSurvivesTheBestReply) {
    tree_move* a = move("A", t.silver, 1);
    tree_move* b = move("B", t.silver, 0);
    replies(a, {move("A1", t.gold, 2), move("A2", t.gold, 0)});
    replies(b, {move("B1", t.gold, 0), move("B2", t.gold, 0)});
    t.phase_object.offered = {a, b};

    int value = 0;
    EXPECT_EQ(root(t.silver, 2, value), b);
    EXPECT_EQ(value, 0);

    // One ply deep only the greedy point is seen.
    EXPECT_EQ(root(t.silver, 1, value), a);
    EXPECT_EQ(value, 100000000);
}

TEST_F(AlphaBetaSearch, TakesAWinAndRefusesWhenEveryMoveLoses) {
    tree_move* point = move("point", t.silver, 1);
    tree_move* win = move("win", t.silver, 0);
    win->wins_for = &t.silver;
    t.phase_object.offered = {point, win};
    int value = 0;
    EXPECT_EQ(root(t.silver, 1, value), win);
    EXPECT_EQ(value, 1000000000);

    point->wins_for = &t.gold;
    win->wins_for = &t.gold;
    EXPECT_EQ(root(t.silver, 3, value), nullptr);
    EXPECT_EQ(value, -1000000000);

    t.phase_object.offered.clear();
    EXPECT_EQ(root(t.silver, 3, value), nullptr);
    EXPECT_EQ(value, -1000000000);
}

TEST_F(AlphaBetaSearch, EqualValuesGoToTheEarliestCandidate) {
    tree_move* x = move("X", t.silver, 1);
    tree_move* y = move("Y", t.silver, 1);
    int value = 0;
    t.phase_object.offered = {x, y};
    EXPECT_EQ(root(t.silver, 2, value), x);
    t.phase_object.offered = {y, x};
    EXPECT_EQ(root(t.silver, 2, value), y);
}

// Sixteen candidates make a broad root: their children start at depth 2, so
// with a maximum of 2 every candidate's position is scored as it stands and
// the trap behind candidate 5 is not seen. With fifteen it is, and every
// other candidate is worth the point that candidate 5 wins as a second move.
TEST_F(AlphaBetaSearch, BroadRootLooksOnePlyLessDeep) {
    std::vector<action*> candidates;
    for (int i = 0; i < 16; ++i) candidates.push_back(move("C" + std::to_string(i), t.silver, i == 5 ? 1 : 0));
    replies(static_cast<tree_move*>(candidates[5]), {move("trap", t.gold, 3)});
    int value = 0;

    t.phase_object.offered = candidates;
    EXPECT_EQ(root(t.silver, 2, value), candidates[5]);
    EXPECT_EQ(value, 100000000);

    candidates.pop_back();
    t.phase_object.offered = candidates;
    EXPECT_EQ(root(t.silver, 2, value), candidates[0]);
    EXPECT_EQ(value, 100000000);
}

// Called on a position whose moves are Silver's (maximising) or Gold's
// (minimising): a child beyond the window cuts the node off at once with the
// window's bound, and the later moves are never tried.
TEST_F(AlphaBetaSearch, CutsOffFailHardAtTheWindow) {
    const struct {
        bool silver_moves;
        int points;
        int alpha, beta;
        int expected;
        bool cut;
    } cases[] = {
        {true, 5, -100, 100000000, 100000000, true},    // 5e8 >= beta: beta
        {true, -1, 0, 300000000, 0, false},             // all below alpha: alpha
        {false, 5, -100000000, 100, -100000000, true},  // Gold's -5e8 <= alpha: alpha
        {false, -2, -300000000, 0, 0, false},           // all above beta: beta
    };
    for (const auto& c : cases) {
        player& side = c.silver_moves ? t.silver : t.gold;
        tree_move* first = move("first", side, c.points);
        tree_move* second = move("second", side, c.points);
        t.phase_object.offered = {first, second};
        const std::string before = dump_state(t.game);
        const int depth_before = t.game.search_depth;

        EXPECT_EQ(alpha_beta(t.game, t.silver, t.silver, 0, 99, PHASE_ID_CONQUEST, c.alpha, c.beta, 1), c.expected);
        EXPECT_EQ(first->runs, 1);
        EXPECT_EQ(second->runs, c.cut ? 0 : 1);
        EXPECT_EQ(dump_state(t.game), before);
        EXPECT_EQ(t.game.search_depth, depth_before);
    }
}

TEST_F(AlphaBetaSearch, LeafIsEvaluatedUnclippedAtTheDepthTheHorizonOrTheEnd) {
    tree_move* never = move("never", t.silver, 1);
    t.phase_object.offered = {never};
    t.game.victory_points[0] = 4;

    // Depth reached: the evaluation, even outside the window.
    EXPECT_EQ(alpha_beta(t.game, t.silver, t.silver, 3, 99, PHASE_ID_CONQUEST, 0, 10, 3), 400000000);
    // Past the horizon: the action phase is after the initiative phase.
    EXPECT_EQ(alpha_beta(t.game, t.silver, t.silver, 0, 1, PHASE_ID_INITIATIVE, 0, 10, 3), 400000000);
    // Game over.
    t.game.winner = &t.gold;
    EXPECT_EQ(alpha_beta(t.game, t.silver, t.silver, 0, 99, PHASE_ID_CONQUEST, 0, 10, 3), -1000000000);
    EXPECT_EQ(never->runs, 0);
}

// When the acting side (Silver in its action phase) has nothing to do, the
// other side's moves are searched and the other side is the mover.
TEST_F(AlphaBetaSearch, SearchesTheOtherSideWhenTheActingSideHasNoMove) {
    t.phase_object.offered = {move("G1", t.gold, 1), move("G2", t.gold, 3)};
    EXPECT_EQ(alpha_beta(t.game, t.silver, t.silver, 0, 99, PHASE_ID_CONQUEST, search_window_low,
                         search_window_high, 1),
              -300000000);
}

// A deeper tree with follow-up decisions, triggered groups and a move with a
// further step: after the search the game is exactly as before and the
// depth is back; later runs give the same answer, and once warm a run
// allocates nothing.
TEST_F(AlphaBetaSearch, LeavesTheGameExactlyAsItFoundIt) {
    tree_move* a = move("A", t.silver, 1);
    tree_move* b = move("B", t.silver, 0);
    tree_move* a1 = move("A1", t.gold, 2);
    tree_move* a2 = move("A2", t.gold, 0);
    tree_move* trigger = move("T", t.gold, 1);
    a->triggers.push_back(t.game.make_action_group({trigger}));
    replies(a, {a1, a2});
    replies(b, {move("B1", t.gold, 0), move("B2", t.gold, 0)});
    a1->steps_left = 1;
    t.phase_object.offered = {a, b};
    t.game.victory_points[1] = 1;

    const std::string before = dump_state(t.game);
    const std::size_t frames = t.game.frames.size();
    int value = 0;
    action* first = root(t.silver, 6, value);
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_EQ(t.game.frames.size(), frames);
    EXPECT_EQ(t.game.search_depth, 0);
    EXPECT_GT(a->runs + b->runs + a1->runs + trigger->runs, 4);

    // Warm: the pools and the journal's record lists have grown to what the
    // search needs (the frames trade their record lists, so that takes a
    // few rounds).
    int again = 0;
    for (int round = 0; round < 3; ++round) EXPECT_EQ(root(t.silver, 6, again), first);
    const bool counting = allocation_counting_available();
    if (counting) start_counting_allocations();
    action* second = root(t.silver, 6, again);
    if (counting) {
        EXPECT_EQ(stop_counting_allocations(), 0);
    }
    EXPECT_EQ(second, first);
    EXPECT_EQ(again, value);
}

// The game loop builds the decision's actions before it asks; a build that
// changed the game (here: it took a spent entry off the resolution stack)
// stays in force through the whole search.
TEST_F(AlphaBetaSearch, KeepsWhatBuildingTheDecisionRecorded) {
    action_group_list* spent = t.game.take_group_list();
    spent->push_back(t.game.make_action_group({}));
    t.game.resolution_stack.push_back(spent);
    t.phase_object.offered = {move("A", t.silver, 0), move("B", t.silver, 1)};
    t.game.build_legal_actions();
    ASSERT_TRUE(t.game.resolution_stack.empty());
    ASSERT_EQ(t.game.legal_actions.size(), 2u);

    const std::string built = dump_state(t.game);
    std::vector<action*> candidates = t.game.legal_actions;
    int value = 0;
    EXPECT_EQ(search_root(t.game, t.silver, candidates, nullptr, search_window_low, search_window_high, 8, 3, value),
              candidates[1]);
    EXPECT_EQ(dump_state(t.game), built);
    EXPECT_TRUE(t.game.resolution_stack.empty());
}

// After X nobody can act: building the node's actions only takes X's spent
// entry off the stack. The node is scored as it stands, and that build is
// taken back with it, so Y and the game after the search see none of it.
TEST_F(AlphaBetaSearch, NodeWhereNobodyCanActIsScoredAndItsBuildTakenBack) {
    tree_move* x = move("X", t.silver, 1);
    x->follow_ups.push_back(t.game.make_action_group({}));
    tree_move* y = move("Y", t.silver, 0);
    std::vector<action*> candidates = {x, y};
    const std::string before = dump_state(t.game);

    int value = 0;
    EXPECT_EQ(search_root(t.game, t.silver, candidates, nullptr, search_window_low, search_window_high, 8, 4, value),
              x);
    EXPECT_EQ(value, 100000000);
    EXPECT_EQ(dump_state(t.game), before);
    EXPECT_TRUE(t.game.changes.empty());
}

// The horizon resolved once answers as the game's own check does, for every
// horizon turn and phase id around the game's position, on the full turn
// and on a sequence that lacks some ids (a missing id stands for the next
// one in it, and an id past the last stands for none).
TEST(SearchHorizon, AnswersAsTheGameDoesEverywhere) {
    test_game t;
    game_state& g = t.game;
    g.turn = 3;
    std::vector<int> ids = {PHASE_ID_INITIATIVE, PHASE_ID_ACTION1_P1, PHASE_ID_CONQUEST};
    std::vector<std::string> names = {"Initiative", "Action", "Conquest"};
    std::vector<phase*> phases(3, &t.phase_object);
    phase_sequence short_turn(ids, names, phases);
    phase_sequence* full_turn = g.phases;
    for (phase_sequence* sequence : {full_turn, &short_turn}) {
        g.phases = sequence;
        for (int current = 0; current < static_cast<int>(sequence->phases.size()); ++current) {
            sequence->current = current;
            for (int turn = 2; turn <= 4; ++turn) {
                for (int id = PHASE_ID_INITIATIVE - 1; id <= PHASE_ID_CONQUEST + 1; ++id) {
                    EXPECT_EQ(g.is_past_horizon(turn, id), search_horizon(g, turn, id).past(g))
                        << "current " << current << " turn " << turn << " phase " << id;
                }
            }
        }
    }
    g.phases = full_turn;
}

}  // namespace
