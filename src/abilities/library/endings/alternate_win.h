#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// When its trigger fires, the controller of its piece wins the game at once,
// with the ability's desc as the reason the final line gives. Both writes
// are journaled, so a search can look ahead into such a win and take it
// back.
class alternate_win : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_ALTERNATE_WIN;

    alternate_win(piece* owner, int trigger_event, const condition_list& trigger_conditions,
                  const std::string& desc, const std::string& desc_long);

    // Sets the winner and the reason; always false.
    bool resolve(game_state* game) override;
};
