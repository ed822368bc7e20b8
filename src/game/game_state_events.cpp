#include <vector>

#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/state_change.h"

namespace {

// Room for this many listeners per id before a list grows.
const std::size_t listener_list_room = 100;

}  // namespace

void game_state::add_event_listener(int event_id, event_listener* listener)
{
    auto found = listeners.find(event_id);
    if (found == listeners.end()) {
        // The id's two lists are made on its first registration and live as
        // long as the game state; making them is not journaled.
        auto* live = new std::vector<event_listener*>();
        live->reserve(listener_list_room);
        auto* walk = new std::vector<event_listener*>();
        walk->reserve(listener_list_room);
        found = listeners.emplace(event_id, live).first;
        listener_snapshots.emplace(event_id, walk);
        listener_index.add(event_id, live, walk);
    }
    // No duplicate test: a listener registered twice is called twice.
    journal_event_listener_list(STATE_CHANGE_OP_ADD, found->second, listener);
}

void game_state::register_event_listener(int event_id, event_listener* listener)
{
    add_event_listener(event_id, listener);
}

void game_state::remove_event_listener(int event_id, event_listener* listener)
{
    auto found = listeners.find(event_id);
    if (found == listeners.end())
        return;  // nothing was ever registered for the id
    journal_event_listener_list(STATE_CHANGE_OP_REMOVE, found->second, listener);
}

void game_state::report_ability_triggered(const std::string* text)
{
    // Counted down again however the delivery ends, a listener's exception
    // included.
    struct delivering {
        int& count;
        explicit delivering(int& c) : count(c) { ++count; }
        ~delivering() { --count; }
    } report(trigger_reports_delivering);
    if (text != nullptr)
        event_entity::raise_event(EVENT_ID_ABILITY_TRIGGERED, this, *text, nullptr);
    else
        event_entity::notify_event(EVENT_ID_ABILITY_TRIGGERED, this, nullptr);
}
