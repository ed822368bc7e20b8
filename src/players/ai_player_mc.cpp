/*
 * Picks the Monte Carlo player's action: chooser hands back the static choose_action, which finds
 * the player through the context pointer, raises the thinking event and ranks the candidates by
 * playouts while the player's searching flag is set. It then takes the one best candidate or draws
 * one from the game's generator.
 */
#include "players/ai_player_mc.h"

#include "foundation/dice.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/monte_carlo_playouts.h"
#include "players/searching_scope.h"

ai_player_mc::ai_player_mc(const std::string& name_, int style_, int iterations_, int phase_depth_, int tree_depth_)
    : ai_player(name_, style_), iterations(iterations_), phase_depth(phase_depth_), tree_depth(tree_depth_) {
    candidate_tolerance = 0.0;
}

ai_player_mc::~ai_player_mc() {}

action_chooser ai_player_mc::chooser(game_state*) { return &ai_player_mc::choose_action; }

action* ai_player_mc::choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                                    void* context) {
    ai_player_mc* self = static_cast<ai_player_mc*>(context);
    event_entity::raise_event(EVENT_ID_AI_TAKING_TURN, game, "AI player " + self->name + " is thinking...", nullptr);

    // Lives until the function returns, so the flag covers the whole ranking.
    searching_scope searching(*self);
    const std::vector<action*> selection =
        monte_carlo_rank(*game, *self, actions, counterparts, self->iterations, true);
    // A single best candidate is taken without rolling the generator.
    if (selection.size() == 1) return selection[0];
    // Several equally good: any of them; none won anything: any candidate.
    const std::vector<action*>& pool = selection.empty() ? actions : selection;
    // Reached only when there are no candidates at all.
    if (pool.empty()) return nullptr;
    // The bound passed is the last index: three tied candidates give random_int(rng, 2).
    return pool[static_cast<std::size_t>(random_int(game->rng, static_cast<int>(pool.size()) - 1))];
}
