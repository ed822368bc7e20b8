#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

class ability;
class piece;
class zone;

// Listens, from init until it ends, for one target piece to be destroyed
// during its present stay in play. Each such destruction queues the effect;
// when the engine resolves it, it offers moving one creature of the side
// that controls the source ability's piece from one zone into another (a
// graveyard into reserves, as a rule), followed by a pass when the move
// may be declined. The moves name the effect as their source, so their
// texts begin "Resolve Move creature between zones if target destroyed :".
class effect_move_creature_between_zones_if_target_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MOVE_CREATURE_BETWEEN_ZONES_IF_TARGET_DESTROYED;

    // Bound once to on_piece_destroyed; registered for the destruction
    // event from init until the effect expires.
    event_listener listener_function;
    ::piece* target;  // borrowed
    // The target's stay in play when the effect was made.
    int entered_play_count;
    zone* from_zone;  // borrowed
    zone* to_zone;    // borrowed
    bool is_may;

    effect_move_creature_between_zones_if_target_destroyed();

    // Starts listening, on behalf of this effect (journaled). The
    // description is "Move creature between zones if target destroyed : "
    // and the source's text.
    void init(::player* controller, ability* source_, game_state* game, ::piece* target_, zone* from_zone_,
              zone* to_zone_, bool is_may_);

    // "Resolve " and the description.
    std::string to_string() const override;
    // Offers the moves as one group (nothing, not even the pass, when no
    // creature may move). Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Stops listening.
    void expire(game_state* game, int event_id) override;

    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    source_text_cache source_text_;
    std::vector<action*> offered_;
};
