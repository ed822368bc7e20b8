// Speed of the alpha-beta search at the default depths (two phases, eight
// moves), in nodes per second, and its heap allocations per node once warm,
// on seeded mid-game boards: boards of plain pieces that only shift, and
// the ability-rich board of two shipped warbands in their middle game.
//
// Each states the decision's signature in its label: the chosen candidate
// (index and text), its value and the actions the decision executed. A
// faster search must leave every label as it was. The counter
// process_nodes holds the actions of every decision the benchmark made in
// this process, the warm-up ones included: run alone (with
// --benchmark_min_time=0, one measured decision), it is what an instruction
// count of every search_root call divides by.

#include <string>

#include <benchmark/benchmark.h>

#include "game/game_state.h"
#include "players/alpha_beta_search.h"
#include "players/player.h"
#include "support/ability_rich_board.h"
#include "support/decision_signature.h"
#include "support/warm_allocations.h"
#include "support/seeded_board.h"

namespace {

// What a decision came to: the choice, its value and the actions executed.
// Kept as it is during the measured loop, which must not allocate, and put
// in words for the label afterwards.
struct decision_outcome {
    const action* chosen = nullptr;
    int value = 0;
    long nodes = 0;

    std::string signature(const std::vector<action*>& candidates) const {
        return "choice " + describe_choice(candidates, chosen) + " value " + std::to_string(value) + " nodes " +
               std::to_string(nodes);
    }
};

struct bench_position : seeded_board {
    explicit bench_position(int seed) : seeded_board(seed) {}

    decision_outcome last;

    // One decision; answers the number of actions the search executed.
    long decide() {
        const int frames_before = game->frame_counter;
        player& searcher = acting();
        searcher.is_searching = true;
        int value = 0;
        action* chosen = search_root(*game, searcher, candidates, nullptr, search_window_low, search_window_high,
                                     default_phase_depth, default_tree_depth, value);
        benchmark::DoNotOptimize(chosen);
        searcher.is_searching = false;
        last.chosen = chosen;
        last.value = value;
        last.nodes = game->frame_counter - frames_before;
        return last.nodes;
    }
};

void BM_AlphaBetaDecision(benchmark::State& state) {
    static long process_nodes = 0;
    bench_position position(static_cast<int>(state.range(0)));
    // Warm: the pools and the journal's record lists reach their size.
    for (int i = 0; i < 3; ++i) process_nodes += position.decide();

    long nodes = 0;
    const long allocated = allocations_in_loop(state, [&] { nodes += position.decide(); });
    process_nodes += nodes;
    state.SetLabel(position.last.signature(position.candidates));
    state.counters["process_nodes"] = static_cast<double>(process_nodes);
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
const int max_warm_decisions = 20;

void BM_AlphaBetaDecisionAbilityRich(benchmark::State& state) {
    static long process_nodes = 0;
    ability_rich_board board(".", static_cast<int>(state.range(0)));
    if (!board.ready || !board.stop_at_rich_decision()) {
        state.SkipWithError(board.message.c_str());
        return;
    }
    game_state& game = *board.game;
    player& searcher = *board.acting;
    searcher.is_searching = true;
    long nodes = 0;
    decision_outcome last;
    auto decide = [&] {
        const int frames_before = game.frame_counter;
        int value = 0;
        action* chosen = search_root(game, searcher, board.candidates, nullptr, search_window_low,
                                     search_window_high, default_phase_depth, default_tree_depth, value);
        benchmark::DoNotOptimize(chosen);
        last.chosen = chosen;
        last.value = value;
        last.nodes = game.frame_counter - frames_before;
        nodes += last.nodes;
    };
    // Warm: the pools, the journal's record lists and the search's node
    // lists reach the size the decision needs. The pooled frames hand their
    // record lists on from frame to frame, so a list can still grow in the
    // fourth or fifth decision: warm until one decision allocates nothing.
    int warm_decisions = 0;
    for (long grew = 1; grew != 0 && warm_decisions < max_warm_decisions; ++warm_decisions) {
        const long before = allocations_so_far();
        decide();
        grew = allocations_so_far() - before;
    }
    process_nodes += nodes;
    nodes = 0;
    const long allocated = allocations_in_loop(state, decide);
    process_nodes += nodes;
    searcher.is_searching = false;
    state.SetLabel(last.signature(board.candidates));
    state.counters["process_nodes"] = static_cast<double>(process_nodes);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["allocs_per_decision"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_node"] = nodes > 0 ? static_cast<double>(allocated) / static_cast<double>(nodes) : 0.0;
    state.counters["candidates"] = static_cast<double>(board.candidates.size());
    state.counters["turn"] = static_cast<double>(game.turn);
    state.counters["warm_decisions"] = static_cast<double>(warm_decisions);
    if (allocated != 0) state.SkipWithError("a warm decision allocated");
}
BENCHMARK(BM_AlphaBetaDecisionAbilityRich)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
