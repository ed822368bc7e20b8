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

    event_recorder() {
        listener = [this](int id, game_state*, const std::string& text, void* data) {
            heard.push_back(entry{id, text, data});
        };
    }
    event_recorder(game_state& game, std::initializer_list<int> ids) : event_recorder() { listen(game, ids); }

    // Registers for more ids.
    void listen(game_state& game, std::initializer_list<int> ids) {
        for (int id : ids) game.add_event_listener(id, &listener);
    }

    // The ids heard, in order.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const entry& e : heard) out.push_back(e.id);
        return out;
    }
    // The texts heard, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const entry& e : heard) out.push_back(e.text);
        return out;
    }
    // One line per event heard: the id, then the text when there is one,
    // then the data: a small number as such (a report's data is the id of
    // the event it describes), "-" for null and "*" for a pointer.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const entry& e : heard) {
            std::intptr_t value = reinterpret_cast<std::intptr_t>(e.data);
            std::string shown = e.data == nullptr ? "-" : value < 100000 ? std::to_string(value) : "*";
            out.push_back(std::to_string(e.id) + (e.text.empty() ? "" : " " + e.text) + " " + shown);
        }
        return out;
    }
    // The data of an information line read as the event id it reports.
    static long reported_id(const entry& e) { return static_cast<long>(reinterpret_cast<std::intptr_t>(e.data)); }
    void clear() { heard.clear(); }
};
