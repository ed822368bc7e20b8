// Runs the built program on a seeded game between two computer opponents in a
// pseudo-terminal: the game plays to its end and the program prints the final
// result, the same seed replays the same game, a win by an ability shows its
// reason, and a termination signal in the middle of the game ends it at once
// with the result so far.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pty_run.h"
#include "support/pty_session.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tmux_session.h"

namespace {

const std::string source_dir = OSKELMOOR_SOURCE_DIR;

// Both sides are minimax opponents that look one phase and one move ahead,
// with the shipped pieces and the example warband.
std::vector<std::string> computer_game(const std::string& seed)
{
    return {"-d", source_dir + "/pieces", "-s", source_dir + "/warbands/example.txt", "-g",
            source_dir + "/warbands/example.txt", "-o", "1", "-O", "1", "-m", "1", "-M", "1", "-n", seed};
}

// The final result line, split into its parts.
struct final_result {
    bool found = false;
    std::string lead;
    int silver = 0;
    int gold = 0;
};

// Reads a decimal number at the position and moves past it; -1 when none.
int read_number(const std::string& text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at == start || at - start > 6 ? -1 : std::stoi(text.substr(start, at - start));
}

// The final result line that the text is (whole), or that it holds.
final_result parse_final_result(const std::string& text, bool whole = true)
{
    final_result result;
    const std::string score = "; Final score: Silver ";
    const std::size_t at_score = text.find(score);
    if (at_score == std::string::npos)
        return result;
    std::size_t lead_start = std::string::npos;
    for (const char* lead : {"No winner", "Winning player was Silver", "Winning player was Gold"}) {
        const std::string l(lead);
        if (at_score >= l.size() && text.compare(at_score - l.size(), l.size(), l) == 0) {
            result.lead = l;
            lead_start = at_score - l.size();
        }
    }
    if (lead_start == std::string::npos || (whole && lead_start != 0))
        return result;
    std::size_t at = at_score + score.size();
    result.silver = read_number(text, at);
    const std::string gold = " ---- Gold ";
    if (result.silver < 0 || text.compare(at, gold.size(), gold) != 0)
        return result;
    at += gold.size();
    result.gold = read_number(text, at);
    result.found = result.gold >= 0 && (!whole || at == text.size());
    return result;
}

TEST(GameEnd, SeededComputerGameEndsWithTheFinalResultAndReplaysIdentically)
{
    std::vector<std::string> logs;
    for (int run = 0; run < 2; ++run) {
        temp_dir directory;
        program_result r = run_program_in_terminal(computer_game("5"), directory.path(), "", 60000);
        ASSERT_EQ(0, r.exit_code) << r.out;

        const std::string log = read_file(directory.path() + "/game.log");
        const std::vector<std::string> log_lines = lines_of(log);
        ASSERT_FALSE(log_lines.empty());
        const final_result result = parse_final_result(log_lines.back());
        ASSERT_TRUE(result.found) << log_lines.back();
        // Printed after curses ended, right before the exit line.
        EXPECT_NE(std::string::npos, r.out.find(log_lines.back() + "\r\nExiting with 0\r\n")) << r.out;

        // The end screen wrote the event lines, and the winner when there is
        // one; the final line names the same winner, none after a draw, or
        // else the side with more points when none was set.
        EXPECT_NE(std::string::npos, log.find("\n----- UI events -----\n")) << log;
        const std::string winner_line = "Winner was player ";
        const std::size_t at = log.rfind(winner_line);
        if (at != std::string::npos) {
            const std::string named = log.substr(at + winner_line.size(), log.find(';', at) - at - winner_line.size());
            EXPECT_EQ("Winning player was " + named, result.lead);
            EXPECT_NE(std::string::npos,
                      log.find(winner_line + named + "; Final score: Silver " + std::to_string(result.silver) +
                               " ----  Gold " + std::to_string(result.gold) + "\n"));
        } else if (result.silver == result.gold ||
                   log.find("\nThe game has ended due to an infinite loop, the game is a draw\n") != std::string::npos) {
            EXPECT_EQ("No winner", result.lead);
        } else {
            EXPECT_EQ(result.silver > result.gold ? "Winning player was Silver" : "Winning player was Gold",
                      result.lead);
        }
        logs.push_back(log);
    }
    EXPECT_TRUE(logs[0] == logs[1]) << "the same seed played a different game";
}

// Doom Crier wins the game for Silver at the end of a turn it spends in
// play, here the first. The game loop's end line gives the ability as the
// reason, on the screen and in the log (with -u no end screen writes the
// event lines there).
TEST(GameEnd, AWinByAnAbilityShowsItsReasonOnTheScreenAndInTheLog)
{
    temp_dir directory;
    directory.write("silver.txt", "Doom Crier % ZONE_C3\n");
    directory.write("gold.txt", "Grave Ogre\n");
    const std::vector<std::string> args = {"-d", std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                                           "-s", "silver.txt", "-g", "gold.txt", "-o", "1", "-O", "1",
                                           "-m", "1", "-M", "1", "-n", "5", "-u"};
    tmux_session session(args, directory.path(), 44, 91, true);
    ASSERT_EQ(0, session.wait_exit(60000)) << session.screen();

    const std::string end_line = "The game has ended, Silver has won the game : Last Word";
    EXPECT_NE(std::string::npos, session.screen().find(end_line)) << session.screen();
    const std::string log = read_file(directory.path() + "/game.log");
    EXPECT_NE(std::string::npos, log.find("\n" + end_line + "\n")) << log;
    EXPECT_EQ(std::string::npos, log.find("----- UI events -----")) << log;
}

TEST(GameEnd, TerminationSignalWhileComputersPlayEndsWithTheResultSoFar)
{
    temp_dir directory;
    // Worker threads run beside the main thread's search.
    std::vector<std::string> args = computer_game("9");
    args.push_back("-t");
    args.push_back("2");
    pty_session session(args, directory.path());
    const std::string log_path = directory.path() + "/game.log";
    ASSERT_TRUE(session.wait_until([&] { return read_file(log_path).find(" is executing ") != std::string::npos; }))
        << read_file(log_path);
    session.send_signal(SIGTERM);
    EXPECT_EQ(0, session.wait_exit());

    EXPECT_TRUE(session.modes_restored());
    const std::string& out = session.output();
    EXPECT_EQ(std::string::npos, out.find("Exiting with")) << out;
    const std::size_t left_screen = out.rfind("\033[?1049l");
    ASSERT_NE(std::string::npos, left_screen) << out;
    EXPECT_GT(left_screen, out.rfind("\033[?1049h"));
    // The line comes after the terminal has left the program's screen, and
    // it ends the log, whatever the worker threads were doing.
    const final_result printed = parse_final_result(out.substr(left_screen), false);
    EXPECT_TRUE(printed.found) << out;
    const std::vector<std::string> log_lines = lines_of(read_file(log_path));
    ASSERT_FALSE(log_lines.empty());
    const final_result logged = parse_final_result(log_lines.back());
    EXPECT_TRUE(logged.found) << log_lines.back();
    EXPECT_EQ(printed.lead, logged.lead);
}

// The victory points that the award lines among the event lines give each
// side: "[<ability>: ]Awarding N victory point(s) to player <side>" and
// "[<ability>: ]Player <side> lost N victory point(s).", never below 0.
void add_awarded_points(const std::string& line, int points[2])
{
    const std::string award = "Awarding ";
    const std::string to_player = " victory point(s) to player ";
    const std::string lost = " lost ";
    const std::string points_lost = " victory point(s).";
    std::size_t at = line.find(award);
    if (at != std::string::npos) {
        at += award.size();
        const int amount = read_number(line, at);
        if (amount >= 0 && line.compare(at, to_player.size(), to_player) == 0) {
            const std::string side = line.substr(at + to_player.size());
            if (side == "Silver" || side == "Gold")
                points[side == "Silver" ? 0 : 1] += amount;
        }
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const std::string player = std::string("Player ") + (side == 0 ? "Silver" : "Gold") + lost;
        at = line.find(player);
        if (at == std::string::npos)
            continue;
        at += player.size();
        const int amount = read_number(line, at);
        if (amount >= 0 && line.compare(at, points_lost.size(), points_lost) == 0)
            points[side] = points[side] > amount ? points[side] - amount : 0;
    }
}

// A termination signal while the computers search ends the game as play has
// left it: the log holds the event lines as the end screen writes them, then
// the final result of the score that play reached, never of the trial moves
// the search had applied to the game at that moment. Both sides search by
// Monte Carlo playouts, so most of the run is spent inside a search on the
// main game, whose playouts score turns that play has not reached.
TEST(GameEnd, TerminationSignalDuringASearchLogsTheEventLinesAndTheScoreOfPlay)
{
    temp_dir directory;
    const std::string example = source_dir + "/warbands/example.txt";
    // Ten thousand playouts of whole games per candidate: a search lasts far
    // longer than the test takes to see that it began, however fast the
    // machine.
    pty_session session({"-d", source_dir + "/pieces", "-s", example, "-g", example, "-o", "2", "-O", "2", "-r",
                         "10000", "-n", "7"},
                        directory.path());
    const std::string log_path = directory.path() + "/game.log";
    // The signal comes once the first side says it is thinking: inside its
    // search, after the actions that started the game were played.
    ASSERT_TRUE(
        session.wait_until([&] { return session.output().find("is thinking...") != std::string::npos; }, 120000))
        << read_file(log_path);
    session.send_signal(SIGTERM);
    EXPECT_EQ(0, session.wait_exit(120000));
    EXPECT_TRUE(session.modes_restored());

    const std::string log = read_file(log_path);
    const std::string heading = "\n\n----- UI events -----\n\n";
    const std::size_t events = log.find(heading);
    ASSERT_NE(std::string::npos, events) << log;
    EXPECT_LT(log.find(" is executing "), events);
    std::vector<std::string> lines = lines_of(log.substr(events + heading.size()));
    ASSERT_GE(lines.size(), 3u) << log;
    // The event lines as the screen showed them, then an empty line, the
    // winner line when a side is ahead, and the final result.
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "Warbands have been verified, ready to start"))
        << log;
    const final_result result = parse_final_result(lines.back());
    ASSERT_TRUE(result.found) << lines.back();
    int points[2] = {0, 0};
    for (const std::string& line : lines)
        add_awarded_points(line, points);
    EXPECT_EQ(points[0], result.silver) << log;
    EXPECT_EQ(points[1], result.gold) << log;
    if (points[0] == points[1]) {
        EXPECT_EQ("No winner", result.lead);
        EXPECT_EQ("", lines[lines.size() - 2]);
    } else {
        const std::string leader = points[0] > points[1] ? "Silver" : "Gold";
        EXPECT_EQ("Winning player was " + leader, result.lead);
        EXPECT_EQ("Winner was player " + leader + "; Final score: Silver " + std::to_string(points[0]) +
                      " ----  Gold " + std::to_string(points[1]),
                  lines[lines.size() - 2]);
    }
    // The same line is printed once the terminal is given back.
    const std::string& out = session.output();
    const std::size_t left_screen = out.rfind("\033[?1049l");
    ASSERT_NE(std::string::npos, left_screen) << out;
    EXPECT_NE(std::string::npos, out.find(lines.back(), left_screen)) << out;
}

}  // namespace
