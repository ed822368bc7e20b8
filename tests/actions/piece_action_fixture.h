#pragma once

// A small board for the tests of the actions that disrupt, destroy and
// remove pieces: a silver raider and a gold warden share C3, both tagged
// like warband pieces; the listeners note every information line and every
// destruction, disruption and removal event with its text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/runner_game.h"
#include "support/state_dump.h"

struct piece_action_game {
    runner_game g;
    game_state* game = &g.game;
    hook_keeper hooks;
    // "id text" per event heard; information lines also carry their data
    // number: "1 [705] Disrupting ...".
    std::vector<std::string> heard;
    event_listener listener = [this](int id, game_state*, const std::string& text, void* data) {
        std::string line = std::to_string(id);
        if (id == EVENT_ID_INFO && data != nullptr) {
            line += " [" + std::to_string(reinterpret_cast<std::intptr_t>(data)) + "]";
        }
        heard.push_back(line + " " + text);
    };
    piece* raider = g.creature(&g.silver, "Raider", "C3");
    piece* warden = g.creature(&g.gold, "Warden", "C3");

    piece_action_game() {
        raider->set_name("Raider (A)");
        warden->set_name("Warden (B)");
        for (int id : std::initializer_list<int>{EVENT_ID_INFO, EVENT_ID_PIECE_DESTROYED, EVENT_ID_PIECE_DISRUPTED_MOVED,
                       EVENT_ID_PIECE_DISRUPTED_NO_MOVE, EVENT_ID_PIECE_BANISHED, EVENT_ID_PIECE_SACRIFICED, 3005}) {
            game->add_event_listener(id, &listener);
        }
        game->commit_frame(nullptr);
    }

    // The texts of the actions of the top stack entry's first group.
    std::vector<std::string> offered() const {
        std::vector<std::string> texts;
        if (game->resolution_stack.empty()) return texts;
        const action_group_list* top = game->resolution_stack.back();
        if (top->empty()) return texts;
        for (const action* a : *top->front()) texts.push_back(a->to_string());
        return texts;
    }
    // The i-th action of the top stack entry's first group.
    action* offered_action(std::size_t i) const { return (*game->resolution_stack.back()->front())[i]; }
    // The heard lines that start with the id.
    std::vector<std::string> heard_of(int id) const {
        std::vector<std::string> lines;
        std::string prefix = std::to_string(id) + " ";
        for (const std::string& line : heard) {
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }
};
