// Time of a whole game whose abilities set each other off without end, at
// every computer player's default settings: each side three Restless (a
// creature that moves whenever a creature enters a cell) or three
// Tidecallers (every piece in play pulls an enemy creature beside it
// whenever a piece moves). The turn in which the chain starts never ends,
// every step of it is a decision, and the game ends in the draw of a turn
// that runs past its 5,000th step. The built program plays the game in a
// terminal of its own, so the figure is the time a person waits for the
// draw; drawn is 1 when the game ended in that draw.
//
// Arguments: the pieces (0 Restless, 1 Tidecaller), the algorithm of both
// sides (1 minimax, 2 Monte Carlo, 3 hybrid) and the worker threads (-t).
// Run from the project directory (the shipped rules and evaluation files).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/endless_chain_pieces.h"
#include "support/piece_file_game.h"

namespace {

void BM_EndlessChainGameToItsDraw(benchmark::State& state) {
    const bool tidecallers = state.range(0) == 1;
    const std::string algorithm = std::to_string(state.range(1));
    small_pieces_play play;
    play.players = {"-o", algorithm, "-O", algorithm, "-t", std::to_string(state.range(2)), "-n", "1"};
    const std::pair<std::string, std::string> piece =
        tidecallers ? std::make_pair(std::string("Tidecaller"), std::string(tidecaller_abilities))
                    : std::make_pair(std::string("Restless"), std::string(restless_abilities));
    bool drawn = true;
    for (auto _ : state) {
        std::string log;
        const program_result r = play_small_pieces_game({piece}, log, play);
        drawn = drawn && r.exit_code == 0 &&
                log.find("The game has ended due to an infinite loop, the game is a draw") != std::string::npos;
    }
    state.SetLabel(piece.first);
    state.counters["drawn"] = drawn ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_EndlessChainGameToItsDraw)
    ->ArgsProduct({{0, 1}, {1, 2, 3}, {0, 2}})
    ->ArgNames({"tidecaller", "algorithm", "threads"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
