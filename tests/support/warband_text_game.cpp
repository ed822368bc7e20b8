/*
 * Writes both warband texts to temporary .txt files, names them on a fresh game state and seeds
 * it. Members build in declaration order, so both paths exist first.
 */
#include "support/warband_text_game.h"

#include "game/game_state.h"

warband_text_game::warband_text_game(const std::string& directory, const std::string& silver_warband,
                                     const std::string& gold_warband, int seed)
    : pieces(directory), silver_file(silver_warband, ".txt"), gold_file(gold_warband, ".txt"), game(new game_state(true)) {
    game->silver_warband_file = silver_file.path();
    game->gold_warband_file = gold_file.path();
    game->seed_random(seed);
}

warband_text_game::~warband_text_game() {}
