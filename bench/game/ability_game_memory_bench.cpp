// Memory of a long seeded game of the ability-rich warbands (run from the
// project directory, which holds the shipped files): the game of the
// ability-rich board from its start, both sides' choices random picks, the
// victory points needed to win raised out of reach so that the game runs
// to its last turn (200) unless an ability ends it first. At turns 20, 50,
// 100 and 200 it reports the heap in use by the game (live), the most it
// held after any step so far (peak), and the undo journal's history in it:
// committed frames, their records and the bytes they take. The journal
// keeps every frame of the game, so its share grows with the game; what is
// beside it (other_KB: pieces, abilities, pools, effects, the lists the
// steps reuse) must stay flat after the first turns.

#include <malloc.h>

#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/journal_frame.h"
#include "journal/state_change.h"
#include "support/ability_rich_board.h"

namespace {

// The heap in use, in bytes: what malloc has handed out and not had back,
// mapped blocks included.
long heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

struct journal_history {
    long frames = 0;
    long records = 0;
    long bytes = 0;
};

// The committed frames of the game and their records, with the heap blocks
// they take (each frame, its record list, each record; what a record's own
// text holds aside is left out).
journal_history measure_journal(const game_state& game) {
    journal_history history;
    history.bytes += static_cast<long>(game.frames.capacity() * sizeof(journal_frame*));
    for (const journal_frame* frame : game.frames) {
        ++history.frames;
        history.bytes += static_cast<long>(malloc_usable_size(const_cast<journal_frame*>(frame)));
        history.bytes += static_cast<long>(frame->changes.capacity() * sizeof(state_change*));
        for (state_change* record : frame->changes) {
            ++history.records;
            history.bytes += static_cast<long>(malloc_usable_size(record));
        }
    }
    return history;
}

void BM_AbilityGameMemory(benchmark::State& state) {
    const int checkpoints[] = {20, 50, 100, 200};
    for (auto _ : state) {
        const long before = heap_in_use();
        ability_rich_board board(".", static_cast<int>(state.range(0)));
        if (!board.ready) {
            state.SkipWithError(board.message.c_str());
            return;
        }
        // Put back with the rest of the rules when the board ends.
        victory_needed_to_win = 1000000;
        long peak = heap_in_use() - before;
        std::size_t next = 0;
        auto report = [&](const std::string& at) {
            const long live = heap_in_use() - before;
            const journal_history history = measure_journal(*board.game);
            state.counters["live_KB_" + at] = static_cast<double>(live) / 1024.0;
            state.counters["peak_KB_" + at] = static_cast<double>(peak) / 1024.0;
            state.counters["journal_KB_" + at] = static_cast<double>(history.bytes) / 1024.0;
            state.counters["other_KB_" + at] = static_cast<double>(live - history.bytes) / 1024.0;
            state.counters["frames_" + at] = static_cast<double>(history.frames);
            state.counters["records_" + at] = static_cast<double>(history.records);
        };
        report("t0");
        while (board.play_step()) {
            peak = std::max(peak, heap_in_use() - before);
            while (next < sizeof checkpoints / sizeof checkpoints[0] && board.game->turn > checkpoints[next]) {
                report("t" + std::to_string(checkpoints[next]));
                ++next;
            }
        }
        // The game ended (at the turn limit, or earlier by an ability) with
        // the checkpoints it did not reach reported at its end.
        for (; next < sizeof checkpoints / sizeof checkpoints[0]; ++next)
            report("t" + std::to_string(checkpoints[next]));
        state.counters["last_turn"] = static_cast<double>(board.game->turn);
        state.counters["steps"] = static_cast<double>(board.picks_made);
    }
}
BENCHMARK(BM_AbilityGameMemory)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
