#pragma once

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// "Move a matching piece, then act on a matching piece": the rule that the
// activated and the triggered forms share. Step 1 offers every allowed
// pairing of a matching piece with a matching zone in one choice, as the
// single move does (move_destinations.h), with the pass of a "may"
// ability; step 2 offers the piece action (sacrifice, banish, disrupt,
// destroy or remove from the game) on every piece that the action's
// conditions accept, the moved piece no different from any other. Passing
// on the move reports an untargeted resolution and skips the action.
//
// Steps (the ability's state, journaled): 1 move, 2 act, 3 declined. The
// parameters never change after construction; the conditions are not
// owned (copies share them).
class move_single_and_action {
public:
    // Every one must accept the piece to move.
    condition_list piece_conditions;
    // Every one must accept its destination.
    condition_list dest_zone_conditions;
    // Every one must accept a piece for the action to be offered on it.
    condition_list action_piece_conditions;
    // A piece_action_kind value; any other value offers no action.
    int action_type;
    // The id of the report made when the move is declined.
    int ability_category_type;
    // The opponent of the ability's player chooses the move and the pass;
    // the action stays with the ability's player.
    bool opponent_controls;
    // A pass is offered beside the moves.
    bool is_may_ability;

    move_single_and_action(const condition_list& piece_conditions, const condition_list& dest_zone_conditions,
                           int action_type, const condition_list& action_piece_conditions,
                           int ability_category_type, bool is_may_ability, bool opponent_controls);

    // One step of the machine; true while the ability waits for the move.
    bool resolve(ability* self, game_state* game);
    // The chosen move leads to the action; the chosen pass ends the use.
    void on_sub_action_done(ability* self, game_state* game, action* child);
    // A new use starts with the move.
    void reset(ability* self, game_state* game);
    // Some piece passes every condition of the piece to move.
    bool has_valid_target(ability* self, game_state* game) const;
};
