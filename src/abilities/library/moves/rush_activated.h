/*
 * Combines activated_ability, which supplies the activation kind and cost, with the shared rush
 * machine. The three overrides route the framework's calls into rush.
 */
#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/moves/rush.h"

// The activated Rush (rush).
class rush_activated : public activated_ability, public rush {
public:
    static const int class_type_id = ABILITY_TYPE_RUSH_ACTIVATED;

    rush_activated(piece* owner, int activation_type, int activation_cost);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    void reset(game_state* game) override;
};
