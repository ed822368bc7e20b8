#pragma once

#include <vector>

class action;
class game_state;

// Builds the legal actions of the present position for a search node or a
// playout step, and splits them into two lists: the acting player's
// actions into acting, everyone else's into other (both emptied first). A
// build that offers nothing but changed the game (it moved queued triggers
// onto the resolution stack, or took a spent entry off it) is followed by
// another, as the game loop does; what the builds recorded stays open in
// the journal for the caller to keep or undo.
void build_search_actions(game_state& game, std::vector<action*>& acting, std::vector<action*>& other);
// The same into the game's two search lists, search_acting_actions and
// search_other_actions.
void build_search_actions(game_state& game);
