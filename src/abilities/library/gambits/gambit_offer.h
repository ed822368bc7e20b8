#pragma once

#include "journal/events/event_listener.h"

class ability;
class action;
class game_state;
class player;

// What every gambit shares: its controller may let the opponent gain one
// victory point, and only once that award has been seen does the gambit's
// benefit follow. The steps below are the ability's state, always changed
// through the journal.
namespace gambit_step {
const int ready = 1;        // the next resolution makes the offer
const int offer_open = 2;   // the award listener is registered
const int award_seen = 3;   // the opponent was awarded (not used by every gambit)
const int benefit_due = 4;  // the victory-point effect completed after the award
}  // namespace gambit_step

// The opponent of the controller of the gambit's owner, asked anew each time.
player* gambit_opponent(const ability* self);

// The offer: one pooled victory-point effect giving the opponent 1 point,
// then a pass on the gambit, both chosen by the gambit's player and
// reporting to it. The step becomes offer_open and the award listener is
// registered for the award event (both journaled).
void offer_gambit(game_state* game, ability* self, event_listener* award_listener);

// Whether an award event with this data is the one the gambit waits for:
// the offer is open and the award went to the opponent.
bool is_awaited_gambit_award(const ability* self, void* data);

// Removes the award listener (journaled); nothing when it is not registered.
void drop_gambit_listener(game_state* game, event_listener* award_listener);

// The step that follows the completion of the offer's choice, or -1 when the
// completed action is neither the pass nor the victory-point effect: after a
// pass, finished; after the effect, benefit when the step is award_step
// (the award was seen), otherwise finished.
int gambit_step_after_offer(const ability* self, const action* done, int award_step, int finished);

// Journals the step when it differs.
void set_gambit_step(game_state* game, ability* self, int step);
