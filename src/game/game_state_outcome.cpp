#include "game/game_state.h"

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
