// The final result line of a game that ended without a winner: it names
// none, whatever the victory points, as the game's own end line says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/plain_pieces.h"
#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

namespace game_end_result_test {

// Plain creatures, a single scoring cell that keeps giving victory points,
// and a victory total no side reaches in 200 turns: the game is a draw at
// the turn limit with the points apart.
struct turn_limit_directory {
    temp_dir directory;
    turn_limit_directory() {
        write_reed_runner(directory);
        write_ash_hound(directory);
        directory.write("warbands/example.txt", "Reed Runner\nReed Runner\nAsh Hound\nAsh Hound\n");
        directory.write("rules.conf", "<rules><victory_needed_to_win>1000</victory_needed_to_win>"
                                      "<scoring_cell_c3_silver>true</scoring_cell_c3_silver>"
                                      "<scoring_cell_c3_gold>true</scoring_cell_c3_gold>"
                                      "<conquest_c3_silver>1</conquest_c3_silver>"
                                      "<conquest_c3_gold>1</conquest_c3_gold></rules>");
    }
    const std::string& path() const { return directory.path(); }
    std::string log() const { return read_file(directory.path() + "/game.log"); }
};

TEST(GameEndResult, ADrawAtTheTurnLimitNamesNoWinnerWhateverThePoints) {
    turn_limit_directory game;
    // Two Monte Carlo players without playouts pick at random: 200 turns
    // pass quickly.
    const program_result r = run_program_in_terminal({"-o", "2", "-O", "2", "-r", "0", "-n", "1"}, game.path());
    ASSERT_EQ(0, r.exit_code) << r.out;
    const std::string log = game.log();
    ASSERT_NE(std::string::npos, log.find("\nThe game has ended due to an infinite loop, the game is a draw\n"));

    const std::string lead = "No winner; Final score: Silver ";
    const std::vector<std::string> lines = lines_of(log);
    ASSERT_FALSE(lines.empty());
    const std::string& result = lines.back();
    ASSERT_EQ(0u, result.find(lead)) << result;
    EXPECT_NE(std::string::npos, r.out.find(result + "\r\nExiting with 0"));
    // The points are apart, so a side ahead would have been named.
    const int silver = std::atoi(result.c_str() + lead.size());
    const std::size_t gold_at = result.find(" ---- Gold ");
    ASSERT_NE(std::string::npos, gold_at);
    EXPECT_NE(silver, std::atoi(result.c_str() + gold_at + 11)) << result;
    // The end screen's record names no winner either.
    EXPECT_EQ(std::string::npos, log.find("Winner was player")) << log.substr(log.size() - 500);
}

}  // namespace game_end_result_test
