#pragma once

#include <string>

#include "conditions/condition.h"

class ability;
class action;
class calculation;
class game_state;
class piece;

// "Act on up to N matching pieces, then move X times, X being the actions
// that took place": the rule that the activated and the triggered forms
// share. Step 1 offers the piece action (sacrifice, banish, disrupt,
// destroy or remove from the game) on every piece the action's conditions
// accept, one action per choice, until N actions took place, the player is
// done (a "may" ability, after the first action) or no candidate is left.
// Step 2 then offers single moves of any matching piece to any matching
// zone by the movement rule of the move family (move_destinations.h), one
// move per choice, until X moves are made, the player is done or nothing
// can move.
//
// Steps (the ability's state): 1 act, 2 move, 3 ended. The step, N, the
// actions that took place, the moves left and the first moved piece change
// only through the journal, so that a search takes a whole use back.
class multiple_actions_and_move_single_x {
public:
    // A piece_action_kind value; any other value offers nothing.
    int action_type;
    // N: how many pieces are to be acted on, evaluated by reset.
    int num_to_action;
    // The actions that took place in this use.
    int num_actioned;
    // X: the single moves still allowed.
    int moves_left;
    // Yields N. Not owned.
    calculation* num_to_action_calculation;
    // Every one must accept a piece for the action to be offered on it.
    condition_list action_piece_conditions;
    // Every one must accept a piece for it to be moved.
    condition_list piece_conditions;
    // Every one must accept a move's destination.
    condition_list dest_zone_conditions;
    // The id of the ability's resolution reports.
    int ability_category_type;
    // The player may decline before the first action and stop after it.
    bool is_may_ability;
    // The texts of the choices that end choosing and end moving.
    std::string done_choosing_text;
    std::string done_moving_text;
    // The first piece moved in this use; null before.
    piece* moved_piece;

    multiple_actions_and_move_single_x(const condition_list& piece_conditions,
                                       const condition_list& dest_zone_conditions, int action_type,
                                       const condition_list& action_piece_conditions,
                                       calculation* num_to_action_calculation, int ability_category_type,
                                       bool is_may_ability, const std::string& done_choosing_text,
                                       const std::string& done_moving_text);

    // One step of the machine; true while the ability waits for a choice.
    bool resolve(ability* self, game_state* game);
    // Reads the chosen action, pass, done choice or move; a child that is to
    // run again (a destruction offering its replacements) reports again
    // when it is done.
    void on_sub_action_done(ability* self, game_state* game, action* child, bool child_more);
    // A new use: step 1, nothing acted on or moved, N evaluated.
    void reset(ability* self, game_state* game);
    // Some piece may be acted on and some piece may be moved (not
    // necessarily the same one).
    bool has_valid_target(ability* self, game_state* game) const;

private:
    bool choose_actions(ability* self, game_state* game);
    bool choose_move(ability* self, game_state* game);
    void offer_done(ability* self, game_state* game, const std::string& text);
    void start_moving(ability* self, game_state* game);
};
