#pragma once

#include <string>

class game_state;

// Writes every journaled part of a game state as canonical text: zones in
// order with their pieces, each piece's journaled members, damage, marks,
// points, turn state, phase, the resolution stack and trigger queue, ability
// counters, spawn pools, the hook layers, listener lists and expiry lists
// element by element, and the registrations the handed-out objects hold.
// Two dumps compare equal exactly when those parts agree, so a test
// can take one before an action and compare it with one after the undo.
// Members that are written directly (pools, frame counter, generator,
// legal-action lists) are left out: an undo does not restore them.
std::string dump_state(const game_state& game);

// The same dump with every object that has no name of its own written by
// value: actions by type, text, state and player, lists of abilities,
// effects, listeners and hooks by their length. A worker copy and the main
// game state it follows give equal dumps when they agree.
std::string dump_state_by_value(const game_state& game);
