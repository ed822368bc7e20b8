#pragma once

class piece;
class zone;

// Directional neighbours of a piece's zone as seen by the piece's
// controller: Silver faces toward number 1, Gold toward number 5, and a
// player's right hand points toward letter A for Silver and toward letter E
// for Gold. Null at the board's edge and for a piece off the board. The piece
// must be in a zone and have a controller.
zone* forward_zone(const piece* p);
zone* backward_zone(const piece* p);
zone* right_zone(const piece* p);
zone* left_zone(const piece* p);

// Orthogonal steps between two zones. Off-board zones enter with their -1
// row and column as they are.
int zone_distance(const zone* a, const zone* b);

// Whether moving from `from` to `to` brings a piece strictly nearer to (or
// further from) `ref`. False when any of the three zones is off the board.
bool zone_closer_than(const zone* from, const zone* to, const zone* ref);
bool zone_further_than(const zone* from, const zone* to, const zone* ref);
