#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class action_spawn_piece;

// Triggered as a matching piece is about to be spawned into a matching
// cell: the ability's player may sacrifice one matching piece, and the
// spawning piece then lands in the zone the sacrificed piece left instead
// of the cell first chosen.
class shapechange : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SHAPECHANGE;

    // Referred to, not owned.
    condition_list spawn_piece_conditions;
    condition_list sacrifice_piece_conditions;
    condition_list spawn_cell_conditions;
    // The spawn that triggered the ability (journaled); null before.
    action_spawn_piece* spawn_action;

    shapechange(piece* owner, const condition_list& spawn_piece_conditions,
                const condition_list& sacrifice_piece_conditions, const condition_list& spawn_cell_conditions,
                const std::string& desc, const std::string& desc_long);
    ~shapechange() override;

    // After a sacrifice that took place, the spawn goes to the zone left.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // The owner is in play, the spawning piece and the spawn's destination
    // match.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the spawn action.
    void reset(game_state* game, void* event_data) override;
    // Offers every matching piece's sacrifice and, beside them, a pass.
    bool resolve(game_state* game) override;
};
