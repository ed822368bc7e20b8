#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// Strikeback X: when the opponent strikes the owner's cell and that combat
// ends without an enemy creature disrupted or destroyed anywhere, the owner
// makes an X-dice special attack on an enemy creature of its cell, chosen by
// its controller.
//
// The trigger, at the start of the combat, is announced but resolves
// nothing: it arms a listener for the end of the combat and for the
// disruptions and destructions on the way. At the combat's end the listener
// stops listening and, when no enemy creature was lost and the owner still
// stands on the board, queues the ability, which then offers one attack per
// enemy creature of the owner's cell that it may target. Registrations and
// flags are journaled.
class strikeback : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_STRIKEBACK;

    // on_combat_event bound to this ability.
    event_listener combat_listener;
    // X, the dice of the attack.
    int amount;
    // An enemy creature was disrupted, or destroyed, since the combat
    // started (journaled).
    bool enemy_disrupted;
    bool enemy_destroyed;

    strikeback(piece* owner, int amount);
    ~strikeback() override;

    // A strike by the opponent of the owner's controller on the owner's
    // cell, the owner in play; the resolution is held back.
    bool should_trigger(game_state* game, void* event_data, bool* execute_now) override;
    // Clears the flags and arms the listener (journaled).
    void reset(game_state* game, void* event_data) override;
    // Offers the attacks; never reports a resolution.
    bool resolve(game_state* game) override;

    void on_combat_event(int event_id, game_state* game, const std::string& text, void* data);
};
