#include "turns/phase_initiative.h"

#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

action_group* phase_initiative::handle(game_state*, phase_step) { return nullptr; }

bool phase_initiative::initiative_decided(game_state* game) {
    int silver = run_initiative_value_modifiers(game->initiative_value_modifiers, game, game->silver_player);
    int gold = run_initiative_value_modifiers(game->initiative_value_modifiers, game, game->gold_player);
    if (silver == -1 || gold == -1) return false;
    if (game->turn == 1) return silver != 1 && gold != 1 && silver != gold;
    return silver != gold || game->victory_points[0] != game->victory_points[1];
}
