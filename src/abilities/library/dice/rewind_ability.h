#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// "Rewind": once both players have rolled initiative, the owner's controller
// may sacrifice the owner to throw away his own roll and roll again. At most
// once a turn: the ability marks itself used when it triggers and listens
// for the turn's end to clear the mark.
//
// The reroll is offered only when the sacrifice took place; a pass, or a
// sacrifice some rule prevented, leaves both rolls as they are.
class rewind_ability : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REWIND;

    // The steps: offer the sacrifice, offer the reroll, done.
    enum rewind_step { STEP_OFFER_SACRIFICE = 1, STEP_OFFER_REROLL = 2, STEP_DONE = 3 };

    // Set when the ability triggers, cleared when the turn ends (journaled).
    bool used_this_turn;
    // on_turn_ended bound to this ability; registered while used.
    event_listener turn_end_listener;

    explicit rewind_ability(piece* owner);
    ~rewind_ability() override;

    // The owner is in play and the ability has not triggered this turn;
    // then starts listening for the turn's end.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Marks the ability used and starts at the first step.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

    void on_turn_ended(int event_id, game_state* game, const std::string& text, void* data);
};
