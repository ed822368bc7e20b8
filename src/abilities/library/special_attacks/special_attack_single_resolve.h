#pragma once

// The rule that the activated and the triggered special attack on one
// chosen piece share: one special attack against one piece that passes the
// piece conditions, with dice from a calculation evaluated against that
// piece. Each form hands its own fields to these operations.
//
// Steps (the ability's state, journaled): 1 the opponent of the ability's
// player names the target; 2 attack.
//
// By default the ability's player picks the attack among one ready-made
// attack per candidate (every piece of the game, in all_pieces order, that
// passes the conditions), and the resolved event is raised at once, before
// any attack runs. With opponent_chooses, the opponent first names one
// candidate; then the one attack on that piece follows, without a resolved
// event. With player_does_attack (and without opponent_chooses), the attacks
// have no attacking piece: the acting player makes them. The attacks never
// report back to the ability.

#include <string>

#include "conditions/condition.h"

class ability;
class action;
class calculation;
class game_state;
class piece;

// One resolve step; true while the ability waits for the opponent's choice.
bool special_attack_single_resolve(game_state* game, const calculation* power_calculation, ability* self,
                                   const condition_list& piece_conditions, bool opponent_chooses,
                                   bool player_does_attack, piece* chosen_piece, const std::string& ability_text);

// Prepares a resolution (journaled): with opponent_chooses no piece is named
// and the step is 1, otherwise the step is 2.
void special_attack_single_reset(game_state* game, ability* self, bool opponent_chooses, piece** chosen_piece);

// The opponent's finished choice: its piece becomes the named piece and the
// step becomes 2 (journaled).
void special_attack_single_choice_done(game_state* game, ability* self, action* child, piece** chosen_piece);

// Whether some piece of the game passes every condition.
bool special_attack_single_has_candidate(game_state* game, ability* self, const condition_list& piece_conditions);
