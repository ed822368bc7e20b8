#pragma once

#include <vector>

#include "abilities/framework/ability.h"

// An ability that a player chooses to use and pays for: a blade ability paid
// with the blades of an attack, a spawn ability paid with spawn points (a
// fixed cost or a variable cost X), or a shield ability.
//
// The activation actions pay the cost, record the use, set the acting
// player, the activation zone, the activating action and the X paid, and
// call reset; the engine then executes the ability, one resolve step per
// execution, until resolve answers false.
class activated_ability : public ability {
public:
    // The action that activated the ability; cleared when a resolution ends.
    action* activating_action;
    // The zone the owner stood in at the activation; cleared when a
    // resolution ends.
    ::zone* activation_zone;
    // An ACTIVATED_ABILITY_ACTIVATION_TYPE_* value.
    int activation_type;
    // An ACTIVATED_ABILITY_ACTIVATION_COST_* value.
    int activation_cost;
    // The X paid for a variable cost; -1 for none. Kept until the next
    // variable-cost activation.
    int x_payment;
    // Piece conditions asked of the owner, any one of which allows the
    // activation. Starts with one piece_in_play: by default the owner must
    // stand on the board.
    condition_list activation_conditions;

    activated_ability(int type_id, piece* owner, int activation_type, int activation_cost);
    ~activated_ability() override;

    // Equal when style, type id, activation type and cost agree and the
    // ability equality holds; against any other action, the action equality.
    bool equals(const action& other) const override;
    // One resolve step: refuses a combat blade ability outside a combat,
    // offers the step's alternatives as one group, and clears the
    // activation record when the resolution is over.
    bool execute(game_state* game, action_group_list& out) override;
    // The activation test of the legal-action builders; see the .cpp.
    bool can_use(game_state* game) override;
    // The tests of can_use that follow its activation conditions, for a
    // caller that has found those met.
    bool can_use_where_activatable(game_state* game);

    // Whether there is something the ability could act on.
    virtual bool has_valid_target(game_state* game);
    // Whether an activation would resolve: the situation conditions hold.
    virtual bool can_resolve(game_state* game);
    // One resolve step: acts and/or fills pending_actions, sets the next
    // step through the journal, and answers true while steps remain.
    virtual bool resolve(game_state* game) = 0;
    // Prepares a new resolution: no chosen piece or zone. Concrete abilities
    // also set their first step.
    virtual void reset(game_state* game);
    // The X values to offer for a variable cost. The caller presets
    // allow_zero to true; the base leaves the list empty, clears allow_zero
    // and answers whether the cost is variable.
    virtual bool get_x_payment_options(game_state* game, std::vector<int>& options, bool* allow_zero);

    // Appends a condition to the any-of activation conditions.
    void add_activation_condition(condition* c);
    bool is_spawn_variable() const;

    // Journaled setters of the activation record.
    void set_activating_action(game_state* game, action* a);
    void set_activation_zone(game_state* game, ::zone* z);
    void set_x_payment(game_state* game, int x);
};
