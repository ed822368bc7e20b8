#pragma once

// The movement rule and the candidate order that every ability of the move
// family shares.
//
// Candidates: pieces are looked for by walking game_state::all_pieces,
// zones by walking game_state::all_zones (the six off-board zones first,
// then the cells A1 ... E5), and the alternatives are offered in that
// walking order, so that a seeded game offers the same list in every run
// and in every worker copy.
//
// Movement rule: a piece may be moved into a zone when the can-enter-zone
// list lets it in (stacking limits included), every destination condition
// accepts the zone (asked with the ability's owner as reference, the moving
// piece as subject and the owner's controller as player), and, only for a
// move from one cell to another, the can-move list lets the piece move. A
// move from or to an off-board zone is not asked about by the can-move list.
// The piece's own zone is not excluded: moving there changes nothing.

#include "conditions/condition.h"

class ability;
class game_state;
class piece;
class player;
class zone;

// Whether the ability may move the piece into the zone, by the rule above.
// The can-enter list is asked first; the conditions and the can-move list
// only for a zone it lets the piece into.
bool move_allowed(game_state* game, ability* moving_by, piece* p, zone* to,
                  const condition_list& dest_zone_conditions);

// Offers every move of the piece that the rule allows: one pooled
// effect_move_piece per accepted zone of game_state::all_zones, in that
// order, chosen by the chooser, with the ability as its source and parent
// (journaled), appended to the ability's pending_actions. Answers whether
// anything was offered.
bool offer_moves_of_piece(game_state* game, ability* offering, piece* p, const condition_list& dest_zone_conditions,
                          player* chooser);

// Offers a one-cell step of a piece standing on a cell: when the can-move
// list lets it move, one pooled effect_move_piece per cell of its cell's
// adjacent list (in that order) that the can-enter list lets it into,
// chosen by the chooser, with the ability as its source. The steps are
// offered WITHOUT a parent: the ability does not hear which one is taken.
// Answers whether anything was offered; a piece off the board has no step.
bool offer_unlinked_adjacent_steps(game_state* game, ability* offering, piece* p, player* chooser);

// Appends, without a parent, the pass of a "may" step to the ability's
// pending_actions: chosen by the chooser, shown as the passing player
// declining the shown piece's ability.
void offer_unlinked_pass(game_state* game, ability* offering, player* chooser, player* passing, piece* shown);
