#pragma once

#include <string>

#include "conditions/condition.h"
#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class calculation;

// While in force, the spawn cost of every piece that meets the piece
// conditions (every piece with an empty list), and with a filter player only
// of the pieces that player controls at the moment of the query, is raised
// or lowered by the calculation's value, evaluated anew at each query. The
// hook sits in the modify layer of the spawn-cost list, so it adds to the
// printed or replaced cost, and the final cost never drops below 0.
class effect_spawn_cost_modify_piece_match : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_SPAWN_COST_MODIFY_PIECE_MATCH;

    // Bound once to hook; the modify layer of the spawn-cost list holds its
    // address while the effect is in force.
    int_piece_zone_hook hook_function;
    ::player* filter_player;          // borrowed; null covers both players
    const ::calculation* calculation;  // borrowed from the creator
    // A copy of the creator's list; the conditions stay the creator's.
    condition_list piece_conditions;

    // The description stays the base's.
    effect_spawn_cost_modify_piece_match();

    // The list is copied into the storage the object already has.
    void init(::player* controller, ability* source_, ::player* filter_player_, const ::calculation* calculation_,
              const condition_list& piece_conditions_);

    // "spawn cost is modified by TODO", whatever the effect covers.
    std::string to_string() const override;
    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Adds the calculation's value for a covered piece; passes for every
    // other. The zone is not consulted.
    bool hook(int* value, game_state* game, piece* subject, zone* target_zone);
};
