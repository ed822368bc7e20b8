#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"

// Insubordination (Energy X): when its event comes, a d6 is rolled for the
// owner's controller. Even: the controller gains X spawn points. Odd: in
// its own spawn phase, with X free points, the controller may pay X; if it
// declines (or cannot pay), the owner is sacrificed wherever it stands.
class insubordination_energy : public triggered_ability {
public:
    int amount;

    insubordination_energy(piece* owner, int amount, int trigger_event, const condition_list& trigger_conditions);

    // A decline sacrifices the owner.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Rolls and gains, or offers paying and declining; one step, always
    // false.
    bool resolve(game_state* game) override;

private:
    // "<owner>'s '<desc>'", the label of paying.
    std::string pay_text;
    // "<owner>'s '<desc>: Do not pay X spawn points?", the decline.
    std::string decline_text;
};
