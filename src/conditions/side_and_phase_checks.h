#pragma once

#include <vector>

#include "conditions/condition.h"

// Checks that several conditions make alike.

// Counts the pieces of the game that pass the filter, those the controller
// of the source's piece controls into mine and all others into theirs.
// False, with nothing counted, when the source has no piece or the piece no
// controller.
bool count_match_pieces_by_side(const condition_list& conditions, game_state* game, ability* source, int* mine,
                                int* theirs);

// Whether the game's current phase is one of the listed phase ids and, with
// only_if_active_player, the player acting in it controls the source's
// piece. The phase is read from the game, not from an event's data; an
// empty list never passes.
bool current_phase_listed(const std::vector<int>& phase_ids, bool only_if_active_player, game_state* game,
                          ability* source);
