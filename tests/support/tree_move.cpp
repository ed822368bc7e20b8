/*
 * Each run counts itself and notes whether anyone is searching. It then journals the move's points
 * and any winner, and finishes with the scripted action's own steps.
 */
#include "support/tree_move.h"

#include "game/game_state.h"
#include "players/player.h"

tree_move::tree_move(const std::string& label_, ::player* p, int points_)
    : scripted_action(label_, p), points(points_), wins_for(nullptr), runs(0), searching_seen(false) {}

bool tree_move::execute(game_state* game, action_group_list& out) {
    ++runs;
    searching_seen = game->anyone_searching();
    // Zero points make no journal entry.
    if (points != 0) {
        // Index 0 holds Silver's total and index 1 holds Gold's.
        int& total = game->victory_points[player->is_silver ? 0 : 1];
        game->journal_set_int(&total, total + points);
    }
    if (wins_for != nullptr) game->journal_set_player(&game->winner, wins_for);
    return scripted_action::execute(game, out);
}
