#pragma once

#include <string>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

// Gives a player a fixed number of bonus conquest points for every enemy
// creature destroyed while the effect is in force, whoever destroyed it;
// its creator lets it last until the end of the turn. Executing the effect
// starts the listening, expiring it ends it.
class effect_score_conquest_for_destroyed_this_combat : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_SCORE_CONQUEST_FOR_DESTROYED_THIS_COMBAT;

    // Bound once to on_piece_destroyed; registered for the destruction
    // event from execute until expire.
    event_listener listener_function;
    ::player* beneficiary;  // borrowed
    // Conquest points for each enemy creature destroyed.
    int amount;

    effect_score_conquest_for_destroyed_this_combat();

    // The description is "Gain <amount> conquest for each enemy destroyed : "
    // and the source's text.
    void init(::player* controller, action* source_, int amount_, ::player* beneficiary_);

    // Registers the listener, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the listener.
    void expire(game_state* game, int event_id) override;
    // "Resolve " and the description, which quotes the source already.
    std::string to_string() const override;

    // Hears a destruction: a creature not controlled by the beneficiary
    // gives the beneficiary's side amount bonus conquest (journaled).
    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    source_text_cache source_text;
};
