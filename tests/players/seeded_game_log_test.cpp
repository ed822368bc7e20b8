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

}  // namespace
