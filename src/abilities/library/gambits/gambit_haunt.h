#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"
#include "journal/journal_maps.h"

class zone;

// Haunt Gambit: its controller may let the opponent gain a victory point;
// once the award is seen, the controller chooses a cell that holds an enemy
// creature and may move each of the opponent's creatures there up to amount
// cells, one step at a time, piece by piece as the Haste Gambit does.
//
// Steps: 1 ready, 2 offer open, 4 choose the cell (the award listener moves
// the step straight from 2 to 4), 5 choose a new piece of the cell or stop,
// 6 another step of the moving piece or stop it, 7 finished. The award
// listener stays registered until the resolution finishes.
class gambit_haunt : public activated_ability {
public:
    event_listener award_listener;
    int amount;
    // The chosen cell (journaled).
    zone* target_cell;
    // The piece whose steps are being chosen (journaled).
    piece* moving_piece;
    // Steps taken by each piece in this resolution (journaled).
    ptr_int_map cells_moved;
    std::string done_one_text;
    std::string done_all_text;

    gambit_haunt(piece* owner, int amount, int activation_type, int activation_cost);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Step 1, no moving piece, no cell, no steps counted; journaled.
    void reset(game_state* game) override;

    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);

private:
    void offer_done(game_state* game, const std::string& text);
    bool finish(game_state* game);
};
