#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// Changes where the pieces that meet the spawning-piece conditions may be
// spawned: the allow form adds every cell that passes the cell conditions
// (after the default cells), the disallow form takes every listed zone that
// passes them out again, last of all. It acts on both the creature spawn
// zones and the location spawn cells, and holds from the warband's binding
// on, whatever zone its piece is in; whether it answers is asked at each
// question (the ability is current, usable, and the piece matches).
class spawnable_cells_modify : public static_ability {
public:
    static const int class_type_id = 11842;

    // Never owned.
    condition_list spawning_piece_conditions;
    condition_list cell_conditions;
    bool disallow;
    // Bound to hook in bind; both spawn lists hold it.
    zone_list_player_piece_hook cells_hook;
    // The matching zones of the running question; never journaled.
    std::vector<zone*> matching;

    spawnable_cells_modify(piece* owner, const condition_list& spawning_piece_conditions,
                           const condition_list& cell_conditions, bool disallow, bool always_on,
                           const std::string& desc, const std::string& desc_long);

    // Binds the hook and puts it in force at once.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Entering and leaving play change nothing.
    void enable(game_state* game, ::zone* from, ::zone* to, bool spawned) override;
    void disable(game_state* game, ::zone* from) override;
    // The hook into both lists (journaled): the modify layer for the allow
    // form, the final layer for the disallow form.
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    bool hook(zone_list& zones, game_state* game, ::player* spawning_player, piece* spawning);
};
