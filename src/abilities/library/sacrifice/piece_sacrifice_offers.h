#pragma once

// What the two sacrifice-a-piece abilities share: the offer of every
// matching piece as a sacrifice, and the reading of the sacrifice that was
// taken.

#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class game_state;

// Appends to out one sacrifice for every piece of the game, in the game's
// piece order and wherever it stands, that passes every condition (asked for
// the ability, up to the first that fails; the conditions decide which zones
// count). Each sacrifice is shown with the ability's desc and has the
// ability as parent (journaled); it belongs to the piece's controller when
// piece_controller_chooses is set, else to the ability's player. With
// nothing to offer, the ability reports its resolution at once, without
// targets.
void offer_piece_sacrifices(game_state* game, ability* source, const condition_list& piece_conditions,
                            bool piece_controller_chooses, std::vector<action*>& out);

// Reads the finished sacrifice for the ability that offered it: its piece
// becomes the context piece and the zone it was sacrificed from the context
// zone (both journaled); the resolution is reported naming the piece when
// the sacrifice took place, without a target otherwise.
void piece_sacrifice_done(game_state* game, ability* source, action* finished);
