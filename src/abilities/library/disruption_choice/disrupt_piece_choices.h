#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// The alternatives of disrupting one chosen piece, appended to pending: one
// per piece of the game (in the game's piece order, whatever its zone) that
// passes the conditions and may be disrupted, each belonging to the opponent
// of the piece's controller, who disrupts it and picks its cell. Inside a
// combat the alternative marks the piece for the combat to disrupt; outside
// one it disrupts the piece at once. They report to the source's own parent
// (if any), so that one disruption is reported once. When may is set and
// there is a candidate, a pass on the source's behalf comes last, reporting
// to the source. With no candidate nothing is appended, not even the pass.
void offer_disrupt_piece_choices(game_state* game, ability* source, const condition_list& conditions, bool may,
                                 std::vector<action*>& pending);
