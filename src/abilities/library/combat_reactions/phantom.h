#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "effects/effect_pieces_cannot_be_destroyed.h"

// "Phantom": when its owner is declared as an attacker in a combat, the
// enemy creatures then standing in its cell cannot be destroyed until the
// combat ends. Resolved within the declaration.
class phantom : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_PHANTOM;

    explicit phantom(piece* owner);
    ~phantom() override;

    // A combat runs and the owner is among the declared attackers; the
    // trigger conditions are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Protects the local enemy creatures until the combat ends; nothing
    // when there is none.
    bool resolve(game_state* game) override;

private:
    // Scratch lists, refilled at each use with their storage kept.
    std::vector<std::pair<piece*, int>> local_enemies_;
    std::vector<effect_pieces_cannot_be_destroyed::entry> protected_;
};
