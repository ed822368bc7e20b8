#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// Mimic: when its owner is declared as an attacker in a combat, its
// controller chooses a creature of the owner's cell without a Mimic of its
// own; until the combat ends, the owner's power is that creature's power at
// the moment of the choice.
class mimic : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_MIMIC;

    explicit mimic(piece* owner);

    // A running combat whose declared attackers include the owner.
    bool should_trigger(game_state* game, void* event_data, bool* execute_now) override;
    // Offers every creature of the owner's cell it may target that holds no
    // Mimic now. Always false.
    bool resolve(game_state* game) override;
    // Copies the chosen creature's current power onto the owner until the
    // combat ends.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

private:
    bool holds_mimic(game_state* game, piece* p);
    // The current triggered abilities of a candidate; room kept between uses.
    std::vector<triggered_ability*> candidate_abilities;
};
