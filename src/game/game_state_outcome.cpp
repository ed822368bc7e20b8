#include "foundation/rules_config.h"
#include "game/game_state.h"

bool game_state::is_game_over() const
{
    if (winner != nullptr || draw)
        return true;
    if (turn > 200)
        return true;
    // Victory points count only once this turn's conquest has been scored.
    if (!turn_scored)
        return false;
    int silver = victory_points[0];
    int gold = victory_points[1];
    if (silver == gold)
        return false;
    return silver >= victory_needed_to_win || gold >= victory_needed_to_win;
}

player* game_state::get_winner() const
{
    if (winner != nullptr)
        return winner;
    if (victory_points[0] > victory_points[1])
        return silver_player;
    if (victory_points[0] < victory_points[1])
        return gold_player;
    return nullptr;
}
