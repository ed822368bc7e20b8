#pragma once

class game_state;
class piece;

// The d6 of an Insubordination ability, rolled for the owner's controller:
// true when odd. Only 1, 3 and 5 are odd; any other result, a typed one
// included, takes the even branch.
bool insubordination_roll_is_odd(game_state* game, piece* owner);

// The controller of the owner is in its own spawn phase of this turn.
bool insubordination_in_own_spawn_phase(game_state* game, const piece* owner);
