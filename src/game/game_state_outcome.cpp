#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "players/player.h"

namespace {

// A game that runs past this turn is a draw: something keeps it going.
const int last_turn = 200;

// The victory points of the player's side (0 for a side with no player yet).
int side_points(const game_state& game, const player* p, int default_side)
{
    int side = p != nullptr ? (p->is_silver ? 0 : 1) : default_side;
    return game.victory_points[side];
}

} // namespace

bool game_state::is_game_over() const
{
    if (winner != nullptr || draw || turn > last_turn)
        return true;
    if (!turn_scored)
        return false;
    int silver_points = side_points(*this, silver_player, 0);
    int gold_points = side_points(*this, gold_player, 1);
    if (silver_points == gold_points)
        return false;
    return silver_points >= victory_needed_to_win || gold_points >= victory_needed_to_win;
}

player* game_state::get_winner() const
{
    if (winner != nullptr)
        return winner;
    int silver_points = side_points(*this, silver_player, 0);
    int gold_points = side_points(*this, gold_player, 1);
    if (silver_points < gold_points)
        return gold_player;
    if (silver_points > gold_points)
        return silver_player;
    return nullptr;
}

player* game_state::ending_winner() const
{
    if (winner != nullptr)
        return winner;
    // Whatever the points, a draw and a game that could not go on have no
    // winner, as their end says.
    if (draw || turn > last_turn || ended_without_action)
        return nullptr;
    return get_winner();
}
