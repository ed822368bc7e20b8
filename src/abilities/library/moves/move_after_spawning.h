#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// "A piece spawned while this piece is in play may step to a neighbouring
// cell": whenever a piece that passes the piece conditions comes into play
// by being spawned, and the owner is in play, the owner's controller may
// move it to a cell orthogonally beside the cell it was spawned in. The
// spawned piece's controller may pass instead. Neither the steps nor the
// pass report back to the ability, so no resolution report follows.
class move_after_spawning : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_MOVE_AFTER_SPAWNING;

    // The piece whose spawning triggered the ability (journaled by reset);
    // null until the first trigger.
    piece* spawned_piece;
    // The spawned piece must pass all of them. Not owned.
    condition_list piece_conditions;

    move_after_spawning(piece* owner, const condition_list& piece_conditions, const std::string& desc,
                        const std::string& desc_long);
    ~move_after_spawning() override;

    // The owner is in play, the entry was a spawn and the entering piece
    // passes every piece condition.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the spawned piece for the resolution.
    void reset(game_state* game, void* event_data) override;
    // Offers the steps and the pass; always false.
    bool resolve(game_state* game) override;
};
