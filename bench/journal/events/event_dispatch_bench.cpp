#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/warm_allocations.h"

namespace {

// Dispatch of one event to a number of listeners, among them one that
// removes and re-adds itself and one that raises the same id again from
// inside its call, as triggered abilities and effects do during a search.
// Once warm, a dispatch must allocate nothing: the "allocs" counter is the
// heap allocations per iteration.
void BM_EventDispatch(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const int id = EVENT_ID_PIECE_DESTROYED;
    game_state game;
    long heard = 0;
    bool nested = false;
    std::vector<event_listener> listeners(count, [&](int, game_state*, const std::string&, void*) { ++heard; });
    listeners[0] = [&](int, game_state* g, const std::string&, void*) {
        if (nested)
            return;
        nested = true;
        event_entity::notify_event(id, g, nullptr);
        nested = false;
    };
    listeners[count - 1] = [&](int, game_state* g, const std::string&, void*) {
        event_entity::remove_event_listener(g, id, &listeners[count - 1]);
        event_entity::add_event_listener(g, id, &listeners[count - 1]);
    };
    for (auto& listener : listeners)
        game.add_event_listener(id, &listener);
    game.commit_frame(nullptr);

    const std::string text = "A was destroyed";
    auto step = [&] {
        event_entity::raise_event(id, &game, text, nullptr);
        game.undo_to_frame(game.commit_frame(nullptr));
    };
    measure_warm_steps(state, 3, step, "allocs");
    benchmark::DoNotOptimize(heard);
}

BENCHMARK(BM_EventDispatch)->Arg(4)->Arg(40)->Arg(100);

}  // namespace
