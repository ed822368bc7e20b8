#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

// Lead: the owner leads an allied creature of its cell into one adjacent
// cell, both ending in the same cell. The player first picks the ally (or
// passes, and the owner moves alone), then which of the two moves first;
// the first move fixes the cell of the second. Nothing happens while an
// enemy creature shares the owner's cell.
//
// Steps (the action's state): 1 choose the ally, 2 move, 3 done. The step,
// the flags, the ally and the destination change only through the journal.
class lead : public activated_ability {
public:
    // An ally must pass it; shared with every copy, never owned.
    condition* piece_condition;
    // "<desc> : Select piece", the text of the pass.
    std::string select_text;
    bool ally_moved;
    bool owner_moved;
    piece* chosen_ally;
    zone* destination;

    lead(piece* owner, condition* piece_condition, int activation_type, int activation_cost, const std::string& desc,
         const std::string& desc_long);

    // Reads the chosen ally, the pass or a finished move.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // One step; true while a choice was offered.
    bool resolve(game_state* game) override;
    // A new use: step 1, nobody chosen or moved, no destination.
    void reset(game_state* game) override;

private:
    bool choose_ally(game_state* game);
    bool offer_moves(game_state* game);
    void offer_moves_of(game_state* game, piece* mover);
    void offer_move_to(game_state* game, piece* mover, zone* to);
};
