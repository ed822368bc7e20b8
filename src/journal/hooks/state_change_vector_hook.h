#pragma once

#include <vector>

#include "journal/hooks/hook_list.h"
#include "journal/hooks/state_change_hook_record.h"

// The journal record of one registration (op 1) or one removal (op 2) of a
// hook callable in one layer of a hook list. Hook records come from the game
// state's spare stack of their callable type (register_hook and
// unregister_hook take them there) and go back to it when they are undone,
// so a warm search registers and removes hooks without allocating.
//
// The record remembers where it added or removed the callable, so that undo
// restores the layer exactly, order included.
template <typename Hook>
class state_change_vector_hook : public state_change_hook_record {
public:
    typedef std::vector<Hook*> layer_type;

    int op;
    layer_type* target;
    Hook* element;
    int position;      // where apply put or found the callable; -1 when nothing changed

    state_change_vector_hook()
        : state_change_hook_record(hook_record_slot<Hook>()), op(0), target(nullptr), element(nullptr),
          position(-1) {}

    state_change_vector_hook(int op, layer_type* target, Hook* element) : state_change_vector_hook() {
        init(op, target, element);
    }

    void init(int op_, layer_type* target_, Hook* element_) {
        op = op_;
        target = target_;
        element = element_;
        position = -1;
    }

    void apply(game_state*) override {
        position = -1;
        if (op == STATE_CHANGE_OP_ADD) {
            position = static_cast<int>(target->size());
            target->push_back(element);
        } else if (op == STATE_CHANGE_OP_REMOVE) {
            for (size_t i = 0; i < target->size(); ++i) {
                if ((*target)[i] == element) {
                    position = static_cast<int>(i);
                    target->erase(target->begin() + i);
                    break;
                }
            }
        }
    }

    void undo(game_state*) override {
        if (position < 0) return;
        size_t at = static_cast<size_t>(position);
        if (op == STATE_CHANGE_OP_ADD) {
            if (at < target->size() && (*target)[at] == element) {
                target->erase(target->begin() + at);
            } else {
                // Not where it was put: take the last registration instead.
                for (size_t i = target->size(); i-- > 0;) {
                    if ((*target)[i] == element) {
                        target->erase(target->begin() + i);
                        break;
                    }
                }
            }
        } else if (op == STATE_CHANGE_OP_REMOVE) {
            if (at > target->size()) at = target->size();
            target->insert(target->begin() + at, element);
        }
    }
};
