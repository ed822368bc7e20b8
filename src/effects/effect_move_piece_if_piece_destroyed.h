#pragma once

#include <string>
#include <vector>

#include "conditions/condition.h"
#include "effects/effect.h"
#include "journal/events/event_listener.h"

class ability;
class calculation;
class piece;
class zone;

// Waits, from init until it ends, for one watched piece to be destroyed
// during its present stay in play. At that destruction it stops listening
// and queues itself; when the engine resolves it, it offers moving one
// piece of its source zones, which passes the piece conditions and whose
// printed spawn cost is within a bound computed then, into one of its
// destination zones that the piece may enter, followed by a pass when the
// move may be declined. The moves name the source ability.
class effect_move_piece_if_piece_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MOVE_PIECE_IF_PIECE_DESTROYED;

    // Bound once to on_piece_destroyed; registered for the destruction
    // event from init until the watched piece's destruction or the end.
    event_listener listener_function;
    ::piece* watched_piece;  // borrowed
    // The watched piece's stay in play when the effect was made.
    int entered_play_count;
    // Named in the pass as the player who declines.
    ::player* passing_player;
    // Own copies of the lists; zones and conditions are borrowed.
    std::vector<zone*> src_zones;
    std::vector<zone*> dest_zones;
    condition_list piece_conditions;
    // Gives the bound on the spawn cost; evaluated with the watched piece.
    // Borrowed; without one there is no bound.
    calculation* cost_calculation;
    // The watched piece was destroyed; journaled.
    bool triggered;
    bool is_may;

    effect_move_piece_if_piece_destroyed();

    // Starts listening, on behalf of this effect (journaled); the
    // description is a copy of the source's name.
    void init(::player* controller, ability* source_, game_state* game, ::player* passing_player_,
              ::piece* watched_piece_, const condition_list& piece_conditions_,
              const std::vector<zone*>& src_zones_, const std::vector<zone*>& dest_zones_,
              calculation* cost_calculation_, bool is_may_);

    // "Resolve " and the description.
    std::string to_string() const override;
    // Offers the moves as one group (nothing, not even the pass, when no
    // move is allowed). Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Stops listening unless the destruction has already done so.
    void expire(game_state* game, int event_id) override;

    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    std::vector<action*> offered_;
};
