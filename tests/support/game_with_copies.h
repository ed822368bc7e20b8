#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "support/event_recorder.h"
#include "support/piece_directory_scope.h"
#include "support/temp_file.h"

class game_state;

// A whole game of the test pieces with worker copies that follow it, set up
// as the program sets one up. Silver's warband is two Plain Grubs, one of
// them starting in B2, and a Watchtower; Gold's a Plain Grub starting in D4
// and a Twin. While the games are set up, B2 scores 2 for Silver. The
// worker threads stop before the copies go.
class game_with_copies {
public:
    // Sets up a game with setup_game; threads is what to pass for the
    // number of worker threads, setup passes the other arguments.
    using setup_function = std::function<bool(game_state& game, int threads, std::string& message)>;

    // What a played game came to: the lines the main game's recorder heard,
    // whether the game is over, the victory points, the main game's turn,
    // and the state dumps of the main game and of every copy.
    struct outcome {
        std::vector<std::string> lines;
        std::string main_dump;
        std::vector<std::string> copy_dumps;
        bool over = false;
        int silver_points = 0;
        int gold_points = 0;
        int turn = 0;
    };

    // A setup for the constructor: the game is set up with one computer
    // player a side, and each side's first warband piece carries the
    // abilities of the files, named below the ability test pieces' folder
    // ("moves/drover.qpd"), loaded as the program loads them.
    static setup_function with_file_abilities(std::vector<std::string> files);

    // Sets up the copies (with no threads of their own), then the main game,
    // seeded, with one worker thread per copy.
    game_with_copies(int seed, int copy_count, const setup_function& setup);
    ~game_with_copies();
    game_with_copies(const game_with_copies&) = delete;
    game_with_copies& operator=(const game_with_copies&) = delete;

    // Records the events of the ids in the main game; the copies listen for
    // them too, so that their listener lists match.
    void listen(std::initializer_list<int> ids);
    // Fills in the outcome from the games as they are now.
    void record(outcome& result) const;
    // Has random choosers of the two seeds play the main game to its end
    // while the events of the ids are recorded (see listen), and answers
    // what it came to.
    outcome play_out(std::uint32_t silver_seed, std::uint32_t gold_seed, std::initializer_list<int> ids);

private:
    piece_directory_scope pieces_;
    temp_file silver_file_;
    temp_file gold_file_;

public:
    std::unique_ptr<game_state> game;
    std::vector<std::unique_ptr<game_state>> copies;
    event_recorder events;
    std::vector<std::unique_ptr<event_recorder>> copy_events;
};
