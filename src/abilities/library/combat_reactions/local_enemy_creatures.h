#pragma once

// The enemy creatures standing in the owner's cell, each with its stay in
// play, as the combat reactions record them when attackers are declared.

#include <utility>
#include <vector>

class game_state;
class piece;

// Refills out (storage kept) with every creature of the owner's zone, in the
// zone's order, whose controller is not the owner's controller, paired with
// its current incarnation.
void collect_local_enemy_creatures(game_state* game, piece* owner, std::vector<std::pair<piece*, int>>& out);

// Whether the piece is among the declared attackers of the event data.
bool declared_among_attackers(const void* declared_attackers, const piece* p);
