// Seeded games of the shipped warbands, played by the program from its
// command line, log the very game they logged when they were recorded: the
// same decisions of the alpha-beta search (also on worker threads), the
// Monte Carlo ranking and the hybrid, move for move. A change that only
// makes the searches cheaper leaves every log as it is; a change of the
// rules or of the shipped pieces records them again (run the program with
// the arguments below and -l tests/data/game_logs/<name>.log, from the
// project directory).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

namespace {

struct pinned_game {
    const char* name;
    std::vector<std::string> arguments;
};

TEST(SeededGameLogs, ShippedWarbandGamesLogTheRecordedGame) {
    const std::string source = OSKELMOOR_SOURCE_DIR;
    const std::string warbands = source + "/warbands/";
    const pinned_game games[] = {
        {"tallow_exchange_brazen_host_alpha_beta_hybrid",
         {"-s", warbands + "tallow_exchange.txt", "-g", warbands + "brazen_host.txt", "-o", "1", "-O", "3", "-m", "1",
          "-M", "3", "-r", "1", "-T", "1", "-t", "0", "-n", "1"}},
        {"tallow_exchange_driftwardens_monte_carlo_hybrid",
         {"-s", warbands + "tallow_exchange.txt", "-g", warbands + "driftwardens.txt", "-o", "2", "-O", "3", "-r", "1",
          "-T", "2", "-m", "1", "-M", "2", "-t", "0", "-n", "11"}},
        {"brazen_host_fenwitch_circle_alpha_beta_two_threads",
         {"-s", warbands + "brazen_host.txt", "-g", warbands + "fenwitch_circle.txt", "-o", "1", "-O", "1", "-m", "2",
          "-M", "5", "-t", "2", "-n", "7"}},
    };
    for (const pinned_game& game : games) {
        SCOPED_TRACE(game.name);
        temp_dir directory;
        const std::string log = directory.path() + "/game.log";
        std::vector<std::string> arguments = {"-u", "-z", "-d", source + "/pieces", "-f", source + "/rules.conf",
                                              "-F", source + "/eval.conf", "-l", log};
        arguments.insert(arguments.end(), game.arguments.begin(), game.arguments.end());
        const program_result r = run_program_in_terminal(arguments, directory.path(), "", 300000);
        ASSERT_EQ(0, r.exit_code) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
        const std::string expected =
            read_file(std::string(OSKELMOOR_TEST_DATA) + "/game_logs/" + game.name + ".log");
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(expected == read_file(log)) << "the game departed from the recorded log";
    }
}

// The decisions of a logged game, move by move, and its result line.
std::vector<std::string> decisions(const std::string& log) {
    std::vector<std::string> moves;
    for (const std::string& line : lines_of(log)) {
        if (line.find(" is executing \"") != std::string::npos || line.find("; Final score: ") != std::string::npos)
            moves.push_back(line);
    }
    return moves;
}

// Style 0 is taken for both sides: while a computer player of style 0
// searches, it expects its own initiative roll to show the die's middle
// value, its opponent's one more, and every attack die a 2. A seeded game
// of two such players plays to its end, the same on worker threads, whose
// copies of the players have the same style, and otherwise than the same
// game of neutral players.
TEST(SeededGameLogs, StyleZeroComputersPlayTheirSeededGameAlikeOnWorkerThreads) {
    const std::string source = OSKELMOOR_SOURCE_DIR;
    const auto play = [&](const std::string& style, const std::string& threads) {
        temp_dir directory;
        const std::string log = directory.path() + "/game.log";
        const program_result r = run_program_in_terminal(
            {"-u", "-z", "-d", source + "/pieces", "-f", source + "/rules.conf", "-F", source + "/eval.conf", "-s",
             source + "/warbands/example.txt", "-g", source + "/warbands/example.txt", "-o", "1", "-O", "3", "-i",
             style, "-I", style, "-m", "1", "-M", "2", "-r", "5", "-T", "2", "-n", "7", "-t", threads, "-l", log},
            directory.path(), "", 300000);
        EXPECT_EQ(0, r.exit_code) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
        return read_file(log);
    };
    const std::string game = play("0", "0");
    EXPECT_NE(std::string::npos, game.find("\nSilver AI style: 0\n")) << game;
    EXPECT_NE(std::string::npos, game.find("\nGold AI style: 0\n")) << game;
    const std::vector<std::string> moves = decisions(game);
    ASSERT_GT(moves.size(), 1u) << game;
    EXPECT_EQ(0u, moves.back().find("Winning player was ")) << game;
    EXPECT_EQ(moves, decisions(play("0", "2")));
    EXPECT_NE(moves, decisions(play("4", "0")));
}

}  // namespace
