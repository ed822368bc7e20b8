/*
 * Journals the next turn before the tree move's own work, so that playouts bounded in turns end.
 */
#include "support/turn_move.h"

#include "game/game_state.h"

turn_move::turn_move(const std::string& label_, ::player* p, int points_) : tree_move(label_, p, points_) {}

bool turn_move::execute(game_state* game, action_group_list& out) {
    game->journal_set_int(&game->turn, game->turn + 1);
    return tree_move::execute(game, out);
}
