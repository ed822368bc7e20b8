#pragma once

class game_state;
class player;

// What a finished game is worth to the player who won it, and to any other
// player (the loser, or either side of a game that ended with no winner).
const int won_position_value = 1000000000;
const int beaten_position_value = -1000000000;
// The weights of the terms of a position that is still in play.
const int victory_point_weight = 100000000;
const int conquest_lead_value = 10000000;
const int attack_power_weight = 100;

// Scores the position for the evaluated player; higher is better for that
// player. A finished game is worth exactly won_position_value or
// beaten_position_value; a game still in play lies strictly between them.
// Its score adds up the victory-point lead,
// whether the player would now score more conquest than its opponent, where
// the player's own pieces stand (weighted by their spawn and aspect costs),
// and, while that player's strike is running, the power of its attackers.
// Reads the game only, and allocates nothing.
int evaluate_position(game_state& game, player& evaluated);
