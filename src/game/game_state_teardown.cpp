// The end of a game state: everything it made is freed once, by kind. The
// journal's applied records are the only holders of the spawn-point batches
// they took out of a pool, so those go with them; every group list is in
// all_group_lists; every pooled action, effect and group is either handed
// out (filed under a depth) or spare, never both.

#include <algorithm>
#include <map>
#include <vector>

#include "abilities/catalogue/ability_clone_store.h"
#include "actions/action.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"
#include "journal/state_change_spawn_pool.h"
#include "players/encumbered_spawn_points.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

// Frees what an applied (not undone) record alone still holds.
void free_taken_by_record(state_change* record) {
    if (record->type == STATE_CHANGE_SPAWN_POOL) {
        state_change_spawn_pool* change = static_cast<state_change_spawn_pool*>(record);
        if (change->op == STATE_CHANGE_OP_REMOVE && change->position >= 0) {
            delete change->element;
        } else if (change->op == STATE_CHANGE_OP_EMPTY) {
            for (encumbered_spawn_points* batch : change->saved) delete batch;
        }
    }
}

template <typename T>
void delete_all(std::vector<T*>& objects) {
    for (T* object : objects) delete object;
    objects.clear();
}

template <typename Key, typename T>
void delete_values(std::map<Key, T*>& objects) {
    for (auto& entry : objects) delete entry.second;
    objects.clear();
}

}  // namespace

game_state::~game_state() {
    // The journal: the open records, then the committed ones, then the
    // spare records.
    for (state_change* record : changes) free_taken_by_record(record);
    delete_all(changes);
    for (state_change* record : committed_changes) free_taken_by_record(record);
    delete_all(committed_changes);
    frames.clear();
    for (std::vector<state_change*>& spare : free_state_changes) delete_all(spare);
    for (std::vector<state_change*>& spare : free_hook_records) delete_all(spare);

    // Resolution entries wherever they are, then the groups, actions and
    // effects handed out under each depth or spare.
    resolution_stack.clear();
    free_group_lists.clear();
    delete_all(all_group_lists);
    for (std::vector<action_group*>* groups : depth_action_groups) delete_all(*groups);
    delete_all(depth_action_groups);
    delete_all(free_action_groups);
    delete_all(free_large_action_groups);
    for (std::vector<action*>* objects : depth_objects) delete_all(*objects);
    delete_all(depth_objects);
    for (std::vector<action*>& spare : free_objects) delete_all(spare);
    for (action*& undo : undo_actions) {
        delete undo;
        undo = nullptr;
    }
    for (char* buffer : free_temp_buffers) delete[] buffer;
    for (char* buffer : temp_buffers_in_use) delete[] buffer;
    free_temp_buffers.clear();
    temp_buffers_in_use.clear();

    delete_values(listeners);
    delete_values(listener_snapshots);
    delete_values(expiring_effects);

    // The phase objects serve several positions of the turn: each once.
    if (own_phase_sequence != nullptr) {
        std::vector<phase*> objects;
        for (phase* object : own_phase_sequence->phases) {
            if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
        }
        delete_all(objects);
        delete own_phase_sequence;
    }

    for (spawn_pool*& pool : spawn_pools) {
        if (pool == nullptr) continue;
        delete_all(pool->encumbered);
        delete pool;
        pool = nullptr;
    }

    // The copies of abilities before the pieces whose files they were read
    // from.
    delete clone_store;
    clone_store = nullptr;
    delete_all(own_pieces);
    delete_all(own_players);
    delete_values(zones_by_id);
}
