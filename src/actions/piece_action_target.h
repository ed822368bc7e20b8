#pragma once

class ability;
class action;
class game_state;

// Reads the outcome of a finished piece action (a disruption, its
// destination choice, a destruction, sacrifice, banishment or removal from
// the game) for the ability that offered it: the action's piece becomes the
// ability's context piece and, for a sacrifice, the zone it was sacrificed
// from its context zone (both journaled). True when the change really
// happened; a disruption itself reports false, and any other action sets
// nothing and reports false.
bool get_piece_action_target(game_state* game, action* finished, ability* ab);
