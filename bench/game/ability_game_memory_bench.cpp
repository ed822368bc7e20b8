// Memory of a long seeded game of the ability-rich warbands (run from the
// project directory, which holds the shipped files): the game of the
// ability-rich board from its start, both sides' choices random picks, the
// victory points needed to win raised out of reach so that the game runs
// to its last turn (200) unless an ability ends it first. After turns 20,
// 50, 100 and 200 it reports the heap in use by the game (live_KB), the
// most it held after any step so far (peak_KB), and the undo journal's
// history in it: committed frames, their records and the bytes they take
// (journal_KB), and the resolution-stack entries only the journal still
// holds (kept_entries). The journal keeps only the frames an undo can still
// reach, none in a game without a human side, so it stays empty between
// steps; what is beside it (other_KB: pieces, abilities, pools, effects, the
// lists the steps reuse) must stay flat after the first turns, and so must
// the peak. in_play and lasting_effects tell how much of the
// board is left to act.
//
// A second benchmark (BM_EndlessPlayoutMemory, below) measures what one
// worker copy of the Monte Carlo search holds at its peak when the playouts
// run to the last turn.

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/rules_config.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "journal/journal_frame.h"
#include "journal/state_change.h"
#include "journal/state_change_custom_counter.h"
#include "journal/state_change_map_int_bool.h"
#include "journal/state_change_map_int_int.h"
#include "journal/state_change_map_ptr_bool.h"
#include "journal/state_change_map_ptr_int.h"
#include "journal/state_change_pop_stack.h"
#include "journal/state_change_spawn_pool.h"
#include "journal/state_change_standing.h"
#include "journal/state_change_string.h"
#include "journal/hooks/hook_types.h"
#include "journal/hooks/state_change_vector_hook.h"
#include "journal/state_change_bool.h"
#include "journal/state_change_int.h"
#include "journal/state_change_phase.h"
#include "journal/state_change_piece.h"
#include "journal/state_change_player.h"
#include "journal/state_change_ptr.h"
#include "journal/state_change_push_stack.h"
#include "journal/state_change_vector_action_group.h"
#include "journal/state_change_vector_activated_ability.h"
#include "journal/state_change_vector_effect.h"
#include "journal/state_change_vector_event_listener.h"
#include "journal/state_change_vector_int.h"
#include "journal/state_change_vector_piece.h"
#include "journal/state_change_vector_zone.h"
#include "journal/state_change_zone.h"
#include "players/ai_job.h"
#include "players/monte_carlo_playouts.h"
#include "players/player.h"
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
    // The resolution-stack entries taken off the stack that the journal
    // keeps for its undo (no pool takes them back), and the bytes of the
    // entries with their groups.
    long kept_entries = 0;
    long kept_entry_bytes = 0;
};

// The heap a block takes: what it can hold and malloc's word in front of it
// (counted in the heap in use as well).
long block_size(const void* block) {
    return static_cast<long>(malloc_usable_size(const_cast<void*>(block)) + sizeof(std::size_t));
}

// The room a record takes in the shared record storage: its class's size.
// The hook records of every callable type have one layout.
long record_size(const state_change* record) {
    switch (record->type) {
    case STATE_CHANGE_BOOL: return sizeof(state_change_bool);
    case STATE_CHANGE_INT: return sizeof(state_change_int);
    case STATE_CHANGE_STRING: return sizeof(state_change_string);
    case STATE_CHANGE_PLAYER: return sizeof(state_change_player);
    case STATE_CHANGE_PHASE: return sizeof(state_change_phase);
    case STATE_CHANGE_POP_STACK: return sizeof(state_change_pop_stack);
    case STATE_CHANGE_PUSH_STACK: return sizeof(state_change_push_stack);
    case STATE_CHANGE_ZONE: return sizeof(state_change_zone);
    case STATE_CHANGE_PIECE_LIST: return sizeof(state_change_vector_piece);
    case STATE_CHANGE_ACTION_LIST: return sizeof(state_change_vector_effect);
    case STATE_CHANGE_ACTION_GROUP_LIST: return sizeof(state_change_vector_action_group);
    case STATE_CHANGE_ZONE_LIST: return sizeof(state_change_vector_zone);
    case STATE_CHANGE_MAP_INT_BOOL: return sizeof(state_change_map_int_bool);
    case STATE_CHANGE_MAP_INT_INT: return sizeof(state_change_map_int_int);
    case STATE_CHANGE_SPAWN_POOL: return sizeof(state_change_spawn_pool);
    case STATE_CHANGE_HOOK_LIST: return sizeof(state_change_vector_hook<int_piece_hook>);
    case STATE_CHANGE_CUSTOM_COUNTER: return sizeof(state_change_custom_counter);
    case STATE_CHANGE_PIECE: return sizeof(state_change_piece);
    case STATE_CHANGE_EVENT_LISTENER_LIST: return sizeof(state_change_vector_event_listener);
    case STATE_CHANGE_ACTIVATED_ABILITY_LIST: return sizeof(state_change_vector_activated_ability);
    case STATE_CHANGE_MAP_PTR_INT: return sizeof(state_change_map_ptr_int);
    case STATE_CHANGE_MAP_PTR_BOOL: return sizeof(state_change_map_ptr_bool);
    case STATE_CHANGE_PTR: return sizeof(state_change_ptr);
    case STATE_CHANGE_INT_LIST: return sizeof(state_change_vector_int);
    case STATE_CHANGE_STANDING: return sizeof(state_change_standing);
    default: return sizeof(state_change);
    }
}

long text_heap(const std::string& text) {
    return text.capacity() > 15 ? static_cast<long>(text.capacity()) + 1 : 0;
}

// What a record holds on the heap beside itself: the saved contents of a
// map it emptied, the texts it swaps. (What list records keep is on the
// game's stack of kept elements, counted with the journal's lists.) The
// entries of a saved map are taken at 48 bytes each, the size of a node of
// a map of two words.
long record_heap(const state_change* record) {
    const long map_node = 48;
    switch (record->type) {
    case STATE_CHANGE_STRING: {
        const state_change_string* text = static_cast<const state_change_string*>(record);
        return text_heap(text->old_value) + text_heap(text->new_value);
    }
    case STATE_CHANGE_POP_STACK:
        return static_cast<long>(static_cast<const state_change_pop_stack*>(record)->saved.capacity() *
                                 sizeof(action_group*));
    case STATE_CHANGE_SPAWN_POOL:
        return static_cast<long>(static_cast<const state_change_spawn_pool*>(record)->saved.capacity() *
                                 sizeof(void*));
    case STATE_CHANGE_MAP_INT_BOOL:
        return map_node * static_cast<long>(static_cast<const state_change_map_int_bool*>(record)->saved.size());
    case STATE_CHANGE_MAP_INT_INT:
        return map_node * static_cast<long>(static_cast<const state_change_map_int_int*>(record)->saved.size());
    case STATE_CHANGE_MAP_PTR_INT:
        return map_node * static_cast<long>(static_cast<const state_change_map_ptr_int*>(record)->saved.size());
    case STATE_CHANGE_MAP_PTR_BOOL:
        return map_node * static_cast<long>(static_cast<const state_change_map_ptr_bool*>(record)->saved.size());
    case STATE_CHANGE_CUSTOM_COUNTER:
        return map_node * static_cast<long>(static_cast<const state_change_custom_counter*>(record)->saved.size());
    default:
        return 0;
    }
}

// The committed frames of the game and their records, with the heap blocks
// they take (the list of frames, the list of their records, each record and
// what it holds beside itself, the hook records' own lists left out), and the
// resolution-stack entries that only the journal still holds: every entry
// the game has made that is neither spare nor on the stack, each with its
// groups (a group counted once).
journal_history measure_journal(const game_state& game) {
    journal_history history;
    history.bytes += static_cast<long>(game.frames.capacity() * sizeof(journal_frame) +
                                       game.committed_changes.capacity() * sizeof(state_change*) +
                                       game.kept_list_elements.capacity() * sizeof(std::uintptr_t));
    history.frames = static_cast<long>(game.frames.size());
    for (const state_change* record : game.committed_changes) {
        ++history.records;
        history.bytes += record_size(record) + record_heap(record);
    }
    const std::set<const action_group_list*> spare(game.free_group_lists.begin(), game.free_group_lists.end());
    const std::set<const action_group_list*> stacked(game.resolution_stack.begin(), game.resolution_stack.end());
    std::set<const action_group*> groups;
    for (const action_group_list* entry : game.all_group_lists) {
        if (spare.count(entry) != 0 || stacked.count(entry) != 0) continue;
        ++history.kept_entries;
        history.kept_entry_bytes += block_size(entry) + static_cast<long>(entry->capacity() * sizeof(action_group*));
        for (const action_group* group : *entry) {
            if (group == nullptr || !groups.insert(group).second) continue;
            history.kept_entry_bytes += block_size(group) + static_cast<long>(group->capacity() * sizeof(action*));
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
            state.counters["kept_entries_" + at] = static_cast<double>(history.kept_entries);
            state.counters["kept_entries_KB_" + at] = static_cast<double>(history.kept_entry_bytes) / 1024.0;
            state.counters["other_KB_" + at] =
                static_cast<double>(live - history.bytes - history.kept_entry_bytes) / 1024.0;
            state.counters["frames_" + at] = static_cast<double>(history.frames);
            // How much of the board is still in play, and with what.
            const ability_census census = take_census(*board.game);
            state.counters["in_play_" + at] = static_cast<double>(census.pieces_in_play);
            state.counters["lasting_effects_" + at] = static_cast<double>(census.lasting_effects);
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

// The resident size of the process now and at its peak, in kilobytes, read
// from /proc/self/status; -1 when it cannot be read.
long status_kb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
    }
    return -1;
}

// Starts the process's resident peak again from its present size.
void reset_resident_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Memory of the endless-playout Monte Carlo search: on the ability-rich
// board (two shipped warbands in their middle game) with the victory points
// needed to win out of reach, the job one worker copy runs for one
// candidate of a Monte Carlo decision: the candidate executed, then
// state.range(0) full random playouts, each played on to the last turn
// (200) and taken back whole. Each playout holds its journal until it is
// taken back, the search's open frames (compacted as it grows: of the
// values it writes again and again only the oldest record of each, and not
// the stack entries it pushed and popped again), and the objects its steps
// executed and made, so the most a copy holds is that of its longest
// playout. Reports the steps of the longest playout, the
// heap the job left behind in the copy's pools (pooled_KB), the growth of
// the process's resident peak over the job (peak_growth_KB: what one search
// copy costs at its peak) and the resident peak itself (resident_peak_KB:
// the board's game, the copy's search and the benchmark program). The
// program's Monte Carlo game at -t 4 runs four such copies beside its main
// game, so its peak is about its resident size without playouts plus four
// times peak_growth_KB.
void BM_EndlessPlayoutMemory(benchmark::State& state) {
    for (auto _ : state) {
        ability_rich_board board(".", 1);
        if (!board.ready) {
            state.SkipWithError(board.message.c_str());
            return;
        }
        victory_needed_to_win = 1000000;
        if (!board.stop_at_rich_decision()) {
            state.SkipWithError(board.message.c_str());
            return;
        }
        game_state& game = *board.game;
        player& side = *board.acting;
        side.is_searching = true;
        const long heap_before = heap_in_use();
        const long resident_before = status_kb("VmRSS");
        reset_resident_peak();
        ai_job job;
        job.iterations = 1;
        long longest = 0;
        ++game.search_depth;
        const int mark = game.execute_action(board.candidates[0]);
        for (int playout = 0; playout < state.range(0); ++playout) {
            const int frames_before = game.frame_counter;
            random_playouts(game, side, side, job);
            longest = std::max(longest, static_cast<long>(game.frame_counter - frames_before));
        }
        game.undo_to_frame(mark);
        game.release_temporaries();
        --game.search_depth;
        side.is_searching = false;
        const long resident_peak = status_kb("VmHWM");
        state.counters["longest_playout_steps"] = static_cast<double>(longest);
        state.counters["pooled_KB"] = static_cast<double>(heap_in_use() - heap_before) / 1024.0;
        state.counters["peak_growth_KB"] = static_cast<double>(resident_peak - resident_before);
        state.counters["resident_peak_KB"] = static_cast<double>(resident_peak);
    }
}
BENCHMARK(BM_EndlessPlayoutMemory)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
