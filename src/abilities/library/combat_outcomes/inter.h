#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Inter: its player chooses an enemy creature of the owner's cell; if that
// piece would be destroyed before the combat ends, the player may put it
// into the graveyard of its owner's opponent instead.
//
// Two steps: the first offers the choices, the second files the
// replacement effect until the combat ends. The step is the action's state.
class inter : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_INTER;
    static const int step_choose = 1;
    static const int step_file = 2;

    // The chosen enemy (journaled); kept until the next reset.
    piece* target;

    inter(piece* owner, int activation_type, int activation_cost);

    // No target, first step (journaled); the context is left alone.
    void reset(game_state* game) override;
    // True while a step remains.
    bool resolve(game_state* game) override;
    // Keeps the chosen piece and moves to the second step.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
