#pragma once

#include "abilities/framework/triggered_ability.h"

// Insubordination (Assembly): when its event comes, a d6 is rolled for the
// owner's controller. Even: the controller sacrifices one of its creatures
// on the board. Odd: the controller puts a creature from its reserves into
// its graveyard, or declines, and then the owner, if on the board, is
// sacrificed.
class insubordination_assembly : public triggered_ability {
public:
    insubordination_assembly(piece* owner, int trigger_event, const condition_list& trigger_conditions);

    // A decline sacrifices the owner when it stands on the board.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Rolls and offers the choices; one step, always false.
    bool resolve(game_state* game) override;

private:
    // "<desc>: Do not put a creature from reserves into graveyard?"
    std::string decline_text;
};
