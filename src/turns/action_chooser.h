#pragma once

#include <vector>

class action;
class game_state;

// Per worker copy, that copy's counterpart of each offered action, position
// by position.
typedef std::vector<std::vector<action*> > counterpart_lists;

// A side's decision callback: (game, the side's actions, counterparts or
// null, context) -> the chosen action, or null when nothing was chosen.
typedef action* (*action_chooser)(game_state*, std::vector<action*>&, counterpart_lists*, void*);
