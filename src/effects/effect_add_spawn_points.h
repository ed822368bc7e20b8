#pragma once

#include "effects/effect.h"

class ability;

// Gives a player spawn points: free points in the player's spawn pool at
// once, or, as bonus points, points the player receives with the next
// spawn-point calculation. The gain is announced on event 603, with its
// line outside a search and without it in one. The ability that uses it
// makes it once and sets amount and the receiving player before each use.
class effect_add_spawn_points : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ADD_SPAWN_POINTS;

    // The event id of spawn-point announcements; it has no EVENT_ID_ name.
    static const int spawn_points_event = 603;

    int amount;
    bool bonus;
    // Borrowed; may be null until the creator sets it. Without one the
    // effect changes nothing and equals no other spawn-point effect.
    ::player* receiving_player;

    // "Gain additional <amount>[ bonus] spawn point(s)".
    effect_add_spawn_points(::player* controller, ability* source_, int amount_, bool bonus_,
                            ::player* receiving_player_);

    // Rebuilds the description for the current amount; the digits come from
    // the game's pooled buffers.
    void update_description(game_state* game);

    // Another spawn-point effect equals this one when the bonus flag, the
    // amount and the receiving player's side agree and the effect equality
    // holds; any other action compares by the effect equality.
    bool equals(const action& other) const override;

    // Bonus points go to the receiving player's bonus, free points to the
    // pool of the receiving player's side (both journaled); then event 603
    // announces the gain, outside a search as "<label>: <player> gained <n>
    // bonus spawn point(s)" or "<label>: <player> had <n> spawn point(s)
    // added to their pool", the label being the source ability's short
    // name, or its piece's name when that is empty, and with the empty text
    // in a search. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
