#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

class ability;
class action_choose_disrupt_destination;
class piece;

// Waits, from init until it ends, for one target piece to be disrupted
// during its present stay in play. Once the destination of the disruption
// is chosen, and before the piece moves, it stops listening and queues
// itself. Resolved, it takes control of the piece for the new controller
// until the end of the turn, at once or, when optional, as a choice beside
// a pass; taking control calls the disruption's move off, so the piece
// stays in its cell under its new controller. Control is refused, and the
// disruption goes on, when the piece may not stay in its zone for the new
// controller (the stacking limit).
class effect_take_control_if_disrupted : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_TAKE_CONTROL_IF_DISRUPTED;

    // Bound once to on_event; registered for the choice of a disruption's
    // destination from init until it triggers or the effect ends.
    event_listener listener_function;
    ::piece* piece;  // borrowed
    // The piece's stay in play when the effect was made.
    int entered_play_count;
    // Taking control is offered beside a pass.
    bool may;
    // The listener is gone, by triggering or by the end; journaled.
    bool done;
    ::player* new_controller;  // borrowed
    // The disruption that triggered the effect; journaled.
    action_choose_disrupt_destination* disrupt_action;

    effect_take_control_if_disrupted();

    // The description is "Take control of <piece> if disrupted : " and the
    // source's text. Starts listening, on behalf of this effect
    // (journaled).
    void init(::player* controller, ability* source_, game_state* game, ::piece* target,
              ::player* new_controller_, bool may_);

    // Takes control, offers it, or says outside a search "<ability>: Cannot
    // take control of '<piece>', would violate stacking limit.". Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // After the change of control was chosen: files it until the end of the
    // turn and calls the disruption's move off. A pass changes nothing.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Stops listening, unless the effect has triggered.
    void expire(game_state* game, int event_id) override;

    // The listener of the chosen destination; the data is the disruption.
    void on_event(int event_id, game_state* game, const std::string& text, void* data);

private:
    // Calls the triggering disruption's move off (journaled).
    void cancel_disruption(game_state* game);

    source_text_cache source_text_;
    std::vector<action*> offered_;
};
