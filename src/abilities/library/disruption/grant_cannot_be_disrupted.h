#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class game_state;
class piece;

// Makes every piece of the game that passes the conditions (tested with the
// source ability as context, in the game's piece order; an empty list keeps
// every piece) immune to disruption until the event: a pooled
// effect_pieces_cannot_be_disrupted for those pieces, acting for the
// source's player, is put in force at once and filed to end at the event.
// The pieces are fixed now: a piece that matches later is not protected, and
// a kept piece stays protected until the event.
//
// Nothing happens when no piece passes, nor when the event is not one an
// effect can be filed under (the builders refuse such an ability, so this
// is only a guard). The kept pieces are gathered in the caller's scratch
// list, which keeps its room from use to use.
void grant_cannot_be_disrupted(game_state* game, ability* source, const condition_list& conditions,
                               int expire_id, std::vector<piece*>& kept);
