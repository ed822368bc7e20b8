/*
 * Picks the minimax player's action: choose_action finds the player through the context pointer,
 * raises the thinking event and, with its searching flag set, has search_root search every
 * candidate over the full search window to the player's phase and tree depths.
 */
#include "players/ai_player_minmax.h"

#include "foundation/dice.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/alpha_beta_search.h"
#include "players/searching_scope.h"

ai_player_minmax::ai_player_minmax(const std::string& name_, int style_, int phase_depth_, int tree_depth_)
    : ai_player(name_, style_), phase_depth(phase_depth_), tree_depth(tree_depth_) {}

ai_player_minmax::~ai_player_minmax() {}

action_chooser ai_player_minmax::chooser(game_state*) { return &ai_player_minmax::choose_action; }

action* ai_player_minmax::choose_action(game_state* game, std::vector<action*>& actions,
                                        counterpart_lists* counterparts, void* context) {
    ai_player_minmax* self = static_cast<ai_player_minmax*>(context);
    event_entity::raise_event(EVENT_ID_AI_TAKING_TURN, game, "AI player " + self->name + " is thinking...", nullptr);

    searching_scope searching(*self);
    // Filled by search_root; this chooser does not read it.
    int best_value = 0;
    // Null when no candidate scores strictly above search_window_low, since only a strictly higher
    // value replaces the best.
    action* chosen = search_root(*game, *self, actions, counterparts, search_window_low, search_window_high,
                                 self->phase_depth, self->tree_depth, best_value);
    // Every candidate ends in a defeat within the search: any will do.
    if (chosen == nullptr && !actions.empty()) {
        // Drawn from the game's generator, the last index as bound; with no candidates, null is
        // returned.
        chosen = actions[random_int(game->rng, static_cast<int>(actions.size()) - 1)];
    }
    return chosen;
}
