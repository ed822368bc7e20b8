#pragma once

#include <utility>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// "Rampage": when its owner makes a regular attack, and every enemy
// creature that stood in its cell at the declaration is destroyed by the
// end of the combat, the owner's controller may move it one cell. The watch
// and the offer of the move are the effect this files until the combat
// ends.
class rampage : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RAMPAGE;

    explicit rampage(piece* owner);
    ~rampage() override;

    // A regular attack in a combat, the owner among its attackers; the
    // trigger conditions are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Files the watch over the local enemy creatures; nothing when there is
    // none.
    bool resolve(game_state* game) override;

private:
    // The targets handed to the watch, refilled at each use.
    std::vector<std::pair<piece*, int>> targets_;
};
