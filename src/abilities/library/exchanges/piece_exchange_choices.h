#pragma once

#include <utility>
#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class game_state;
class piece;

// Working lists of one offer of piece exchanges, kept by the ability that
// offers them so that a warm search offers without allocating: the game's
// pieces in name order, and the pairs already offered.
struct piece_exchange_scratch {
    std::vector<piece*> sorted;
    std::vector<std::pair<piece*, piece*>> offered;
    piece_exchange_scratch();
};

// The alternatives of swapping two pieces, appended to the source's pending
// actions with the source as parent: one exchange per unordered pair of a
// piece passing the first conditions and another passing the second, formed
// in name order, where both pieces may leave their zones and enter each
// other's. Two pieces of one zone are paired only for a human controller of
// the source's owner while nobody searches. A piece held by a player other
// than its owner is paired only with a piece on the board. With may set and
// some pair offered, a pass comes last.
void offer_piece_exchange_choices(game_state* game, ability* source, const condition_list& first_conditions,
                                  const condition_list& second_conditions, bool may, piece_exchange_scratch& scratch);

// Reports the chosen alternative under the category id: a pass without
// target, an exchange with its two pieces, first piece first.
void report_piece_exchange(game_state* game, action* child, ability* source, int category);
