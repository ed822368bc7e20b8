#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "journal/state_change.h"

// The elements the game state's list records keep for their undo, newest
// last (see state_change_vector): the game state's own stack, defined with
// the journal.
std::vector<std::uintptr_t>& journal_kept_elements(game_state* game);

// The common form of the records that change a list: op 1 appends the
// element, op 2 removes it, op 3 empties the list and keeps its contents for
// the undo. With RemoveAll, op 2 removes every equal element instead of the
// first one.
//
// Apply remembers where it added or removed, so undo restores the list
// exactly, order included: a removed element goes back to its old place and
// an added one is taken from where it was put. A removal that finds nothing
// changes nothing and its undo does nothing either.
//
// What an emptying keeps (the contents, in order) and what a removal of
// every equal element keeps (the former places, ascending) goes on the game
// state's stack of kept elements, and the record keeps only how many it put
// there. Records are undone newest first, so a record's elements are the
// top of the stack when it is undone; records let go of unundone (the
// journal's oldest, or open ones kept in place) give theirs back in the
// same order (see kept_elements). A list record is therefore five words
// whatever it empties, and an emptied list keeps its storage for the
// elements added after.
template <typename T, int Kind, bool RemoveAll = false>
class state_change_vector : public state_change {
public:
    typedef std::vector<T> list_type;

    int op;
    list_type* target;
    T element;
    // Where apply put or found the element; -1 when it changed nothing. For
    // op 3, and op 2 with RemoveAll, the number of elements apply put on the
    // kept stack.
    int position;

    state_change_vector() : state_change(Kind), op(0), target(nullptr), element(), position(-1) {}

    void init(int op_, list_type* target_, T element_) {
        op = op_;
        target = target_;
        element = element_;
    }

    void apply(game_state* game) override {
        position = -1;
        switch (op) {
        case STATE_CHANGE_OP_ADD:
            position = static_cast<int>(target->size());
            target->push_back(element);
            break;
        case STATE_CHANGE_OP_REMOVE:
            if (RemoveAll) {
                remove_all(journal_kept_elements(game));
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
        case STATE_CHANGE_OP_EMPTY: {
            std::vector<std::uintptr_t>& kept = journal_kept_elements(game);
            for (const T& kept_element : *target) kept.push_back(to_kept(kept_element));
            position = static_cast<int>(target->size());
            target->clear();
            break;
        }
        default:
            break;
        }
    }

    void undo(game_state* game) override {
        switch (op) {
        case STATE_CHANGE_OP_ADD:
            undo_add();
            break;
        case STATE_CHANGE_OP_REMOVE:
            if (RemoveAll) {
                std::vector<std::uintptr_t>& kept = journal_kept_elements(game);
                const std::size_t first = kept.size() - kept_elements();
                for (std::size_t i = first; i < kept.size(); ++i) insert_at(static_cast<int>(kept[i]));
                kept.resize(first);
            } else if (position >= 0) {
                insert_at(position);
            }
            break;
        case STATE_CHANGE_OP_EMPTY: {
            // Exact undo has emptied the list again by now.
            std::vector<std::uintptr_t>& kept = journal_kept_elements(game);
            const std::size_t first = kept.size() - kept_elements();
            for (std::size_t i = first; i < kept.size(); ++i) target->push_back(from_kept(kept[i]));
            kept.resize(first);
            break;
        }
        default:
            break;
        }
    }

    std::size_t kept_elements() const override {
        const bool keeps = op == STATE_CHANGE_OP_EMPTY || (RemoveAll && op == STATE_CHANGE_OP_REMOVE);
        return keeps && position > 0 ? static_cast<std::size_t>(position) : 0;
    }

private:
    static std::uintptr_t to_kept(T value) {
        if constexpr (std::is_pointer<T>::value) {
            return reinterpret_cast<std::uintptr_t>(value);
        } else {
            return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value));
        }
    }

    static T from_kept(std::uintptr_t value) {
        if constexpr (std::is_pointer<T>::value) {
            return reinterpret_cast<T>(value);
        } else {
            return static_cast<T>(static_cast<std::intptr_t>(value));
        }
    }

    void remove_all(std::vector<std::uintptr_t>& kept) {
        std::size_t kept_places = 0;
        std::size_t left = 0;
        for (std::size_t i = 0; i < target->size(); ++i) {
            if ((*target)[i] == element) {
                kept.push_back(static_cast<std::uintptr_t>(i));
                ++kept_places;
            } else {
                (*target)[left++] = (*target)[i];
            }
        }
        target->resize(left);
        position = static_cast<int>(kept_places);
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
