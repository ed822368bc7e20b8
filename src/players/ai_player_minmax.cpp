#include "players/ai_player_minmax.h"

ai_player_minmax::ai_player_minmax(const std::string& name_, int style_, int phase_depth_, int tree_depth_)
    : ai_player(name_, style_), phase_depth(phase_depth_), tree_depth(tree_depth_) {}

ai_player_minmax::~ai_player_minmax() {}

action_chooser ai_player_minmax::chooser(game_state*) { return &ai_player_minmax::choose_action; }

action* ai_player_minmax::choose_action(game_state*, std::vector<action*>& actions, counterpart_lists*, void*) {
    return actions.empty() ? nullptr : actions.front();
}
