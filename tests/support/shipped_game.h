#pragma once

#include <functional>
#include <string>
#include <vector>

class ability_use_tally;
class game_state;

// A whole game between two computer players as the program plays one from
// the project directory: the shipped rules.conf, eval.conf, pieces and
// warbands (the example on both sides unless other warbands or pieces are
// named), seeded, with as many worker copies and threads as asked.
struct shipped_game_settings {
    int seed = 1;
    // The sides' warband files and the pieces directory, relative to the
    // project directory, or absolute (a test's own data).
    std::string silver_warband = "warbands/example.txt";
    std::string gold_warband = "warbands/example.txt";
    std::string pieces_directory = "pieces";
    // 1 minimax, 2 Monte Carlo, 3 hybrid.
    int silver_algorithm = 1;
    int gold_algorithm = 3;
    int phase_depth = 1;
    int tree_depth = 3;
    int iterations = 2;
    int hybrid_turns = 1;
    int threads = 0;
    // The computer players' styles: 1 (cautious) to 3 (aggressive), 4
    // neutral.
    int silver_style = 4;
    int gold_style = 4;
    // When given, the main game tells it of every use of an ability, from
    // the set-up on (the warband checks and the rules put in force then).
    ability_use_tally* tally = nullptr;
    // Whether a person's dice are typed (-c).
    bool typed_dice = false;
};

struct shipped_game_result {
    // The main game's log from its construction to its end, without the
    // worker pool's own lines (which name the thread count).
    std::vector<std::string> log;
    bool over = false;
    int turn = 0;
    int victory_points[2] = {0, 0};
    // The game ended before the turn limit because one side reached the
    // victory points needed to win, ahead of the other.
    bool decided_by_victory_points = false;
    // The game ended before the turn limit with a winner, by victory points
    // or by an ability that wins the game.
    bool won = false;
};

// Plays the game to its end. Before the game loop starts, prepare (when
// given) may change the set-up game, for example its choosers.
shipped_game_result play_shipped_game(const shipped_game_settings& settings,
                                      const std::function<void(game_state&)>& prepare = nullptr);

// Every shipped warband file, warbands/*.txt, as a path relative to the
// project directory, sorted.
std::vector<std::string> shipped_warband_files();
