#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class piece;
class zone;

// The common base of the strike and the deathblow: a step machine of three
// states (begin, declare attackers, start the attack) around a cell, the
// attacking player and the attackers declared. Each execution runs the step
// of the current state; a step that reports a new state moves the battle on
// through the journal.
class action_battle : public action {
public:
    enum battle_state { STATE_BEGIN = 1, STATE_DECLARE_ATTACKERS = 2, STATE_START_ATTACK = 3 };

    // The declared attackers, in declaration order; changed through the
    // journal once the battle has been offered.
    std::vector<piece*> attackers;
    // The side that attacks; fixed at init, whatever later becomes of the
    // action's player.
    ::player* attacking_player;
    zone* cell;

    action_battle();

    // State 1, no parent, no attackers (plain writes: the battle is being
    // made or reused before it is offered).
    void init(::player* chooser, ::player* attacker, zone* battle_cell);

    // Another battle in a cell of the same id whose attackers have the same
    // names, then the action equality; against any other action, the action
    // equality.
    bool equals(const action& other) const override;
    std::string to_string() const override;
    // Runs the step of the current state; false for a state outside 1 to 3.
    bool execute(game_state* game, action_group_list& out) override;

    // The three steps. Each answers whether the battle has steps left and
    // may report a move to another state through state_changed and
    // next_state. The base steps do nothing and answer false.
    virtual bool step_begin(game_state* game, bool* state_changed, int* next_state, action_group_list& out);
    virtual bool step_declare_attackers(game_state* game, bool* state_changed, int* next_state,
                                        action_group_list& out);
    virtual bool step_start_attack(game_state* game, bool* state_changed, int* next_state, action_group_list& out);
};

// How many pieces of a have a namesake in b, each piece of a counted once
// at most; the equality of battles and declarations rests on it.
int count_named_matches(const std::vector<piece*>& a, const std::vector<piece*>& b);
