// Runs the built program on real warbands in a pseudo-terminal: the start
// banner of a seeded game, a game that cannot be created, a termination
// signal during the game and a piece file that lacks a required value.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pty_session.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

namespace {

const std::string shipped_pieces = std::string(OSKELMOOR_SOURCE_DIR) + "/pieces";

// A working directory for one run: the log lands here, the shipped pieces
// are read from the source tree.
struct run_directory {
    temp_dir directory;
    const std::string& path() const { return directory.path(); }
    std::string log() const { return read_file(directory.path() + "/game.log"); }
};

// Whether the terminal output leaves the alternate screen after it last
// entered it, and the text comes after that: curses had ended when the text
// was printed.
bool printed_after_curses_ended(const std::string& out, const std::string& text)
{
    const std::size_t entered = out.rfind("\033[?1049h");
    if (entered == std::string::npos)
        return false;
    const std::size_t left = out.find("\033[?1049l", entered);
    return left != std::string::npos && out.find(text, left) != std::string::npos;
}

// The banner lines of the log, from its first line to the empty line that
// ends the Gold warband; empty while the log does not hold all of them.
std::vector<std::string> banner(const std::string& log)
{
    const std::vector<std::string> lines = lines_of(log);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].compare(0, 14, "** Oskelmoor (") != 0)
        ++i;
    std::vector<std::string> kept;
    bool in_gold = false;
    for (; i < lines.size(); ++i) {
        kept.push_back(lines[i]);
        if (lines[i] == "Gold warband:")
            in_gold = true;
        else if (in_gold && lines[i].empty())
            return kept;
    }
    return std::vector<std::string>();
}

// The example warband as loading leaves it: sorted by name.
const std::vector<std::string> example_warband = {
    "\tBog Lantern Bearer", "\tCinder Whelp", "\tCinder Whelp",      "\tHearth Warden",
    "\tKilnborn Brute",     "\tMirewyrm",     "\tReed Stalker",      "\tReed Stalker",
    "\tSparkwing Courier",  "\tSunken Bell Tower", "\tThe Drowned Abbess",
};

TEST(GameStart, SeededBannerNamesEverySettingAndBothWarbands)
{
    run_directory run;
    run.directory.write("gold.txt", "Mirewyrm\nCinder Beacon\nReed Stalker % ZONE_GOLD_RESERVES\n");
    const std::string silver_file = std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt";
    pty_session session({"-d", shipped_pieces, "-s", silver_file, "-g", "gold.txt", "-n", "42", "-t", "2", "-o",
                         "3", "-O", "2", "-i", "1", "-I", "3", "-m", "3", "-M", "5", "-r", "20", "-T", "4"},
                        run.path());
    ASSERT_TRUE(session.wait_until([&] { return !banner(run.log()).empty(); })) << run.log();
    session.send_signal(SIGTERM);
    session.wait_exit();

    std::vector<std::string> expected = {
        "** Oskelmoor (ncurses) version \"2.0.6\") started **",
        "",
        "Seed: 42",
        "Number of threads: 2",
        "Silver player -> AI",
        "Silver AI style: 1",
        "Minimax/Monte Carlo hybrid algorithm being used",
        "Phase depth: 3",
        "Tree depth: 5",
        "Num iterations: 20",
        "Num turns: 4",
        "Gold player -> AI",
        "Gold AI style: 3",
        "Monte Carlo algorithm being used",
        "Num iterations: 20",
        "",
        "Silver warband:",
    };
    expected.insert(expected.end(), example_warband.begin(), example_warband.end());
    for (const char* line : {"", "Gold warband:", "\tCinder Beacon", "\tMirewyrm", "\tReed Stalker", ""})
        expected.push_back(line);
    EXPECT_EQ(expected, banner(run.log()));
}

TEST(GameStart, TerminationSignalEndsTheGameWithTheFinalResultAndCode0)
{
    run_directory run;
    // Gold, the human, is asked for a move and waits at the keyboard.
    pty_session session({"-d", shipped_pieces, "-s", std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt",
                         "-g", std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt", "-n", "3", "-o", "0",
                         "-S", "Ann %s"},
                        run.path());
    ASSERT_TRUE(session.wait_until([&] { return !banner(run.log()).empty(); })) << run.log();
    ASSERT_TRUE(session.wait_until([&] { return session.output().find("\033[?1049h") != std::string::npos; }));
    session.send_signal(SIGTERM);
    EXPECT_EQ(0, session.wait_exit());

    const std::string final_line = "No winner; Final score: Ann %s 0 ---- Gold 0";
    EXPECT_TRUE(printed_after_curses_ended(session.output(), final_line)) << session.output();
    EXPECT_TRUE(session.modes_restored());
    EXPECT_EQ(std::string::npos, session.output().find("Exiting with")) << session.output();
    // The log is closed before the final line is printed.
    EXPECT_EQ(std::string::npos, run.log().find(final_line));
}

// Rules and evaluation paths that name a directory, an endless device, a
// huge file or a file nested too deeply get the reader's message naming the
// path, and the game goes on with the defaults until it is ended.
TEST(GameStart, ConfigurationPathsThatAreNoFileLeaveTheDefaultsInForce)
{
    run_directory run;
    run.directory.write("dir/rules.conf", "<rules/>");
    run.directory.write_sparse("huge.conf", 1LL << 40);
    std::string deep;
    for (int i = 0; i < 50000; ++i)
        deep += "<rules>";
    run.directory.write("deep.conf", deep);
    const struct {
        const char* option;
        const char* path;
        const char* message;
    } cases[] = {
        {"-f", "dir", "load_rules(): ERROR: Couldn't load rules XML file 'dir', using defaults : a directory, not a "
                      "regular file ***"},
        {"-F", "dir", "load_eval(): ERROR: Couldn't load ai evaluation XML file 'dir', using defaults : a "
                      "directory, not a regular file ***"},
        {"-f", "/dev/zero", "load_rules(): ERROR: Couldn't load rules XML file '/dev/zero', using defaults : not a "
                            "regular file ***"},
        {"-F", "/dev/urandom", "load_eval(): ERROR: Couldn't load ai evaluation XML file '/dev/urandom', using "
                               "defaults : not a regular file ***"},
        {"-f", "huge.conf", "load_rules(): ERROR: Couldn't load rules XML file 'huge.conf', using defaults : larger "
                            "than 1048576 bytes ***"},
        {"-F", "deep.conf", "load_eval(): ERROR: Couldn't load ai evaluation XML file 'deep.conf', using defaults : "
                            "elements nested deeper than 256 levels ***"},
    };
    const std::string example = std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt";
    for (const auto& c : cases) {
        std::remove((run.path() + "/game.log").c_str());
        // Gold, the human, waits at the keyboard once the game has started.
        pty_session session({"-d", shipped_pieces, "-s", example, "-g", example, "-n", "3", c.option, c.path},
                            run.path());
        ASSERT_TRUE(session.wait_until([&] { return !banner(run.log()).empty(); })) << c.path << run.log();
        EXPECT_NE(std::string::npos, run.log().find(c.message)) << run.log();
        session.send_signal(SIGTERM);
        EXPECT_EQ(0, session.wait_exit()) << c.path;
        EXPECT_TRUE(session.modes_restored()) << c.path;
    }
}

TEST(GameStart, IllegalWarbandFailsCreationWithCode1)
{
    run_directory run;
    run.directory.write("four.txt", "Reed Stalker\nReed Stalker\nReed Stalker\nReed Stalker\n");
    pty_session session({"-d", shipped_pieces, "-s", "four.txt", "-g", "four.txt", "-n", "1"}, run.path());
    EXPECT_EQ(1, session.wait_exit());

    EXPECT_TRUE(printed_after_curses_ended(session.output(), "Exiting with 1")) << session.output();
    EXPECT_EQ(std::string::npos, session.output().find("Can't start")) << session.output();
    EXPECT_TRUE(session.modes_restored());
    const std::vector<std::string> log = lines_of(run.log());
    const std::string reason = "!! Can't start game: Silver warband is not legal, ";
    bool found = false;
    for (const std::string& line : log)
        found = found || line.compare(0, reason.size(), reason) == 0;
    EXPECT_TRUE(found) << run.log();
    EXPECT_EQ(std::string::npos, run.log().find("** Oskelmoor (")) << run.log();
}

TEST(GameStart, PieceFileWithoutRequiredValueEndsWithCode25AndTheTerminalBack)
{
    run_directory run;
    run.directory.write("pieces/test/costless.qpd",
                        "<piece><name>Costless</name><util_name>costless</util_name></piece>\n");
    run.directory.write("warband.txt", "Costless\n");
    pty_session session({"-s", "warband.txt", "-g", "warband.txt"}, run.path());
    EXPECT_EQ(25, session.wait_exit());
    EXPECT_TRUE(session.modes_restored());
    EXPECT_TRUE(printed_after_curses_ended(session.output(), "Could not find int value with name spawn_cost in element <piece> at row 1 of file "
                                                                   "pieces/test/costless.qpd"))
        << session.output();
}

}  // namespace
