// The undo journal of a game state: recording, committing and undoing
// records, the pools of records and frames, and the record makers.

#include <algorithm>
#include <cstddef>

#include "actions/action.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/state_change_hook_record.h"
#include "journal/journal_frame.h"
#include "journal/list_append.h"
#include "journal/state_change_bool.h"
#include "journal/state_change_custom_counter.h"
#include "journal/state_change_int.h"
#include "journal/state_change_map_int_bool.h"
#include "journal/state_change_map_int_int.h"
#include "journal/state_change_map_ptr_bool.h"
#include "journal/state_change_map_ptr_int.h"
#include "journal/state_change_phase.h"
#include "journal/state_change_piece.h"
#include "journal/state_change_player.h"
#include "journal/state_change_pop_stack.h"
#include "journal/state_change_ptr.h"
#include "journal/state_change_push_stack.h"
#include "journal/state_change_spawn_pool.h"
#include "journal/state_change_standing.h"
#include "journal/state_change_string.h"
#include "journal/state_change_vector_action_group.h"
#include "journal/state_change_vector_activated_ability.h"
#include "journal/state_change_vector_effect.h"
#include "journal/state_change_vector_event_listener.h"
#include "journal/state_change_vector_int.h"
#include "journal/state_change_vector_piece.h"
#include "journal/state_change_vector_zone.h"
#include "journal/state_change_zone.h"
#include "players/player.h"

// ---------------------------------------------------------------------------
// Recording, committing, undoing

std::vector<std::uintptr_t>& journal_kept_elements(game_state* game) { return game->kept_list_elements; }

void game_state::record_change(state_change* record) {
    append_to_list(changes, record);
    record->apply(this);
}

frame_number game_state::commit_frame(action* act) {
    journal_frame frame;
    frame.number = ++frame_counter;
    frame.first = committed_changes.size();
    append_to_list(frames, frame);
    // The open records move to the end of the committed list, whose storage
    // is kept from one search path to the next; the open list keeps its own.
    committed_changes.insert(committed_changes.end(), changes.begin(), changes.end());
    changes.clear();

    // Only a human's action can become a mark, so the search flags are
    // looked at last. The mark is where the action's step began: what the
    // step's build recorded is taken back with the action.
    if (act != nullptr && act->player != nullptr && act->player->is_human && act->type_id != 1 &&
        !anyone_searching()) {
        undo_marks.push_back(step_first_frame != 0 ? step_first_frame : frame.number);
    }
    return frame.number;
}

namespace {

// Undoes a record whose kind names its class, calling that class's undo
// directly (the value records' undo is one store), and puts the record back
// on its kind's spare stack, whose place is known here.
template <typename Record, int Kind>
[[gnu::always_inline]] inline void undo_known_kind(game_state* game, state_change* record) {
    static_cast<Record*>(record)->Record::undo(game);
    append_to_list(game->free_state_changes[game_state::state_change_pool_slot(Kind)], record);
}

}  // namespace

void game_state::undo_to_frame(frame_number number) {
    while (!frames.empty()) {
        const journal_frame frame = frames.back();
        frames.pop_back();
        // Newest record first; the list is shortened once at the end. The
        // commonest kinds are undone and put back without the virtual call
        // and the lookup of their spare stack; each kind is made by one
        // class only (the hook-list records, of many classes, go the
        // general way).
        state_change* const* const first = committed_changes.data() + frame.first;
        for (state_change* const* at = committed_changes.data() + committed_changes.size(); at != first;) {
            state_change* record = *--at;
            switch (record->type) {
            case STATE_CHANGE_BOOL: undo_known_kind<state_change_bool, STATE_CHANGE_BOOL>(this, record); break;
            case STATE_CHANGE_INT: undo_known_kind<state_change_int, STATE_CHANGE_INT>(this, record); break;
            case STATE_CHANGE_PLAYER: undo_known_kind<state_change_player, STATE_CHANGE_PLAYER>(this, record); break;
            case STATE_CHANGE_ZONE: undo_known_kind<state_change_zone, STATE_CHANGE_ZONE>(this, record); break;
            case STATE_CHANGE_PIECE: undo_known_kind<state_change_piece, STATE_CHANGE_PIECE>(this, record); break;
            case STATE_CHANGE_PTR: undo_known_kind<state_change_ptr, STATE_CHANGE_PTR>(this, record); break;
            case STATE_CHANGE_PUSH_STACK:
                undo_known_kind<state_change_push_stack, STATE_CHANGE_PUSH_STACK>(this, record);
                break;
            case STATE_CHANGE_POP_STACK:
                undo_known_kind<state_change_pop_stack, STATE_CHANGE_POP_STACK>(this, record);
                break;
            case STATE_CHANGE_STANDING:
                undo_known_kind<state_change_standing, STATE_CHANGE_STANDING>(this, record);
                break;
            case STATE_CHANGE_PIECE_LIST:
                undo_known_kind<state_change_vector_piece, STATE_CHANGE_PIECE_LIST>(this, record);
                break;
            case STATE_CHANGE_ACTION_LIST:
                undo_known_kind<state_change_vector_effect, STATE_CHANGE_ACTION_LIST>(this, record);
                break;
            case STATE_CHANGE_ACTION_GROUP_LIST:
                undo_known_kind<state_change_vector_action_group, STATE_CHANGE_ACTION_GROUP_LIST>(this, record);
                break;
            case STATE_CHANGE_EVENT_LISTENER_LIST:
                undo_known_kind<state_change_vector_event_listener, STATE_CHANGE_EVENT_LISTENER_LIST>(this, record);
                break;
            case STATE_CHANGE_ACTIVATED_ABILITY_LIST:
                undo_known_kind<state_change_vector_activated_ability, STATE_CHANGE_ACTIVATED_ABILITY_LIST>(this,
                                                                                                          record);
                break;
            default:
                record->undo(this);
                recycle_change(record);
                break;
            }
        }
        committed_changes.resize(frame.first);
        if (frame.number == number) break;
    }
    // Open records applied after the frames now undone under them.
    if (!changes.empty()) ++journal_reshapes;
    // The compacted path, or some of it, is undone.
    if (committed_changes.size() < compacted_records) compacted_path = 0;
}

void game_state::undo_last_action() {
    if (undo_marks.empty()) return;
    const frame_number number = undo_marks.back();
    undo_marks.pop_back();
    undo_to_frame(number);
}

void game_state::forget_unreachable_frames() {
    const bool marked = !undo_marks.empty();
    std::size_t forgotten = 0;
    while (forgotten < frames.size() && (!marked || frames[forgotten].number < undo_marks.front())) ++forgotten;
    if (forgotten == 0) return;
    const std::size_t records = frame_records_end(forgotten - 1);
    // The oldest records' kept elements are the bottom of the stack.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records; ++i) {
        state_change* record = committed_changes[i];
        kept += record->kept_elements();
        if (record->type == STATE_CHANGE_POP_STACK) {
            // The popped entry is off the stack, and only this record held
            // it for its undo.
            state_change_pop_stack* pop = static_cast<state_change_pop_stack*>(record);
            if (pop->entry != nullptr) release_group_list(pop->entry);
            pop->entry = nullptr;
        } else if (record->type == STATE_CHANGE_SPAWN_POOL) {
            static_cast<state_change_spawn_pool*>(record)->give_back_held_batches();
        }
        recycle_change(record);
    }
    committed_changes.erase(committed_changes.begin(), committed_changes.begin() + static_cast<std::ptrdiff_t>(records));
    kept_list_elements.erase(kept_list_elements.begin(), kept_list_elements.begin() + static_cast<std::ptrdiff_t>(kept));
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(forgotten));
    for (journal_frame& frame : frames) frame.first -= records;
    compacted_path = 0;
}

namespace {

// The target of a record whose undo writes back one saved value (the value
// records, and the phase record, which writes back its sequence's
// position); null for every other kind.
const void* value_record_target(const state_change* record) {
    switch (record->type) {
    case STATE_CHANGE_BOOL: return static_cast<const state_change_bool*>(record)->target;
    case STATE_CHANGE_INT: return static_cast<const state_change_int*>(record)->target;
    case STATE_CHANGE_PLAYER: return static_cast<const state_change_player*>(record)->target;
    case STATE_CHANGE_ZONE: return static_cast<const state_change_zone*>(record)->target;
    case STATE_CHANGE_PIECE: return static_cast<const state_change_piece*>(record)->target;
    case STATE_CHANGE_PTR: return static_cast<const state_change_ptr*>(record)->target;
    case STATE_CHANGE_PHASE: return static_cast<const state_change_phase*>(record)->target;
    default: return nullptr;
    }
}

}  // namespace

void game_state::compact_path_journal(frame_number first) {
    // Frames lie in rising order of number.
    const std::vector<journal_frame>::iterator path =
        std::lower_bound(frames.begin(), frames.end(), first,
                         [](const journal_frame& frame, frame_number number) { return frame.number < number; });
    if (path == frames.end() || path->number != first) return;
    if (!undo_marks.empty() && undo_marks.back() >= first) return;
    const std::size_t start = path->first;
    if (compacted_path != first || compacted_records < start || compacted_records > committed_changes.size()) {
        compacted_targets.clear();
        compacted_path = first;
        compacted_records = start;
    }
    // Oldest first. Of the records that write back one saved value, the
    // first of a target and kind is kept and the newer ones are let go of.
    // An entry pushed on the resolution stack and popped again among the
    // records read now leaves the stack as it found it: both records are
    // let go of, and the entry, which only they held, goes back to its
    // pool. (A push read by an earlier call is not matched: its entry may
    // still be popped by a record kept then.) What lies between a push and
    // its pop was pushed and popped in between, so the pushes not yet popped
    // are matched last in, first out; their places in the kept records are
    // in compacted_pushes, and the kept place of a matched push is emptied.
    std::vector<std::size_t>& pushes = compacted_pushes;
    pushes.clear();
    bool emptied = false;
    std::size_t kept = compacted_records;
    for (std::size_t i = compacted_records; i < committed_changes.size(); ++i) {
        state_change* record = committed_changes[i];
        if (const void* target = value_record_target(record)) {
            if (!compacted_targets.add(target, record->type)) {
                recycle_change(record);
                continue;
            }
        } else if (record->type == STATE_CHANGE_PUSH_STACK) {
            pushes.push_back(kept);
        } else if (record->type == STATE_CHANGE_POP_STACK && !pushes.empty()) {
            state_change_pop_stack* pop = static_cast<state_change_pop_stack*>(record);
            state_change_push_stack* push = static_cast<state_change_push_stack*>(committed_changes[pushes.back()]);
            if (pop->entry != nullptr && pop->entry == push->entry && pop->stack == push->stack) {
                release_group_list(pop->entry);
                pop->entry = nullptr;
                recycle_change(pop);
                recycle_change(push);
                committed_changes[pushes.back()] = nullptr;
                pushes.pop_back();
                emptied = true;
                continue;
            }
            // Not the entry the newest push put there: nothing read so far
            // is matched any more.
            pushes.clear();
        }
        committed_changes[kept++] = record;
    }
    if (emptied) {
        std::size_t filled = compacted_records;
        for (std::size_t i = compacted_records; i < kept; ++i) {
            if (committed_changes[i] != nullptr) committed_changes[filled++] = committed_changes[i];
        }
        kept = filled;
    }
    committed_changes.resize(kept);
    compacted_records = kept;
    frames.erase(path + 1, frames.end());
    ++journal_reshapes;
}

void game_state::undo_open_changes() { undo_open_changes_to(0); }

std::size_t game_state::open_change_count() const { return changes.size(); }

void game_state::undo_open_changes_to(std::size_t count) {
    while (changes.size() > count) {
        state_change* record = changes.back();
        changes.pop_back();
        record->undo(this);
        recycle_change(record);
    }
}

void game_state::keep_open_changes_after(std::size_t count) {
    // The newest records' kept elements are the top of the stack.
    std::size_t kept = 0;
    for (std::size_t i = count; i < changes.size(); ++i) {
        kept += changes[i]->kept_elements();
        recycle_change(changes[i]);
    }
    kept_list_elements.resize(kept_list_elements.size() - kept);
    if (changes.size() > count) {
        changes.resize(count);
        ++journal_reshapes;
    }
}

// ---------------------------------------------------------------------------
// Pools

int game_state::state_change_pool_slot(int type) {
    // Record kind -> index of its stack in free_state_changes.
    static const int slots[STATE_CHANGE_STANDING + 1] = {
        -1,  // 0 invalid
        1,   // 1 bool
        2,   // 2 int
        4,   // 3 string
        11,  // 4 player
        9,   // 5 phase
        13,  // 6 pop_stack
        14,  // 7 push_stack
        10,  // 8 zone
        0,   // 9 piece_list
        15,  // 10 action_list
        16,  // 11 action_group_list
        17,  // 12 zone_list
        5,   // 13 map_int_bool
        6,   // 14 map_int_int
        18,  // 15 spawn_pool
        -1,  // 16 hook_list
        19,  // 17 custom_counter
        12,  // 18 piece
        20,  // 19 event_listener_list
        21,  // 20 activated_ability_list
        7,   // 21 map_ptr_int
        8,   // 22 map_ptr_bool
        3,   // 23 ptr
        22,  // 24 int_list
        23,  // 25 standing
    };
    if (type < 0 || type > STATE_CHANGE_STANDING) return -1;
    return slots[type];
}

void game_state::recycle_change(state_change* record) {
    if (record->type == STATE_CHANGE_HOOK_LIST) {
        std::size_t slot = static_cast<std::size_t>(static_cast<state_change_hook_record*>(record)->pool_slot);
        if (slot >= free_hook_records.size()) free_hook_records.resize(slot + 1);
        free_hook_records[slot].push_back(record);
        return;
    }
    int slot = state_change_pool_slot(record->type);
    if (slot >= 0) append_to_list(free_state_changes[slot], record);
}

state_change* game_state::take_hook_record(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= free_hook_records.size()) return nullptr;
    std::vector<state_change*>& pool = free_hook_records[static_cast<std::size_t>(slot)];
    if (pool.empty()) return nullptr;
    state_change* record = pool.back();
    pool.pop_back();
    return record;
}

action_group_list* game_state::take_group_list() {
    if (free_group_lists.empty()) {
        all_group_lists.push_back(new action_group_list());
        return all_group_lists.back();
    }
    action_group_list* list = free_group_lists.back();
    free_group_lists.pop_back();
    list->clear();
    return list;
}

void game_state::release_group_list(action_group_list* list) { append_to_list(free_group_lists, list); }

template <typename Record>
Record* game_state::take_record(int type) {
    std::vector<state_change*>& pool = free_state_changes[state_change_pool_slot(type)];
    if (pool.empty()) return new Record();
    Record* record = static_cast<Record*>(pool.back());
    pool.pop_back();
    return record;
}

// ---------------------------------------------------------------------------
// Record makers

namespace {

// The maker's work when its kind's spare stack is empty or the open list is
// full: a new record, or a longer list. Rare once a search is warm, so kept
// apart from the common case below.
template <typename Record, typename... Args>
[[gnu::noinline, gnu::cold]] void record_with_new_room(game_state* game, int kind, Args... args) {
    std::vector<state_change*>& pool = game->free_state_changes[game_state::state_change_pool_slot(kind)];
    Record* record;
    if (pool.empty()) {
        record = new Record();
    } else {
        record = static_cast<Record*>(pool.back());
        pool.pop_back();
    }
    record->init(args...);
    game->record_change(record);
}

// Takes a record of the kind from its spare stack, initialises it with the
// arguments, appends it to the open list and applies it. The common case
// calls nothing but the record's apply.
template <typename Record, typename... Args>
inline void record_pooled(game_state* game, int kind, Args... args) {
    std::vector<state_change*>& pool = game->free_state_changes[game_state::state_change_pool_slot(kind)];
    std::vector<state_change*>& open = game->changes;
    if (pool.empty() || open.size() == open.capacity()) {
        record_with_new_room<Record>(game, kind, args...);
        return;
    }
    Record* record = static_cast<Record*>(pool.back());
    pool.pop_back();
    record->init(args...);
    append_to_list(open, record);
    // The record's class is known here: its apply is called directly (a
    // value record's apply is two loads and two stores).
    record->Record::apply(game);
}

template <typename Record, typename T>
void set_value(game_state* game, int kind, T* target, T value) {
    record_pooled<Record>(game, kind, target, value);
}

}  // namespace

void game_state::journal_set_bool(bool* target, bool value) {
    set_value<state_change_bool>(this, STATE_CHANGE_BOOL, target, value);
}

void game_state::journal_set_int(int* target, int value) {
    set_value<state_change_int>(this, STATE_CHANGE_INT, target, value);
}

void game_state::journal_set_string(std::string* target, const std::string& value) {
    state_change_string* record = take_record<state_change_string>(STATE_CHANGE_STRING);
    record->init(target, value);
    record_change(record);
}

void game_state::journal_set_player(player** target, player* value) {
    set_value<state_change_player>(this, STATE_CHANGE_PLAYER, target, value);
}

void game_state::journal_next_phase(phase_sequence* sequence) {
    record_pooled<state_change_phase>(this, STATE_CHANGE_PHASE, static_cast<int>(PHASE_CHANGE_NEXT_PHASE), sequence);
}

void game_state::journal_restart_phases(phase_sequence* sequence) {
    record_pooled<state_change_phase>(this, STATE_CHANGE_PHASE, static_cast<int>(PHASE_CHANGE_RESTART), sequence);
}

action_group_list* game_state::journal_pop_stack(std::vector<action_group_list*>* stack) {
    state_change_pop_stack* record = take_record<state_change_pop_stack>(STATE_CHANGE_POP_STACK);
    record->init(stack);
    // The pop record's apply does nothing; the pop happens in pop().
    append_to_list(changes, record);
    return record->pop();
}

void game_state::journal_push_stack(std::vector<action_group_list*>* stack, action_group_list* list) {
    record_pooled<state_change_push_stack>(this, STATE_CHANGE_PUSH_STACK, stack, list);
}

void game_state::journal_set_zone(zone** target, zone* value) {
    set_value<state_change_zone>(this, STATE_CHANGE_ZONE, target, value);
}

void game_state::journal_piece_zone(piece* p, zone* z) {
    record_pooled<state_change_standing>(this, STATE_CHANGE_STANDING, p, static_cast<const player*>(p->controller),
                                         p->zone, static_cast<const player*>(p->controller), z, true);
}

void game_state::journal_standing(piece* p, player* from, zone* from_zone, player* to, zone* to_zone) {
    if (from == to && from_zone == to_zone) return;
    record_pooled<state_change_standing>(this, STATE_CHANGE_STANDING, p, static_cast<const player*>(from),
                                         from_zone, static_cast<const player*>(to), to_zone, false);
}

// An op 3 on an empty list makes no record.
#define JOURNAL_LIST_MAKER(NAME, RECORD, KIND, T)                                  \
    void game_state::NAME(int op, std::vector<T>* list, T element) {               \
        if (op == STATE_CHANGE_OP_EMPTY && list->empty()) return;                  \
        record_pooled<RECORD>(this, KIND, op, list, element);                      \
    }

JOURNAL_LIST_MAKER(journal_piece_list, state_change_vector_piece, STATE_CHANGE_PIECE_LIST, piece*)
JOURNAL_LIST_MAKER(journal_effect_list, state_change_vector_effect, STATE_CHANGE_ACTION_LIST, effect*)
JOURNAL_LIST_MAKER(journal_action_group_list, state_change_vector_action_group, STATE_CHANGE_ACTION_GROUP_LIST,
                   action_group*)
JOURNAL_LIST_MAKER(journal_zone_list, state_change_vector_zone, STATE_CHANGE_ZONE_LIST, zone*)
JOURNAL_LIST_MAKER(journal_event_listener_list, state_change_vector_event_listener,
                   STATE_CHANGE_EVENT_LISTENER_LIST, event_listener*)
JOURNAL_LIST_MAKER(journal_activated_ability_list, state_change_vector_activated_ability,
                   STATE_CHANGE_ACTIVATED_ABILITY_LIST, activated_ability*)
JOURNAL_LIST_MAKER(journal_int_list, state_change_vector_int, STATE_CHANGE_INT_LIST, int)

#undef JOURNAL_LIST_MAKER

void game_state::journal_set_map_int_bool(int_bool_map* map, int key, bool value) {
    state_change_map_int_bool* record = take_record<state_change_map_int_bool>(STATE_CHANGE_MAP_INT_BOOL);
    record->init(map, key, value);
    record_change(record);
}

void game_state::journal_clear_map_int_bool(int_bool_map* map) {
    state_change_map_int_bool* record = take_record<state_change_map_int_bool>(STATE_CHANGE_MAP_INT_BOOL);
    record->init_clear(map);
    record_change(record);
}

void game_state::journal_set_map_int_int(int_int_map* map, int key, int value, bool erase_on_undo) {
    state_change_map_int_int* record = take_record<state_change_map_int_int>(STATE_CHANGE_MAP_INT_INT);
    record->init(map, key, value, erase_on_undo);
    record_change(record);
}

void game_state::journal_clear_map_int_int(int_int_map* map) {
    state_change_map_int_int* record = take_record<state_change_map_int_int>(STATE_CHANGE_MAP_INT_INT);
    record->init_clear(map);
    record_change(record);
}

void game_state::journal_clear_spawn_pool(spawn_pool* pool) {
    state_change_spawn_pool* record = take_record<state_change_spawn_pool>(STATE_CHANGE_SPAWN_POOL);
    record->init_clear(pool);
    record_change(record);
}

void game_state::journal_spawn_pool_entry(int op, spawn_pool* pool, encumbered_spawn_points* element) {
    state_change_spawn_pool* record = take_record<state_change_spawn_pool>(STATE_CHANGE_SPAWN_POOL);
    record->init(op, pool, element);
    record_change(record);
}

void game_state::journal_set_custom_counter(custom_counter_map* map, int key1, counter_key key2, int value) {
    state_change_custom_counter* record =
        take_record<state_change_custom_counter>(STATE_CHANGE_CUSTOM_COUNTER);
    record->init(map, key1, key2, value);
    record_change(record);
}

void game_state::journal_clear_custom_counters(custom_counter_map* map, int key1) {
    state_change_custom_counter* record =
        take_record<state_change_custom_counter>(STATE_CHANGE_CUSTOM_COUNTER);
    record->init_clear(map, key1);
    record_change(record);
}

void game_state::journal_set_piece(piece** target, piece* value) {
    set_value<state_change_piece>(this, STATE_CHANGE_PIECE, target, value);
}

void game_state::journal_set_map_ptr_int(ptr_int_map* map, piece* key, int value, bool erase_on_undo) {
    record_pooled<state_change_map_ptr_int>(this, STATE_CHANGE_MAP_PTR_INT, map, key, value, erase_on_undo);
}

void game_state::journal_clear_map_ptr_int(ptr_int_map* map) {
    state_change_map_ptr_int* record = take_record<state_change_map_ptr_int>(STATE_CHANGE_MAP_PTR_INT);
    record->init_clear(map);
    record_change(record);
}

void game_state::journal_set_map_ptr_bool(ptr_bool_map* map, void* key, bool value, bool erase_on_undo) {
    state_change_map_ptr_bool* record = take_record<state_change_map_ptr_bool>(STATE_CHANGE_MAP_PTR_BOOL);
    record->init(map, key, value, erase_on_undo);
    record_change(record);
}

void game_state::journal_clear_map_ptr_bool(ptr_bool_map* map) {
    state_change_map_ptr_bool* record = take_record<state_change_map_ptr_bool>(STATE_CHANGE_MAP_PTR_BOOL);
    record->init_clear(map);
    record_change(record);
}

void game_state::journal_set_ptr(void** target, void* value) {
    set_value<state_change_ptr>(this, STATE_CHANGE_PTR, target, value);
}
