#pragma once

// A piece action, then a reward: what the action_and_ abilities share, and
// with them every ability that makes its player sacrifice, banish, disrupt,
// destroy or remove from the game a piece of its choice.
//
// The piece action kinds are the piece_action_kind values (ACTION_SACRIFICE
// 0 to ACTION_REMOVE_FROM_GAME 4). An ability offers one piece action per
// piece that its conditions accept, in the order of game_state::all_pieces,
// as the alternatives of one choice, each with the ability as its parent;
// the finished action tells the ability (get_piece_action_target) which
// piece it aimed at and whether it really took place.

#include <string>

#include "conditions/condition.h"

class ability;
class action;
class calculation;
class calculation_extra;
class game_state;
class piece;
class player;

// Whether the kind names one of the five piece actions.
bool is_piece_action_kind(int action_type);

// Whether the piece action may be done to the piece now: a disruption asks
// the can-be-disrupted list, a destruction the can-be-destroyed list, the
// other three kinds need no permission. False for a value that is not a
// piece action kind.
bool piece_action_allowed(game_state* game, int action_type, piece* target);

// A pooled piece action of the kind, filed under the current search depth
// and initialised for the acting player and the piece: a sacrifice, a
// banishment or a removal with the text (the offering ability's desc), a
// disruption whose destination choices report to its parent when
// report_destination is set, a destruction credited to the acting player.
// Null for a value that is not a piece action kind. The parent is not set.
action* make_piece_action(game_state* game, int action_type, ::player* acting, piece* target,
                          const std::string& text, bool report_destination);

// Offers the piece actions of the ability: for each piece of
// game_state::all_pieces that every condition accepts (an empty list
// accepts every piece, wherever it is) and that the permission of the kind
// allows, a piece action for the ability's acting player, with the ability
// as parent (journaled), appended to its pending_actions. Answers whether
// anything was offered; a value that is not a piece action kind offers
// nothing.
bool offer_piece_actions(game_state* game, ability* offering, const condition_list& piece_conditions,
                         int action_type, bool report_destination);

// Appends the pass of a "may" ability, for its acting player and with the
// ability as parent, to its pending_actions.
void offer_pass_on_may(game_state* game, ability* offering);

// The value of a calculation of the ability; a missing calculation (the
// loader passes none for one it could not build) counts as 0.
int calculation_value(const calculation* c, game_state* game, ability* source, const calculation_extra& extra);
