#pragma once

#include <vector>

class action;
class game_state;

// Builds the legal actions of the present position for a search node and
// splits them into two lists as they are read from their source: the acting
// player's actions into acting, everyone else's into other (both emptied
// first). A build that offers nothing but changed the game (it moved queued
// triggers onto the resolution stack, or took a spent entry off it) is
// followed by another, as the game loop does; what the builds recorded
// stays open in the journal for the caller to keep or undo.
void build_search_actions(game_state& game, std::vector<action*>& acting, std::vector<action*>& other);
// The same for a playout step, built into the game's legal_actions, and
// answers the actions the step picks from: the acting player's, or
// everyone else's when the acting player has none (empty when nothing is
// offered). When the offer holds the acting player's actions only, or
// none of them, that is legal_actions itself; otherwise the acting
// player's actions are gathered in the game's search_acting_actions.
const std::vector<action*>& build_playout_actions(game_state& game);
