#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class zone;

// Splat X: at the end of an initiative phase after which a player (either
// one) would skip the spawn phase, the controller of the owner, standing in
// a cell, may sacrifice it. If they do, the owner makes a separate X-dice
// special attack on each enemy creature of the cell it stood in, then of
// the cells orthogonally adjacent to it, in their adjacency order. The
// enemies of the first of those cells that still has any are offered
// together; the player picks which is attacked next. Each enemy is attacked
// once, and damage is handled between the attacks.
//
// Steps (the state, journaled): 1 sacrifice or pass, 2 attacks, 3 passed.
class splat : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SPLAT;

    // X, the dice of every attack.
    int amount;
    // The cell the owner stood in when the sacrifice was offered
    // (journaled).
    zone* splat_cell;
    // The defenders attacked in the running resolution (journaled).
    std::vector<piece*> attacked_pieces;

    splat(piece* owner, int amount);
    ~splat() override;

    // Reads the sacrifice, the pass and each finished attack.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // The trigger conditions, the end of the initiative phase, and some
    // player without a spawn phase ahead.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Step 1 and no defender attacked yet (journaled).
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
