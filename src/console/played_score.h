#pragma once

class game_state;
class player;

// The score of the game as play has left it: the winner (as the end of the
// game names it, game_state::ending_winner: none after a draw or an end
// with no legal action left; during the game the side ahead) and each
// side's victory points. The console notes it at every event of the game it
// follows, when the game starts and when it has ended, never while a side
// searches: a search on the main game applies its trial moves to the game
// until it takes them back. The termination path reports this score, from
// another thread, instead of the game as it stands at that moment.
struct played_score {
    const player* winner = nullptr;
    int victory_points[2] = {0, 0};

    // The game's score as it stands now.
    static played_score of(const game_state* game);
};

// Keeps the game's score as it stands now. Main thread only, outside any
// search.
void note_played_score(const game_state* game);

// The score last noted (no winner and no points before the first note). Safe
// to call from any thread.
played_score last_played_score();
