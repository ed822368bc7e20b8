#pragma once

#include <string>

#include "conditions/condition.h"

class ability;
class game_state;
class piece;
class player;

// Offers, as an alternative of the source's running resolve step, the choice
// of one piece (none when null) made by the chooser and described by the text.
void offer_piece_choice(ability* source, game_state* game, player* chooser, piece* chosen, const std::string& text);

// Offers each piece of the game that meets the piece conditions, in the
// game's piece order, as such a choice; returns how many were offered.
int offer_matching_pieces(ability* source, game_state* game, const condition_list& piece_conditions,
                          player* chooser, const std::string& text);
