#pragma once

#include <string>
#include <utility>
#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

class ability;
class piece;

// Notes, from init until it ends, the destruction of each of a set of
// target pieces during the stay in play it was listed with. At its end it
// queues itself; when the engine resolves it and every target was
// destroyed (an empty set counts as all destroyed), it offers moving the
// mover, still standing in a cell, into each adjacent cell it may enter,
// followed by a pass when the move may be declined. The moves name the
// effect as their source.
class effect_move_creature_if_all_targets_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MOVE_CREATURE_IF_ALL_TARGETS_DESTROYED;

    // A target and its stay in play when it was listed; a stay of -1 marks
    // a target seen destroyed (journaled).
    typedef std::pair<::piece*, int> target_entry;

    // Bound once to on_piece_destroyed; registered for the destruction
    // event from init until the effect expires.
    event_listener listener_function;
    // Own copy of the creator's list, in its order; pieces borrowed.
    std::vector<target_entry> targets;
    ::piece* mover;  // borrowed
    bool is_may;

    effect_move_creature_if_all_targets_destroyed();

    // Starts listening, on behalf of this effect (journaled). The
    // description is "Move creature if all targets destroyed : " and the
    // source's text.
    void init(::player* controller, ability* source_, game_state* game, ::piece* mover_,
              const std::vector<target_entry>& targets_, bool is_may_);

    // "Resolve " and the description.
    std::string to_string() const override;
    // Offers the moves as one group, when the mover stands in a cell and
    // every target was destroyed (nothing, not even the pass, when no move
    // is allowed). Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Queues the effect, then stops listening.
    void expire(game_state* game, int event_id) override;

    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    source_text_cache source_text_;
    std::vector<action*> offered_;
};
