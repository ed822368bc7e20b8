/*
 * Records one change to a spawn pool's list of encumbered batches and takes it back. Apply notes
 * in position where it added or removed the batch, or copies the whole list into saved before
 * emptying it; undo uses that to restore the list in order. give_back_held_batches releases to the
 * pool the batches that an applied record alone still holds.
 */
#include "journal/state_change_spawn_pool.h"

#include <cstddef>

#include "players/encumbered_spawn_points.h"
#include "players/spawn_pool.h"

void state_change_spawn_pool::init(int op_, spawn_pool* target_, encumbered_spawn_points* element_) {
    op = op_;
    target = target_;
    element = element_;
    // Cleared so that no list from an earlier use of this record survives into the next one.
    saved.clear();
}

void state_change_spawn_pool::init_clear(spawn_pool* target_) {
    op = STATE_CHANGE_OP_EMPTY;
    target = target_;
    element = nullptr;
    saved.clear();
}

void state_change_spawn_pool::apply(game_state*) {
    std::vector<encumbered_spawn_points*>& list = target->encumbered;
    // A remove that finds no equal batch leaves -1 here, and its undo then does nothing.
    position = -1;
    switch (op) {
    case STATE_CHANGE_OP_ADD:
        position = static_cast<int>(list.size());
        list.push_back(element);
        break;
    case STATE_CHANGE_OP_REMOVE:
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == element) {
                position = static_cast<int>(i);
                list.erase(list.begin() + i);
                break;
            }
        }
        break;
    case STATE_CHANGE_OP_EMPTY:
        saved = list;
        list.clear();
        break;
    default:
        break;
    }
}

void state_change_spawn_pool::undo(game_state*) {
    std::vector<encumbered_spawn_points*>& list = target->encumbered;
    switch (op) {
    case STATE_CHANGE_OP_ADD: {
        if (position < 0) return;
        std::size_t at = static_cast<std::size_t>(position);
        if (at >= list.size() || list[at] != element) {
            // Not where it was put: take the last equal entry.
            at = list.size();
            for (std::size_t i = list.size(); i-- > 0;) {
                if (list[i] == element) {
                    at = i;
                    break;
                }
            }
            if (at == list.size()) return;
        }
        list.erase(list.begin() + at);
        target->give_back_batch(element);
        element = nullptr;
        break;
    }
    case STATE_CHANGE_OP_REMOVE: {
        if (position < 0) return;
        std::size_t at = static_cast<std::size_t>(position);
        // A place past the end, e.g. 5 in a list of 3, clamps to an append at 3.
        if (at > list.size()) at = list.size();
        list.insert(list.begin() + at, element);
        break;
    }
    case STATE_CHANGE_OP_EMPTY:
        list = saved;
        break;
    default:
        break;
    }
}

void state_change_spawn_pool::give_back_held_batches() {
    // Only a remove that found its batch holds one.
    if (op == STATE_CHANGE_OP_REMOVE && position >= 0) {
        target->give_back_batch(element);
        element = nullptr;
        position = -1;
    } else if (op == STATE_CHANGE_OP_EMPTY) {
        for (encumbered_spawn_points* batch : saved) target->give_back_batch(batch);
        saved.clear();
    }
}
