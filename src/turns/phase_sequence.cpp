#include "turns/phase_sequence.h"

#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "turns/phase.h"

namespace {

// Event data that is a number rather than a record travels as the pointer
// value itself.
void* number_as_data(long value) { return reinterpret_cast<void*>(value); }

}  // namespace

phase_sequence::phase_sequence(const std::vector<int>& phase_ids_, const std::vector<std::string>& names_,
                               const std::vector<phase*>& phases_)
    : phases(phases_), phase_ids(phase_ids_), names(names_), current(0) {
    for (int id = 0; id < indexed_phase_ids; ++id) {
        first_index[id] = index_of_phase_id_by_scan(id);
        horizon_index_of[id] = horizon_index_by_scan(id);
    }
}

int phase_sequence::index_of_phase_id_by_scan(int id) const {
    for (size_t i = 0; i < phase_ids.size(); ++i) {
        if (phase_ids[i] == id) return static_cast<int>(i);
    }
    return -1;
}

int phase_sequence::horizon_index_by_scan(int id) const {
    // The sequence never holds an id above the conquest phase, so the walk
    // stops there.
    int index = index_of_phase_id_by_scan(id);
    for (int next = id; index == -1 && next < PHASE_ID_CONQUEST;) index = index_of_phase_id_by_scan(++next);
    return index;
}

std::string phase_sequence::current_phase_name() const { return names[current]; }

action_group* phase_sequence::build_phase_actions(game_state* game) {
    return current_phase()->handle(game, PHASE_STEP_BUILD_ACTIONS);
}

void phase_sequence::exit_current_phase(game_state* game) {
    // Effects that last until the end of the phase end at this notification,
    // so the phase's own exit step already runs without them.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, game, number_as_data(phase_ids[current]));
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, "Exiting phase " + names[current],
                                  number_as_data(EVENT_ID_PHASE_EXIT));
    }
    phases[current]->handle(game, PHASE_STEP_EXIT);
}

void phase_sequence::enter_next_phase(game_state* game) {
    // The position always moves at least once; at least one phase of the turn
    // never asks to be skipped.
    do {
        current = next_index(current);
    } while (phases[current]->should_skip(game, phase_ids[current]));
    phases[current]->handle(game, PHASE_STEP_ENTER);
    // Most turns have no listener of the entry: the probe is cheaper than
    // the call that would find nobody.
    if (game->has_event_listeners(EVENT_ID_PHASE_ENTER))
        event_entity::notify_event(EVENT_ID_PHASE_ENTER, game, number_as_data(phase_ids[current]));
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, "Entering phase " + names[current],
                                  number_as_data(EVENT_ID_PHASE_ENTER));
    }
}

void phase_sequence::restart() { current = 0; }
