#pragma once

// Drives one use of an ability in a fixture game the way the engine runs it:
// its start (an activation, or the ability itself for a trigger), then the
// resolution stack entry by entry. A choice of more than one alternative is
// noted (the texts, in offered order) and answered by the next scripted
// text, or by the first alternative once the script is used up; a single
// alternative is taken without asking, as the engine does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"

struct gambit_use {
    std::vector<std::vector<std::string>> choices;
    // Off for a search step that must not allocate: nothing is noted.
    bool note = true;

    void run(game_state* g, action* start, const std::vector<std::string>& script) {
        g->execute_action(start);
        std::size_t next = 0;
        for (int guard = 0; guard < 80; ++guard) {
            if (!g->triggered_queue.empty()) g->push_queued_groups();
            if (g->resolution_stack.empty()) return;
            action_group* group = g->resolution_stack.back()->front();
            action* chosen = group->front();
            if (group->size() > 1 && (note || next < script.size())) {
                std::vector<std::string> texts;
                for (const action* a : *group) texts.push_back(a->to_string());
                if (next < script.size()) {
                    chosen = nullptr;
                    for (action* a : *group) {
                        if (a->to_string() == script[next]) chosen = a;
                    }
                    if (chosen == nullptr) {
                        ADD_FAILURE() << "not offered: " << script[next];
                        return;
                    }
                    ++next;
                }
                choices.push_back(texts);
            }
            g->execute_action(chosen);
        }
        ADD_FAILURE() << "the use did not end";
    }
};
