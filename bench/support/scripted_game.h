#pragma once

class game_state;
class phase;
class phase_sequence;
class player;

// Setting up the hand-built games of the benchmarks.

// Seats the two players at the game: Silver and Gold, each the other's
// opponent.
void seat_players(game_state& game, player& silver, player& gold);

// Gives each player its side's reserves, graveyard and out-of-play zones.
void give_side_zones(game_state& game, player& silver, player& gold);

// A turn of every phase from initiative to conquest, each served by the one
// phase object, or by the spawn phase object at the spawn positions when one
// is given. The caller deletes it.
phase_sequence* make_turn_phases(phase* every, phase* spawn = nullptr);
