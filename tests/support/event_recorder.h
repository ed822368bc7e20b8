#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "journal/events/event_listener.h"

// Records every event of the given ids that a game state raises or
// notifies, in order: its id, its text and its data. Registered once, as
// part of the starting position (the caller commits it with the position).
struct event_recorder {
    struct entry {
        int id;
        std::string text;
        void* data;
    };
    std::vector<entry> heard;
    event_listener listener;

    event_recorder(game_state& game, std::initializer_list<int> ids) {
        listener = [this](int id, game_state*, const std::string& text, void* data) {
            heard.push_back(entry{id, text, data});
        };
        for (int id : ids) game.add_event_listener(id, &listener);
    }

    // The texts heard, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const entry& e : heard) out.push_back(e.text);
        return out;
    }
    // The data of an information line read as the event id it reports.
    static long reported_id(const entry& e) { return static_cast<long>(reinterpret_cast<std::intptr_t>(e.data)); }
    void clear() { heard.clear(); }
};
