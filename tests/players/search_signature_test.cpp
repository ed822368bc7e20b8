// The signatures of seeded decisions of the computer opponents: what each
// search chose, what it was worth, how many actions it executed (journal
// frames, the worker copies' included) and, for the playout rankings, every
// candidate's playout result and steps and the selection they made. The
// values are held as they were recorded; a change that only makes the
// searches cheaper leaves every one of them as it is.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "foundation/eval_config.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece_definitions.h"
#include "players/ai_job.h"
#include "players/alpha_beta_search.h"
#include "players/monte_carlo_playouts.h"
#include "players/player.h"
#include "support/ability_rich_board.h"
#include "support/decision_signature.h"
#include "support/saved_rules.h"
#include "support/seeded_board.h"

namespace search_signature {

enum class algorithm { alpha_beta, monte_carlo, hybrid };

// Board 0 is the ability-rich board of the shipped warbands (seed 1, at
// its rich decision); any other is the seeded board of plain pieces of that
// seed.
const int ability_rich = 0;

// What a decision came to. The playout rankings fill scores and steps
// (each candidate's summed playout results and executed actions, the
// candidate's own execution not counted) when they run without threads,
// and selection (candidate indices); the alpha-beta search, and the hybrid
// when it searched, fill choice (candidate index, -1 for none), its text
// and value. actions counts every action the decision executed, without
// threads only: workers that share a search out narrow their windows by
// what the jobs finished before found, so what they execute depends on
// their timing, while the values do not.
struct signature {
    std::vector<int> scores;
    std::vector<long> steps;
    std::vector<int> selection;
    bool searched = false;
    int choice = -1;
    std::string choice_text;
    int value = 0;
    long actions = 0;

    bool operator==(const signature& o) const {
        return scores == o.scores && steps == o.steps && selection == o.selection && searched == o.searched &&
               choice == o.choice && choice_text == o.choice_text && value == o.value && actions == o.actions;
    }
};

template <typename T>
std::string listed(const std::vector<T>& values) {
    std::string text = "{";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(values[i]);
    return text + "}";
}

void PrintTo(const signature& s, std::ostream* out) {
    *out << "scores " << listed(s.scores) << ", steps " << listed(s.steps) << ", selection " << listed(s.selection)
         << (s.searched ? ", searched" : ", not searched") << ", choice " << s.choice << " (" << s.choice_text
         << "), value " << s.value << ", actions " << s.actions;
}

struct decision_case {
    const char* name;
    algorithm kind;
    int board;
    int threads;
    // The playouts per candidate (rankings).
    int iterations;
    // The alpha-beta look-ahead (alpha-beta and hybrid).
    int phase_depth;
    int tree_depth;
    signature expected;
};

// The project's rules, evaluation values and pieces, which the benchmarks
// read from the project directory; the seeded boards' game states load them
// when they are made. What was in force before comes back at the end.
class project_files {
    saved_rules rules_;
    std::string piece_directory_ = piece_directory;
    std::map<std::string, std::string> piece_files_ = piece_file_map;

public:
    project_files() {
        rules_file_name = std::string(OSKELMOOR_SOURCE_DIR) + "/rules.conf";
        eval_file_name = std::string(OSKELMOOR_SOURCE_DIR) + "/eval.conf";
        piece_directory = std::string(OSKELMOOR_SOURCE_DIR) + "/pieces";
    }
    ~project_files() {
        piece_directory = piece_directory_;
        piece_file_map = piece_files_;
    }
    project_files(const project_files&) = delete;
    project_files& operator=(const project_files&) = delete;
};

// The board of a case, standing at its decision, the acting side searching.
class decision_position {
    project_files files_;
    std::unique_ptr<threaded_seeded_board> seeded_;
    std::unique_ptr<ability_rich_board> rich_;

public:
    game_state* game = nullptr;
    player* side = nullptr;
    std::vector<action*>* candidates = nullptr;
    std::string message;

    decision_position(int board, int threads) {
        if (board == ability_rich) {
            rich_.reset(new ability_rich_board(OSKELMOOR_SOURCE_DIR, 1));
            if (!rich_->ready || !rich_->stop_at_rich_decision()) {
                message = rich_->message;
                return;
            }
            game = rich_->game.get();
            side = rich_->acting;
            candidates = &rich_->candidates;
        } else {
            seeded_.reset(new threaded_seeded_board(board, threads));
            game = seeded_->main.game.get();
            side = &seeded_->main.acting();
            candidates = &seeded_->main.candidates;
        }
        side->is_searching = true;
    }
    ~decision_position() {
        if (side != nullptr) side->is_searching = false;
    }

    counterpart_lists* worker_actions() { return seeded_ ? seeded_->worker_actions() : nullptr; }
    // As the game loop does before a decision.
    void follow_generator() {
        if (seeded_) seeded_->follow_generator();
    }
    long frames_executed() const { return seeded_ ? seeded_->frames_executed() : game->frame_counter; }
};

// Every candidate's playouts one after another from the decision's
// generator state, as the ranking plays them without threads: the summed
// results and the actions the playouts executed, per candidate.
void score_candidates(decision_position& at, ai_job_function playouts, int iterations, signature& s) {
    game_state& game = *at.game;
    const boost::rand48 generator = game.rng;
    ai_job job;
    job.iterations = iterations;
    for (action* candidate : *at.candidates) {
        game.rng = generator;
        ++game.search_depth;
        const int mark = game.execute_action(candidate);
        const int frames_before = game.frame_counter;
        s.scores.push_back(playouts(game, *at.side, *at.side, job));
        s.steps.push_back(game.frame_counter - frames_before);
        game.undo_to_frame(mark);
        game.release_temporaries();
        --game.search_depth;
    }
    game.rng = generator;
}

signature decide(const decision_case& c, decision_position& at) {
    signature s;
    game_state& game = *at.game;
    std::vector<action*>& candidates = *at.candidates;
    at.follow_generator();
    const long frames_before = at.frames_executed();
    auto search = [&] {
        const action* chosen = search_root(game, *at.side, candidates, at.worker_actions(), search_window_low,
                                           search_window_high, c.phase_depth, c.tree_depth, s.value);
        s.choice = candidate_index(candidates, chosen);
        s.choice_text = chosen != nullptr ? chosen->to_string() : "none";
    };
    const auto count_actions = [&] {
        if (c.threads == 0) s.actions = at.frames_executed() - frames_before;
    };
    if (c.kind == algorithm::alpha_beta) {
        search();
        count_actions();
        return s;
    }

    const bool full = c.kind == algorithm::monte_carlo;
    const int saved_horizon = playout_horizon;
    playout_horizon = full ? -1 : 8;
    s.selection = selection_indices(
        candidates, monte_carlo_rank(game, *at.side, candidates, at.worker_actions(), c.iterations, full));
    if (c.kind == algorithm::hybrid && s.selection.size() != 1) {
        s.searched = true;
        search();
    }
    count_actions();
    if (c.threads == 0) score_candidates(at, full ? &random_playouts : &bounded_playouts, c.iterations, s);
    playout_horizon = saved_horizon;
    return s;
}

void check_signatures(const std::vector<decision_case>& cases) {
    for (const decision_case& c : cases) {
        decision_position at(c.board, c.threads);
        ASSERT_NE(nullptr, at.game) << c.name << ": " << at.message;
        EXPECT_EQ(c.expected, decide(c, at)) << "the decision that departed: " << c.name;
    }
}

TEST(SearchSignature, AlphaBetaDecisionsChooseAndCountAsRecorded) {
    check_signatures({
        {"alpha-beta, seeded board 1", algorithm::alpha_beta, 1, 0, 0, 2, 8,
         {{}, {}, {}, false, 0, "Gold piece 0 to C1", -189998422, 137760}},
        {"alpha-beta, seeded board 3", algorithm::alpha_beta, 3, 0, 0, 2, 8,
         {{}, {}, {}, false, 1, "Silver piece 0 to C3", -189998767, 220348}},
        {"alpha-beta, ability-rich board", algorithm::alpha_beta, ability_rich, 0, 0, 2, 8,
         {{}, {}, {}, false, 0, "Spawn Brackwater Crone (i) in [E1]", -90000239, 115345}},
        {"alpha-beta, seeded board 2, two worker threads", algorithm::alpha_beta, 2, 2, 0, 2, 8,
         {{}, {}, {}, false, 0, "Silver piece 0 to D2", 110001185, 0}},
        {"alpha-beta, seeded board 1, eight worker threads", algorithm::alpha_beta, 1, 8, 0, 2, 8,
         {{}, {}, {}, false, 0, "Gold piece 0 to C1", -189998422, 0}},
    });
}

TEST(SearchSignature, MonteCarloRankingsScoreAndSelectAsRecorded) {
    check_signatures({
        {"Monte Carlo, seeded board 2", algorithm::monte_carlo, 2, 0, 2, 0, 0,
         {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
          {6849, 6807, 6807, 6887, 6834, 6940, 6928, 6935, 6871, 6803, 6920},
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
          false, -1, "", 0, 75592}},
        {"Monte Carlo, ability-rich board", algorithm::monte_carlo, ability_rich, 0, 3, 0, 0,
         {{0, 0, 1, 0, 2, 1, 0, 1, 0, 0, 0, 1, 0},
          {310, 433, 552, 763, 688, 565, 400, 603, 344, 560, 560, 694, 989},
          {4},
          false, -1, "", 0, 7474}},
        {"Monte Carlo, seeded board 2, two worker threads", algorithm::monte_carlo, 2, 2, 2, 0, 0,
         {{}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, -1, "", 0, 0}},
        {"Monte Carlo, seeded board 2, eight worker threads", algorithm::monte_carlo, 2, 8, 2, 0, 0,
         {{}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, -1, "", 0, 0}},
    });
}

TEST(SearchSignature, HybridDecisionsSelectAndSearchAsRecorded) {
    check_signatures({
        // Nobody scores on the seeded board within eight turns: no
        // selection, so the search decides.
        {"hybrid, seeded board 1", algorithm::hybrid, 1, 0, 3, 2, 8,
         {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          {366, 386, 365, 381, 374, 377, 378, 374, 367, 365},
          {},
          true, 0, "Gold piece 0 to C1", -189998422, 141503}},
        // One candidate stands out on the ability-rich board: the hybrid
        // takes it without a search.
        {"hybrid, ability-rich board", algorithm::hybrid, ability_rich, 0, 3, 2, 8,
         {{-1, -4, 1, 0, 6, -2, -1, -1, -6, 1, 1, 2, 0},
          {310, 433, 552, 763, 688, 565, 400, 603, 344, 544, 544, 694, 989},
          {4},
          false, -1, "", 0, 7442}},
        {"hybrid, seeded board 1, two worker threads", algorithm::hybrid, 1, 2, 3, 2, 8,
         {{}, {}, {}, true, 0, "Gold piece 0 to C1", -189998422, 0}},
        {"hybrid, seeded board 1, eight worker threads", algorithm::hybrid, 1, 8, 3, 2, 8,
         {{}, {}, {}, true, 0, "Gold piece 0 to C1", -189998422, 0}},
    });
}

}  // namespace search_signature
