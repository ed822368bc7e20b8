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
    : phases(phases_), phase_ids(phase_ids_), names(names_), current(0) {}

phase* phase_sequence::current_phase() const { return phases[current]; }

int phase_sequence::current_index() const { return current; }

int phase_sequence::next_index(int i) const {
    if (i + 1 >= static_cast<int>(phases.size())) return 0;
    return i + 1;
}

int phase_sequence::phase_id_at(int i) const { return phase_ids[i]; }

int phase_sequence::index_of_phase_id(int id) const {
    for (size_t i = 0; i < phase_ids.size(); ++i) {
        if (phase_ids[i] == id) return static_cast<int>(i);
    }
    return -1;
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
    event_entity::notify_event(EVENT_ID_PHASE_ENTER, game, number_as_data(phase_ids[current]));
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, "Entering phase " + names[current],
                                  number_as_data(EVENT_ID_PHASE_ENTER));
    }
}

void phase_sequence::restart() { current = 0; }
