#pragma once

#include <cstddef>
#include <vector>

#include "journal/state_change.h"

// The common form of the records that change a list: op 1 appends the
// element, op 2 removes it, op 3 empties the list and keeps its contents in
// the record. With RemoveAll, op 2 removes every equal element instead of the
// first one.
//
// Apply remembers where it added or removed, so undo restores the list
// exactly, order included: a removed element goes back to its old place and
// an added one is taken from where it was put. A removal that finds nothing
// changes nothing and its undo does nothing either.
template <typename T, int Kind, bool RemoveAll = false>
class state_change_vector : public state_change {
public:
    typedef std::vector<T> list_type;
    static const std::size_t saved_room = 16;

    int op;
    list_type* target;
    list_type saved;
    T element;
    // Where apply put or found the element; -1 when it changed nothing.
    int position;
    // With RemoveAll: the former places of the removed elements, ascending.
    std::vector<int> positions;

    // Saved starts with room for the lists a turn usually empties, so that
    // a record made during a search seldom grows it on its first op 3.
    state_change_vector() : state_change(Kind), op(0), target(nullptr), element(), position(-1) {
        saved.reserve(saved_room);
    }

    // Leaves saved as the last use left it: only an op 3 apply reads it, after
    // refilling it.
    void init(int op_, list_type* target_, T element_) {
        op = op_;
        target = target_;
        element = element_;
    }

    void apply(game_state*) override {
        position = -1;
        switch (op) {
        case STATE_CHANGE_OP_ADD:
            position = static_cast<int>(target->size());
            target->push_back(element);
            break;
        case STATE_CHANGE_OP_REMOVE:
            if (RemoveAll) {
                remove_all();
            } else {
                for (std::size_t i = 0; i < target->size(); ++i) {
                    if ((*target)[i] == element) {
                        position = static_cast<int>(i);
                        target->erase(target->begin() + i);
                        break;
                    }
                }
            }
            break;
        case STATE_CHANGE_OP_EMPTY:
            // The target takes over saved's storage, emptied; nothing is
            // copied. That storage is first made as roomy as the target's,
            // so that emptying a list never leaves it less room than it had
            // and a warm list refilled afterwards does not grow again.
            saved.clear();
            if (saved.capacity() < target->capacity()) saved.reserve(target->capacity());
            target->swap(saved);
            break;
        default:
            break;
        }
    }

    void undo(game_state*) override {
        switch (op) {
        case STATE_CHANGE_OP_ADD:
            undo_add();
            break;
        case STATE_CHANGE_OP_REMOVE:
            if (RemoveAll) {
                for (std::size_t i = 0; i < positions.size(); ++i) insert_at(positions[i]);
            } else if (position >= 0) {
                insert_at(position);
            }
            break;
        case STATE_CHANGE_OP_EMPTY:
            target->swap(saved);
            break;
        default:
            break;
        }
    }

private:
    void remove_all() {
        positions.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < target->size(); ++i) {
            if ((*target)[i] == element) {
                positions.push_back(static_cast<int>(i));
            } else {
                (*target)[kept++] = (*target)[i];
            }
        }
        target->resize(kept);
    }

    void undo_add() {
        if (position < 0) return;
        std::size_t at = static_cast<std::size_t>(position);
        if (at < target->size() && (*target)[at] == element) {
            target->erase(target->begin() + at);
            return;
        }
        // Not where it was put: take the last equal element.
        for (std::size_t i = target->size(); i-- > 0;) {
            if ((*target)[i] == element) {
                target->erase(target->begin() + i);
                return;
            }
        }
    }

    void insert_at(int place) {
        std::size_t at = static_cast<std::size_t>(place);
        if (at > target->size()) at = target->size();
        target->insert(target->begin() + at, element);
    }
};
