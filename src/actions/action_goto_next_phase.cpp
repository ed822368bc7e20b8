#include "actions/action_goto_next_phase.h"

#include <cstdint>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "turns/phase_initiative.h"
#include "turns/phase_sequence.h"

namespace {

// Both players have resolved their initiative rolls; the event has no name.
const int initiative_resolved_event = 409;

// Whether the current phase lets the initiative phase end: only the real
// initiative phase can hold it back.
bool initiative_decided(game_state* game) {
    phase_initiative* initiative = dynamic_cast<phase_initiative*>(game->phases->current_phase());
    return initiative == nullptr || initiative->initiative_decided(game);
}

}  // namespace

action_goto_next_phase::action_goto_next_phase() { type_id = class_type_id; }

void action_goto_next_phase::init(::player* p) {
    player = p;
    parent = nullptr;
    state = 1;
}

std::string action_goto_next_phase::to_string() const { return "Proceed to next phase"; }

bool action_goto_next_phase::execute(game_state* game, action_group_list&) {
    if (state == 2) {
        // The abilities that leaving the phase triggered have resolved.
        game->advance_phase();
        return false;
    }
    if (state != 1) return false;

    phase_sequence* phases = game->phases;
    int id = phases->phase_id_at(phases->current_index());
    if (id == PHASE_ID_INITIATIVE) {
        // Queued abilities resolve before the initiative phase is left; this
        // action then runs again.
        if (!game->triggered_queue.empty()) return true;
        if (!initiative_decided(game)) return false;
    }

    game->journal_set_int(&state, 2);
    phases->exit_current_phase(game);

    // At the end of a decisive turn the conquest phase is left but no next
    // phase is entered: the game loop ends the game.
    if (id == PHASE_ID_CONQUEST && game->is_game_over()) return false;

    if (id == PHASE_ID_INITIATIVE) {
        event_entity::notify_event(initiative_resolved_event, game, nullptr);
        if (!game->anyone_searching()) {
            event_entity::raise_event(EVENT_ID_INFO, game, "Both players have resolved rolling initiative",
                                      reinterpret_cast<void*>(static_cast<std::intptr_t>(initiative_resolved_event)));
        }
    }

    // Abilities that heard the exit resolve above this action, which then
    // enters the next phase in its second step.
    if (!game->triggered_queue.empty()) return true;

    game->advance_phase();
    return false;
}
