#include "console/played_score.h"

#include <mutex>

#include "game/game_state.h"

namespace {

// Guards the noted score. Made once and never destroyed, so that the
// termination path finds it in place however the process ends.
std::mutex& score_mutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

played_score& noted_score() {
    static played_score score;
    return score;
}

}  // namespace

played_score played_score::of(const game_state* game) {
    played_score score;
    score.winner = game->ending_winner();
    score.victory_points[0] = game->victory_points[0];
    score.victory_points[1] = game->victory_points[1];
    return score;
}

void note_played_score(const game_state* game) {
    const played_score score = played_score::of(game);
    std::lock_guard<std::mutex> hold(score_mutex());
    noted_score() = score;
}

played_score last_played_score() {
    std::lock_guard<std::mutex> hold(score_mutex());
    return noted_score();
}
