#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

class piece;

// Counts how many pieces of a list are destroyed while the effect listens,
// and at its end gives the beneficiary's side that many bonus spawn points
// (received with the player's next spawn phase). Every list entry that is
// the destroyed piece counts, so a piece listed twice counts twice, and a
// piece destroyed, brought back and destroyed again counts each time.
class effect_gain_spawn_for_each_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_SPAWN_FOR_EACH_DESTROYED;

    // Bound once to on_piece_destroyed; registered for the destruction
    // event from init until the effect expires.
    event_listener listener_function;
    // Own copy of the creator's list; the pieces are borrowed.
    std::vector<::piece*> pieces;
    ::player* beneficiary;  // borrowed
    // List entries matched by destroyed pieces; journaled.
    int destroyed_count;

    effect_gain_spawn_for_each_destroyed();

    // Registers the listener (journaled) on behalf of this effect, then
    // sets the description ("Gain a spawn point for each destroyed : " and
    // the source's text) and the fields.
    void init(::player* controller, action* source_, game_state* game, ::player* beneficiary_,
              const std::vector<::piece*>& pieces_);

    // Nothing to do at once. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Stops listening and gives the beneficiary's side destroyed_count
    // bonus spawn points (journaled, also when 0).
    void expire(game_state* game, int event_id) override;

    // Hears a destruction: raises destroyed_count by one for each list
    // entry that is the destroyed piece.
    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    source_text_cache source_text;
};
