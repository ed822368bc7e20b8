#pragma once

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"

// Gloom: when its event comes, every creature on the board, friend or foe,
// is pushed one cell back toward its own controller's spawn row, one at a
// time. Four passes run from the creatures nearest their own spawn row to
// those furthest from it; within a pass the player picks the order. A
// creature moves at most once per resolution.
//
// The pass and the moved list change only through the journal.
class gloom : public triggered_ability {
public:
    std::vector<piece*> moved;
    int pass;

    gloom(piece* owner, int trigger_event, const condition_list& trigger_conditions, const std::string& desc,
          const std::string& desc_long);

    // Records a finished move and asks for damage to be handled before the
    // next one.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // A new resolution: pass 1, nobody moved.
    void reset(game_state* game, void* event_data) override;
    // Offers the moves of the current pass, or moves on to the next pass;
    // false once the fourth pass has nothing left.
    bool resolve(game_state* game) override;
};
