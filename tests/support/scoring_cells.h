#pragma once

#include "game/game_state.h"
#include "game/zone.h"

// Makes the cell a scoring cell of the side (0 Silver, 1 Gold), or no
// longer one, as the rules file does at setup: the zone's own flag, which
// the rules that ask for a scoring cell read, and the cell's bit in the
// side's scoring-cell mask, which conquest scoring reads. Set directly,
// without the journal, as a starting position.
inline void set_rules_scoring_cell(game_state& game, zone* cell, int side, bool scoring = true)
{
    cell->scoring_cell[side] = scoring;
    if (scoring)
        game.scoring_cell_masks[side] |= cell->mask;
    else
        game.scoring_cell_masks[side] &= ~cell->mask;
}

// No cell scores for either side.
inline void clear_scoring_cells(game_state& game)
{
    for (zone* cell : game.cells) {
        set_rules_scoring_cell(game, cell, 0, false);
        set_rules_scoring_cell(game, cell, 1, false);
    }
}
