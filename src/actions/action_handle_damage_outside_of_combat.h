#pragma once

#include <vector>

#include "actions/action.h"

class piece;
class zone;

// Does, after damage dealt while no attack runs, what an attack's last steps
// would do: marks the damaged pieces, offers deathblows and resolves the
// disruptions and destructions.
class action_handle_damage_outside_of_combat : public action {
public:
    static const int class_type_id = 31;

    // Cells from which the acting player may still make a deathblow.
    std::vector<zone*> deathblow_cells;
    // The same for the acting player's opponent.
    std::vector<zone*> opponent_deathblow_cells;
    // The damaged pieces whose fate this handling has already decided.
    std::vector<piece*> handled_pieces;

    action_handle_damage_outside_of_combat();
    void init(::player* acting);
    std::string to_string() const override;
};
