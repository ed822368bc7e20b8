// Speed of the alpha-beta search at the default depths (two phases, eight
// moves), in nodes per second, and its heap allocations per node once warm,
// on seeded mid-game boards: boards of plain pieces that only shift, and
// the ability-rich board of two shipped warbands in their middle game.

#include <benchmark/benchmark.h>

#include "game/game_state.h"
#include "players/alpha_beta_search.h"
#include "players/player.h"
#include "support/ability_rich_board.h"
#include "support/warm_allocations.h"
#include "support/seeded_board.h"

namespace {

struct bench_position : seeded_board {
    explicit bench_position(int seed) : seeded_board(seed) {}

    // One decision; answers the number of actions the search executed.
    long decide() {
        const int frames_before = game->frame_counter;
        player& searcher = acting();
        searcher.is_searching = true;
        int value = 0;
        benchmark::DoNotOptimize(search_root(*game, searcher, candidates, nullptr, search_window_low,
                                             search_window_high, default_phase_depth, default_tree_depth, value));
        searcher.is_searching = false;
        return game->frame_counter - frames_before;
    }
};

void BM_AlphaBetaDecision(benchmark::State& state) {
    bench_position position(static_cast<int>(state.range(0)));
    // Warm: the pools and the journal's record lists reach their size.
    for (int i = 0; i < 3; ++i) position.decide();

    long nodes = 0;
    const long allocated = allocations_in_loop(state, [&] { nodes += position.decide(); });
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["allocs_per_node"] = nodes > 0 ? static_cast<double>(allocated) / static_cast<double>(nodes) : 0.0;
    state.counters["candidates"] = static_cast<double>(position.candidates.size());
}
BENCHMARK(BM_AlphaBetaDecision)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The same decision on the ability-rich board (run from the project
// directory, which holds the shipped files): triggered, activated and
// static abilities in play and lasting effects in force. The board's seed
// is the argument. A warm decision must allocate nothing: a run in which
// one did is marked failed.
void BM_AlphaBetaDecisionAbilityRich(benchmark::State& state) {
    ability_rich_board board(".", static_cast<int>(state.range(0)));
    if (!board.ready || !board.stop_at_rich_decision()) {
        state.SkipWithError(board.message.c_str());
        return;
    }
    game_state& game = *board.game;
    player& searcher = *board.acting;
    searcher.is_searching = true;
    long nodes = 0;
    auto decide = [&] {
        const int frames_before = game.frame_counter;
        int value = 0;
        benchmark::DoNotOptimize(search_root(game, searcher, board.candidates, nullptr, search_window_low,
                                             search_window_high, default_phase_depth, default_tree_depth, value));
        nodes += game.frame_counter - frames_before;
    };
    // Warm: the pools, the journal's record lists and the search's node
    // lists reach the size the decision needs.
    for (int i = 0; i < 3; ++i) decide();
    nodes = 0;
    const long allocated = allocations_in_loop(state, decide);
    searcher.is_searching = false;
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["allocs_per_decision"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_node"] = nodes > 0 ? static_cast<double>(allocated) / static_cast<double>(nodes) : 0.0;
    state.counters["candidates"] = static_cast<double>(board.candidates.size());
    state.counters["turn"] = static_cast<double>(game.turn);
    if (allocated != 0) state.SkipWithError("a warm decision allocated");
}
BENCHMARK(BM_AlphaBetaDecisionAbilityRich)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
