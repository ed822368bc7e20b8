#pragma once

// What the abilities that sacrifice their owner at the end of a combat in
// which it attacked share.

#include <vector>

class game_state;
class piece;

// The owner is among the declared attackers of the event record, and an
// attack is running.
bool owner_declared_in_running_attack(game_state* game, const piece* owner, void* declared_attackers);
