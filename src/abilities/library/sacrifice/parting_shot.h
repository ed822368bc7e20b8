#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// "Parting Shot X": when its owner is disrupted and moved out of its cell,
// the owner makes an X-dice attack on the enemy creatures standing in that
// cell when the ability resolves (possibly none).
class parting_shot : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_PARTING_SHOT;

    // The cell the last triggering disruption moved the owner out of
    // (journaled); null before the first trigger.
    ::zone* disrupted_from;
    // The attack's dice.
    int amount;

    parting_shot(piece* owner, int amount);
    ~parting_shot() override;

    // The owner was disrupted to another zone; the trigger conditions are
    // not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the cell left.
    void reset(game_state* game, void* event_data) override;
    // Offers the attack, as the only alternative and without a parent.
    bool resolve(game_state* game) override;

private:
    // The attack's lists, refilled at each use with their storage kept.
    std::vector<piece*> attackers_;
    std::vector<piece*> defenders_;
};
