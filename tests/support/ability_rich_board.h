#pragma once

// A board rich in abilities for the searches: a seeded game between two of
// the shipped warbands, played at random into its middle game, stopped at a
// decision of the side to act. Both the tests and the benchmarks use it
// (the benchmark program builds this file too), so it needs nothing of the
// test framework.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "support/saved_rules.h"
#include "turns/action_chooser.h"

class action;
class game_state;
class player;

// The warbands of the ability-rich board, Silver's and Gold's, relative to
// the project directory.
extern const char* const ability_rich_silver_warband;
extern const char* const ability_rich_gold_warband;

// What is in force on the board: the pieces on the board's cells, how many
// of them have each kind of ability, and the lasting effects filed to end
// at some event.
struct ability_census {
    int pieces_in_play = 0;
    int with_triggered = 0;
    int with_activated = 0;
    int with_static = 0;
    int lasting_effects = 0;

    // Every kind of ability on the board and an effect in force.
    bool rich() const { return with_triggered > 0 && with_activated > 0 && with_static > 0 && lasting_effects > 0; }
};

ability_census take_census(const game_state& game);

// A seeded game between the two warbands, both sides' choices made by
// random picks of a generator of the board's own, so that the game's own
// generator goes only where the game's dice take it. It can be played step
// by step, or played on until it stands at an ability-rich decision: at a
// step of the game loop as the loop leaves it before it asks a side to
// choose, the legal actions built (one search depth down) and the acting
// side's share of them in candidates.
class ability_rich_board {
    // What the board changes of the program-wide settings, put back when it
    // ends: made first and ended last.
    saved_rules saved_rules_;
    std::string saved_piece_directory_;
    std::map<std::string, std::string> saved_piece_files_;

public:
    // Reads rules.conf, eval.conf, the pieces directory and the two
    // warbands from the project directory (the program-wide rules, zone
    // scores, file names and piece index it changes come back when the
    // board ends) and sets up the game seeded with the seed, both
    // sides minimax players at the program's default depths. ready is false
    // (message says why) when the game could not be set up. The game's log
    // is kept quiet while the board makes, sets up and plays the game.
    explicit ability_rich_board(const std::string& project_directory, int seed = 1);
    ~ability_rich_board();
    ability_rich_board(const ability_rich_board&) = delete;
    ability_rich_board& operator=(const ability_rich_board&) = delete;

    // One step of the game loop, the acting side's choice a random pick.
    // False, doing nothing, once the game is over or has stalled (nothing
    // could be done and nothing changed, where the game loop ends the game).
    bool play_step();

    // Plays on until a step from min_turn on where the side to act has at
    // least min_candidates actions and the census is rich; or, when no such
    // step comes before max_turn, until the first step from max_turn on
    // with min_candidates actions. Stands the game at that step. False
    // (message says why) when the game ended first.
    bool stop_at_rich_decision(int min_turn = 3, int max_turn = 40, std::size_t min_candidates = 3);

    std::unique_ptr<game_state> game;
    bool ready = false;
    std::string message;
    // The acting side and its actions at the decision the board stopped at.
    player* acting = nullptr;
    std::vector<action*> candidates;
    // The random picks made so far.
    int picks_made = 0;
    bool stalled = false;

private:
    // One step of the game loop; when stop_when_rich, the step stops before
    // the choice, answering true, at a decision stop_at_rich_decision takes.
    bool step(bool stop_when_rich, int min_turn, int max_turn, std::size_t min_candidates);
    boost::rand48 picks_;
    static action* pick(game_state* game, std::vector<action*>& actions, counterpart_lists*, void* context);
};
