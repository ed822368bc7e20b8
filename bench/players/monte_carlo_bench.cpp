// Speed of the Monte Carlo playouts (playouts and steps per second, heap
// allocations per warm step) and the time of one decision with 0, 1, 2, 4
// and 8 worker threads on the same seeded board, for the Monte Carlo
// player, the hybrid player and the alpha-beta (minimax) player, so that the
// speed-up per thread can be read.
//
// Each states its signature in its label, which a faster engine must leave
// as it was: a playout benchmark the steps and the summed results of its
// warm-up playouts (made from a fixed position and generator state, unlike
// the measured ones, whose number depends on the time); a decision
// benchmark what one decision chose (the Monte Carlo selection's candidate
// indices; the hybrid's selection, whether the alpha-beta search ran and
// what it chose; the alpha-beta choice and value) and the actions it
// executed on the main game and the worker copies (with worker threads a
// search's actions vary a little from run to run, as its jobs narrow their
// windows by what the jobs finished before them found; what it chose does
// not). The counter
// process_steps holds the steps of every playout a playout benchmark made
// in this process, the warm-up ones included: run alone (with
// --benchmark_min_time=0, one measured playout), it is what an instruction
// count of every playout call divides by.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/alpha_beta_search.h"
#include "players/monte_carlo_playouts.h"
#include "players/player.h"
#include "support/ability_rich_board.h"
#include "support/decision_signature.h"
#include "support/warm_allocations.h"
#include "support/seeded_board.h"

namespace {

const int board_seed = 2;
const int decision_iterations = 20;

// Every playout step made in this process, the warm-up playouts' included.
long process_steps = 0;

// Plays the warm-up playouts, warm_playouts of them one after another from
// the game as it stands, and labels the benchmark with their steps and
// summed results.
void warm_up_playouts(benchmark::State& state, game_state& game, player& side, ai_job_function function,
                      ai_job& job, int warm_playouts) {
    long steps = 0;
    long results = 0;
    for (int i = 0; i < warm_playouts; ++i) {
        const int frames_before = game.frame_counter;
        results += function(game, side, side, job);
        steps += game.frame_counter - frames_before;
    }
    process_steps += steps;
    state.SetLabel("warm-up playouts " + std::to_string(warm_playouts) + " steps " + std::to_string(steps) +
                   " results " + std::to_string(results));
}

// Runs one playout per benchmark iteration from the game as it stands and
// reports playouts and steps (executed actions) per second, steps per
// playout and allocations per step.
void measure_playouts(benchmark::State& state, game_state& game, player& side, ai_job_function function,
                      ai_job& job) {
    long steps = 0;
    long playouts_run = 0;
    const long allocated = allocations_in_loop(state, [&] {
        const int frames_before = game.frame_counter;
        benchmark::DoNotOptimize(function(game, side, side, job));
        steps += game.frame_counter - frames_before;
        ++playouts_run;
    });
    process_steps += steps;
    state.counters["process_steps"] = static_cast<double>(process_steps);
    state.counters["playouts_per_s"] = benchmark::Counter(static_cast<double>(playouts_run), benchmark::Counter::kIsRate);
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps_per_playout"] =
        playouts_run > 0 ? static_cast<double>(steps) / static_cast<double>(playouts_run) : 0.0;
    state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(allocated) / static_cast<double>(steps) : 0.0;
}

// Playouts after the board's first candidate, one per iteration; full ones
// run to the end of the game (turn 200 here, as nobody scores), bounded ones
// for the hybrid's default of eight turns.
void playouts(benchmark::State& state, ai_job_function function) {
    seeded_board board(board_seed);
    game_state& game = *board.game;
    player& side = board.acting();
    side.is_searching = true;
    const int mark = game.execute_action(board.candidates[0]);
    ai_job job;
    job.iterations = 1;
    // Pooled lists trade their storage as frames, records and groups are
    // taken and given back, so the pools keep growing a little for a few
    // thousand playouts before none allocates at all: the longer the run,
    // the nearer allocs_per_step comes to 0.
    warm_up_playouts(state, game, side, function, job, 3);

    measure_playouts(state, game, side, function, job);
    game.undo_to_frame(mark);
    side.is_searching = false;
}

void BM_RandomPlayout(benchmark::State& state) { playouts(state, &random_playouts); }
BENCHMARK(BM_RandomPlayout)->Unit(benchmark::kMillisecond);

void BM_BoundedPlayout(benchmark::State& state) {
    const int saved = playout_horizon;
    playout_horizon = 8;
    playouts(state, &bounded_playouts);
    playout_horizon = saved;
}
BENCHMARK(BM_BoundedPlayout)->Unit(benchmark::kMicrosecond);

// The same playouts on the ability-rich board of two shipped warbands in
// their middle game (run from the project directory, which holds the
// shipped files), after its first candidate: full ones to the game's end
// under the shipped rules, bounded ones of eight turns. As above, each
// playout takes a new path and the pools keep growing a little on new
// paths, so allocs_per_step comes near 0 rather than to it; a playout
// retraced from the same generator state allocates nothing (the
// ability-rich search tests hold that).
void ability_rich_playouts(benchmark::State& state, ai_job_function function) {
    ability_rich_board board(".", 1);
    if (!board.ready || !board.stop_at_rich_decision()) {
        state.SkipWithError(board.message.c_str());
        return;
    }
    game_state& game = *board.game;
    player& side = *board.acting;
    side.is_searching = true;
    const int mark = game.execute_action(board.candidates[0]);
    ai_job job;
    job.iterations = 1;
    warm_up_playouts(state, game, side, function, job, 200);

    measure_playouts(state, game, side, function, job);
    game.undo_to_frame(mark);
    side.is_searching = false;
}

void BM_RandomPlayoutAbilityRich(benchmark::State& state) {
    const int saved = playout_horizon;
    playout_horizon = -1;
    ability_rich_playouts(state, &random_playouts);
    playout_horizon = saved;
}
BENCHMARK(BM_RandomPlayoutAbilityRich)->Unit(benchmark::kMillisecond);

void BM_BoundedPlayoutAbilityRich(benchmark::State& state) {
    const int saved = playout_horizon;
    playout_horizon = 8;
    ability_rich_playouts(state, &bounded_playouts);
    playout_horizon = saved;
}
BENCHMARK(BM_BoundedPlayoutAbilityRich)->Unit(benchmark::kMicrosecond);

// Times one decision an iteration on the board with state.range(0) worker
// threads, the generator followed into the worker copies first as the game
// loop does. Also counts the actions executed per decision, on the main game
// and the copies together, so that the figures compare like with like. The
// decision answers its signature, which labels the benchmark with the
// actions of the last decision.
template <typename Decide>
void time_decisions(benchmark::State& state, Decide&& decide) {
    threaded_seeded_board board(board_seed, static_cast<int>(state.range(0)));
    player& side = board.main.acting();
    side.is_searching = true;
    const long frames_before = board.frames_executed();
    std::string last_signature;
    for (auto _ : state) {
        board.follow_generator();
        const long decision_before = board.frames_executed();
        last_signature = decide(board, side);
        last_signature += " actions " + std::to_string(board.frames_executed() - decision_before);
    }
    side.is_searching = false;
    state.SetLabel(last_signature);
    state.counters["candidates"] = static_cast<double>(board.main.candidates.size());
    state.counters["actions"] = benchmark::Counter(static_cast<double>(board.frames_executed() - frames_before),
                                                   benchmark::Counter::kAvgIterations);
}

// The alpha-beta search of the candidates at the default depths; answers
// its choice and value.
std::string search_candidates(threaded_seeded_board& board, player& side) {
    int value = 0;
    action* chosen = search_root(*board.main.game, side, board.main.candidates, board.worker_actions(),
                                 search_window_low, search_window_high, default_phase_depth, default_tree_depth,
                                 value);
    benchmark::DoNotOptimize(chosen);
    return "choice " + describe_choice(board.main.candidates, chosen) + " value " + std::to_string(value);
}

std::string describe_selection(const std::vector<action*>& candidates, const std::vector<action*>& selection) {
    return "selection " + describe_indices(selection_indices(candidates, selection));
}

// The Monte Carlo player's decision: every candidate ranked by twenty full
// playouts (to turn 200 on this board, where nobody scores).
void BM_MonteCarloDecision(benchmark::State& state) {
    time_decisions(state, [](threaded_seeded_board& board, player& side) {
        const std::vector<action*> selection = monte_carlo_rank(*board.main.game, side, board.main.candidates,
                                                                board.worker_actions(), decision_iterations, true);
        return describe_selection(board.main.candidates, selection);
    });
}
BENCHMARK(BM_MonteCarloDecision)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The hybrid player's decision: every candidate ranked by twenty playouts of
// eight turns; when they do not single out one (on this board they never
// do, as nobody scores), the alpha-beta search at the default depths.
void BM_HybridDecision(benchmark::State& state) {
    const int saved = playout_horizon;
    playout_horizon = 8;
    long searched = 0;
    time_decisions(state, [&](threaded_seeded_board& board, player& side) {
        const std::vector<action*> selection = monte_carlo_rank(*board.main.game, side, board.main.candidates,
                                                                board.worker_actions(), decision_iterations, false);
        std::string signature = describe_selection(board.main.candidates, selection);
        if (selection.size() != 1) {
            ++searched;
            signature += " searched " + search_candidates(board, side);
        }
        return signature;
    });
    state.counters["searched"] = benchmark::Counter(static_cast<double>(searched), benchmark::Counter::kAvgIterations);
    playout_horizon = saved;
}
BENCHMARK(BM_HybridDecision)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The minimax player's decision: one alpha-beta search at the default
// depths. With threads the pooled root starts every candidate's children one
// ply deep; without, a root of sixteen or more candidates starts them two
// plies deep, so the 0-thread figure searches a shallower tree when the
// board offers that many.
void BM_AlphaBetaDecisionThreads(benchmark::State& state) { time_decisions(state, &search_candidates); }
BENCHMARK(BM_AlphaBetaDecisionThreads)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
