// The Monte Carlo playouts of the computer opponents: random games played on
// from a position through the journal and taken back, and the ranking of a
// decision's candidates by them.

#include "players/monte_carlo_playouts.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <boost/random/linear_congruential.hpp>

#include "actions/action.h"
#include "foundation/dice.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_player.h"
#include "players/ai_thread_pool.h"
#include "players/candidate_jobs.h"
#include "players/player.h"
#include "players/playout_generator.h"
#include "players/search_actions.h"

int playout_horizon = 8;

namespace {

const int largest_playout_base = 2147483647;
// How many playout jobs a decision queues per worker thread, at most.
const int playout_jobs_per_worker = 8;

// The ranking's scores by candidate, kept from decision to decision so that
// a warm decision allocates nothing for them; the main thread alone uses
// them.
std::vector<long long>& rank_scores() {
    static std::vector<long long> scores;
    return scores;
}

}  // namespace

namespace {

// One random step of a playout: the acting side's actions (the other
// side's when the acting side has none), one of them picked by the
// generator and executed. Answers the frame the action closed, or -1 when
// nobody can act, which ends the playout. The offered actions that were
// not picked go back to their pools at once, so that a long playout keeps
// only what its steps executed and made, not every step's whole offer:
// those the build made, and the alternatives an ability offered in the
// previous step's execution (from executed_from on among the current
// depth's objects), which the step then offered. executed_from is moved on
// to where this step's execution filed its objects.
// What the build recorded joins the picked action's frame: a playout is
// taken back whole, never one step of it, so no undo can part the two.
frame_number playout_step(game_state& game, playout_generator& generator, std::size_t& executed_from) {
    const game_state::temporaries_mark before_build = game.mark_temporaries();
    const std::vector<action*>& offered = build_playout_actions(game);
    if (offered.empty()) return -1;
    const game_state::temporaries_mark after_build = game.mark_temporaries();
    const int index = generator.pick(static_cast<int>(offered.size()));
    action* picked = offered[static_cast<std::size_t>(index)];
    const frame_number frame = game.execute_action(picked);
    const std::size_t filed_by_execution = game.mark_temporaries().objects - after_build.objects;
    game.release_unexecuted_offer(before_build, after_build, picked);
    game.release_unpicked_alternatives(executed_from, before_build.objects, picked);
    executed_from = game.mark_temporaries().objects - filed_by_execution;
    return frame;
}

// How many steps a playout plays before its journal is first compacted,
// and between two compactions after that: a playout that ends within a few
// turns (a bounded one, or one a win ends) keeps its few thousand records
// as they are, and one played on to the last turn keeps little more than
// one record per value it wrote, each compaction reading thousands of new
// records.
const int steps_before_compacting = 512;
const int steps_between_compactions = 256;

// After every so many steps of a long playout, whose journal is taken back
// whole, lets go of the records its undo does not need.
void compact_playout_journal(game_state& game, frame_number first_mark, int steps) {
    if (first_mark >= 0 && steps >= steps_before_compacting && steps % steps_between_compactions == 0) {
        game.compact_path_journal(first_mark);
    }
}

// Takes a whole playout back: what its last build left open, then every
// frame from its first.
void take_back_playout(game_state& game, frame_number first_mark) {
    if (!game.changes.empty()) game.undo_open_changes();
    if (first_mark >= 0) game.undo_to_frame(first_mark);
}

}  // namespace

namespace {

// The base of a call's playouts: one draw of the game's generator.
std::uint32_t playout_base(game_state& game) {
    return static_cast<std::uint32_t>(random_int(game.rng, largest_playout_base));
}

}  // namespace

int random_playouts(game_state& game, player& p, player&, ai_job& job) {
    const std::uint32_t base = playout_base(game);
    playout_generator generator;
    job.score = 0;
    if (job.iterations < 1) return 0;
    int wins = 0;
    for (int playout = 0; playout < job.iterations; ++playout) {
        generator.start_playout(game, base, add_clamped(job.first_playout, playout));
        ++game.search_depth;
        frame_number first_mark = -1;
        int steps = 0;
        std::size_t executed_from = game.mark_temporaries().objects;
        // A rule that never lets a turn end cannot hold a playout: the game
        // is over, a draw, once a turn has taken too many steps; and a turn
        // that looks like such a one is not followed that far, the playout
        // is scored where it stands (a win only if the game is won).
        while (!game.is_game_over() && !game.turn_beyond_search()) {
            const frame_number mark = playout_step(game, generator, executed_from);
            if (mark < 0) break;
            if (first_mark < 0) first_mark = mark;
            compact_playout_journal(game, first_mark, ++steps);
        }
        const player* winner = game.get_winner();
        take_back_playout(game, first_mark);
        game.release_temporaries();
        --game.search_depth;
        if (winner == &p) ++wins;
    }
    job.score = wins;
    return wins;
}

int bounded_playouts(game_state& game, player& p, player&, ai_job& job) {
    const std::uint32_t base = playout_base(game);
    playout_generator generator;
    const int end_turn = add_clamped(game.turn, playout_horizon);
    const int silver_before = game.victory_points[0];
    const int gold_before = game.victory_points[1];
    job.score = 0;
    if (job.iterations < 1) return 0;
    // Victory-point gains follow the rules file's amounts, which may sit at
    // the int limits: summed wide, the score clamped.
    long long score = 0;
    for (int playout = 0; playout < job.iterations; ++playout) {
        generator.start_playout(game, base, add_clamped(job.first_playout, playout));
        ++game.search_depth;
        frame_number first_mark = -1;
        int steps = 0;
        std::size_t executed_from = game.mark_temporaries().objects;
        // Scored by its gains so far when it ends at the horizon, at the end
        // of the game, or in a turn that looks as if it never ends.
        while (game.turn < end_turn && !game.is_game_over() && !game.turn_beyond_search()) {
            const frame_number mark = playout_step(game, generator, executed_from);
            if (mark < 0) break;
            if (first_mark < 0) first_mark = mark;
            compact_playout_journal(game, first_mark, ++steps);
        }
        const long long silver_gain = static_cast<long long>(game.victory_points[0]) - silver_before;
        const long long gold_gain = static_cast<long long>(game.victory_points[1]) - gold_before;
        score += &p == game.silver_player ? silver_gain - gold_gain : gold_gain - silver_gain;
        take_back_playout(game, first_mark);
        game.release_temporaries();
        --game.search_depth;
    }
    job.score = score;
    return clamp_to_int(score);
}

std::vector<action*> monte_carlo_rank(game_state& game, player& p, std::vector<action*>& candidates,
                                      counterpart_lists* worker_actions, int iterations, bool full_playouts) {
    const ai_job_function playouts =
        !full_playouts && playout_horizon != -1 ? &bounded_playouts : &random_playouts;

    // What the game recorded while it built this decision's actions belongs
    // to the game: closed into a frame of its own (the game loop has done so
    // already; a caller that built the actions itself may not have), it is
    // kept when the candidates' frames are undone.
    game.close_open_changes();

    // Scores by candidate index, summed wide and clamped at the end.
    std::vector<long long>& scores = rank_scores();
    scores.assign(candidates.size(), 0);
    if (worker_actions != nullptr && !game.worker_copies.empty() && ai_threads_serve(game)) {
        // Each candidate's playouts are shared out in parts, enough for
        // several jobs per worker, so that no worker waits long for the
        // last ones. A playout is the same in whichever part it is played,
        // and the parts' scores are summed by candidate index: the
        // selection depends neither on the parts nor on the order the
        // workers finish them.
        const int candidate_count = static_cast<int>(candidates.size());
        const int wanted_jobs = playout_jobs_per_worker * static_cast<int>(ai_pool.threads.size());
        int parts = candidate_count > 0 ? (wanted_jobs + candidate_count - 1) / candidate_count : 1;
        if (parts > iterations) parts = iterations;
        if (parts < 1) parts = 1;
        run_candidate_jobs(
            game, p, worker_actions, playouts,
            [&](auto&& take) {
                for (int part = 0; part < parts; ++part) {
                    // Part k plays the playouts from k * iterations / parts on.
                    const int first = static_cast<int>(static_cast<long long>(iterations) * part / parts);
                    const int next = static_cast<int>(static_cast<long long>(iterations) * (part + 1) / parts);
                    for (int i = 0; i < candidate_count; ++i) {
                        ai_job& job = take(i);
                        job.result = 0;
                        job.first_playout = first;
                        job.iterations = next - first;
                    }
                }
            },
            [&](const ai_job& job) { scores[static_cast<std::size_t>(job.index)] += job.score; });
    } else {
        // Every candidate is played out from the decision's generator state,
        // as a worker's job is, and the game gets that state back at the
        // end: the scores do not depend on how the candidates are shared
        // out, nor on the order they are scored in.
        const boost::rand48 generator = game.rng;
        ai_job job;
        job.iterations = iterations;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            game.rng = generator;
            ++game.search_depth;
            const frame_number mark = game.execute_action(candidates[i]);
            playouts(game, p, p, job);
            scores[i] = job.score;
            game.undo_to_frame(mark);
            game.release_temporaries();
            --game.search_depth;
        }
        game.rng = generator;
    }

    std::vector<action*> selection;
    if (scores.empty()) return selection;
    double best = static_cast<double>(clamp_to_int(scores[0]));
    for (long long s : scores) {
        if (static_cast<double>(clamp_to_int(s)) > best) best = static_cast<double>(clamp_to_int(s));
    }
    if (best <= 0.0) return selection;
    const ai_player* computer = dynamic_cast<const ai_player*>(&p);
    const double tolerance = computer != nullptr ? computer->candidate_tolerance : 0.0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (std::fabs(best - static_cast<double>(clamp_to_int(scores[i]))) / best <= tolerance) {
            selection.push_back(candidates[i]);
        }
    }
    return selection;
}
