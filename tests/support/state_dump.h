#pragma once

#include <string>

class game_state;

// Writes every journaled part of a game state as canonical text: zones in
// order with their pieces, each piece's journaled members, damage, marks,
// points, turn state, phase, the resolution stack and trigger queue, ability
// counters, spawn pools and the sizes of the hook, listener and expiry
// lists. Two dumps compare equal exactly when those parts agree, so a test
// can take one before an action and compare it with one after the undo.
// Members that are written directly (pools, frame counter, generator,
// legal-action lists) are left out: an undo does not restore them.
std::string dump_state(const game_state& game);
