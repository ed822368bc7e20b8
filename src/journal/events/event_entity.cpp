#include "journal/events/event_entity.h"

#include <cstddef>
#include <vector>

#include "game/game_state.h"

const std::string empty_event_text;

namespace {

// Walks a copy of the id's live list, so listeners may add and remove
// listeners (themselves included) while they are called: every listener
// registered when the dispatch began is called once, and one added during
// it is first called by the next dispatch.
//
// The copy lives in the id's dispatch list. A dispatch of the same id
// started by a listener appends its own copy behind the outer one and
// trims it off again when it returns, so the outer walk (by position, as the
// list may grow) is never disturbed. Once the list has grown to the deepest
// nesting seen, a dispatch allocates nothing.
void dispatch(int event_id, game_state* game, const std::string& text, void* data)
{
    const listener_table::entry* lists = game->listener_index.find(event_id);
    if (lists == nullptr || lists->live->empty())
        return;
    const std::vector<event_listener*>& live = *lists->live;

    // A lone listener is called straight from the live list: the walk is
    // the same, and whatever it registers or removes cannot disturb it.
    // The expiry listener (the only one of most of its ids) is the game
    // state's own member function, called without the callable's detour.
    if (live.size() == 1) {
        event_listener* only = live.front();
        if (only == &game->expiry_listener)
            game->on_expiry_event(event_id, game, text, data);
        else
            (*only)(event_id, game, text, data);
        return;
    }

    std::vector<event_listener*>& walk = *lists->walk;
    const std::size_t begin = walk.size();
    walk.insert(walk.end(), live.begin(), live.end());
    const std::size_t end = walk.size();

    // Trims this dispatch's copy off even when a listener throws.
    struct trim_copy {
        std::vector<event_listener*>& walk;
        std::size_t begin;
        ~trim_copy() { walk.resize(begin); }
    } trim{walk, begin};

    for (std::size_t i = begin; i < end; ++i)
        (*walk[i])(event_id, game, text, data);
}

}  // namespace

void event_entity::add_event_listener(game_state* game, int event_id, event_listener* listener)
{
    game->add_event_listener(event_id, listener);
}

void event_entity::remove_event_listener(game_state* game, int event_id, event_listener* listener)
{
    game->remove_event_listener(event_id, listener);
}

void event_entity::raise_event(int event_id, game_state* game, const std::string& text, void* data)
{
    dispatch(event_id, game, text, data);
}

void event_entity::notify_event(int event_id, game_state* game, void* data)
{
    dispatch(event_id, game, empty_event_text, data);
}
