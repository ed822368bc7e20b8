#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class zone;

// War Cry: the player chooses the owner's cell or a cell next to it; then
// every creature in a cell next to the chosen one is pulled into it, one at
// a time in the order the player picks, of either side, as long as its own
// controller may move it and it may enter (the stacking limit holds,
// counted after the moves made so far).
class war_cry : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_WAR_CRY;

    // The chosen cell; null before the choice (journaled).
    ::zone* chosen_cell;
    // The creatures pulled in by this use, in order (journaled).
    std::vector<piece*> moved_pieces;

    war_cry(piece* owner, int activation_type, int activation_cost);
    ~war_cry() override;

    // The chosen cell starts the pulling; each finished move is recorded.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Step 1 offers the cells; step 2 offers the next pull, or reports the
    // pulled creatures and ends.
    bool resolve(game_state* game) override;
    // Step 1, no cell, nothing pulled.
    void reset(game_state* game) override;
};
