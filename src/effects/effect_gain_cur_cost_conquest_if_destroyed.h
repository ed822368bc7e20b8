#pragma once

#include <string>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

class piece;

// Rewards the destruction of one target: when the target is destroyed while
// the effect listens, the effect queues itself as a group of its own, notes
// the target's current spawn cost and stops listening; executed from that
// group, it gives the beneficiary's side that many bonus conquest points.
// The first run, through apply right after init, gives 0.
//
// The target is the piece object during the stay in play it had at init: a
// target that has entered play again since is another piece and earns
// nothing. A destruction counts whoever caused it; a sacrifice, banishment,
// removal or replaced destruction is no destruction.
//
// The effect keeps no source: its description quotes the source's text
// instead ("Gain X conquest if target destroyed : " and the text, with the
// letter X as it stands).
class effect_gain_cur_cost_conquest_if_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_CUR_COST_CONQUEST_IF_DESTROYED;

    // Bound once to on_piece_destroyed; registered for the destruction
    // event from init until the target is destroyed or the effect expires.
    event_listener listener_function;
    ::piece* target;          // borrowed
    ::player* beneficiary;    // borrowed
    int target_incarnation;   // the target's incarnation at init
    // Conquest points to give: 0 from init, then the target's spawn cost
    // when it is destroyed (journaled).
    int amount;
    // Set (journaled) once the target's destruction has been seen and the
    // listener removed.
    bool triggered;

    effect_gain_cur_cost_conquest_if_destroyed();

    // Sets the description and the fields and registers the listener
    // (journaled) on behalf of this effect.
    void init(::player* controller, action* source_, game_state* game, ::piece* target_, ::player* beneficiary_);

    // Gives the beneficiary's side amount bonus conquest (journaled, also
    // when 0). Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Stops listening, unless the target's destruction already did.
    void expire(game_state* game, int event_id) override;

    // Hears a destruction: for the target, during its remembered stay,
    // queues this effect, sets amount to the target's spawn cost under the
    // spawn-cost rules (never below 0), sets triggered and unregisters.
    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    source_text_cache source_text;
};
