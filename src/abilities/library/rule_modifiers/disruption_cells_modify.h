#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// Changes where a disrupted piece may be put while the owner is in play: for
// a disrupted piece that matches the piece conditions, the board cells that
// match the cell conditions (and that the piece may enter) are added to the
// destinations, or, with replacement, become the only destinations.
class disruption_cells_modify : public static_ability {
public:
    // The hook as registered in the disruption-cells list; filled by bind.
    zone_list_player_piece_hook hook_function;
    // false: adds cells (after the default, layer 1); true: replaces the
    // list (layer 2).
    bool replacement;
    // Tested on the disrupted piece.
    condition_list piece_conditions;
    // Tested on each board cell, with the owner as reference piece, the
    // disrupted piece as subject and the owner's controller as player.
    condition_list cell_conditions;

    disruption_cells_modify(piece* owner, const condition_list& piece_conditions,
                            const condition_list& cell_conditions, bool replacement, const std::string& desc,
                            const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // True when it added at least one cell. With replacement the list is
    // emptied for a matching piece even when no cell is then added.
    bool hook(zone_list& cells, game_state* game, ::player* chooser, piece* disrupted);

private:
    int layer() const;
};
