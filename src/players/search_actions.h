#pragma once

class game_state;

// Builds the legal actions of the present position for a search node or a
// playout step, and splits them into the game's two search lists: the
// acting player's actions into search_acting_actions, everyone else's into
// search_other_actions. A build that offers nothing but changed the game
// (it moved queued triggers onto the resolution stack, or took a spent
// entry off it) is followed by another, as the game loop does; what the
// builds recorded stays open in the journal for the caller to keep or undo.
void build_search_actions(game_state& game);
