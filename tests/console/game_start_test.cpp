// Runs the built program on real warbands in a pseudo-terminal: the start
// banner of a seeded game, the termination signals during the game, games
// that cannot be created, a log path that cannot be used and a piece file
// that lacks a required value.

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
    "\tAshen Lamplighter",  "\tBog Lantern Bearer", "\tBrackwater Sinkhole", "\tCinder Beacon",
    "\tCinder Whelp",       "\tCinder Whelp",       "\tHearth Warden",       "\tKilnborn Brute",
    "\tMirewyrm",           "\tReed Stalker",       "\tSilt Adder",          "\tSootstone Arch",
    "\tSparkwing Courier",  "\tSunken Bell Tower",  "\tThe Drowned Abbess",  "\tVigil-Keeper Oram",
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

// How often the text occurs in the output.
std::size_t occurrences(const std::string& out, const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
        ++count;
    return count;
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

// Each signal that ends the program gives the terminal back, prints the
// final result once, after the program's screen, and ends the log with it.
TEST(GameStart, TerminationSignalsEndTheGameWithTheFinalResultAndCode0)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        run_directory run;
        // Gold, the human, is asked for a move and waits at the keyboard.
        pty_session session({"-d", shipped_pieces, "-s", std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt",
                             "-g", std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt", "-n", "3", "-o",
                             "0", "-S", "Ann %s"},
                            run.path());
        ASSERT_TRUE(session.wait_until([&] { return !banner(run.log()).empty(); })) << run.log();
        ASSERT_TRUE(
            session.wait_until([&] { return session.output().find("\033[?1049h") != std::string::npos; }));
        session.send_signal(signal);
        EXPECT_EQ(0, session.wait_exit());

        const std::string final_line = "No winner; Final score: Ann %s 0 ---- Gold 0";
        EXPECT_TRUE(printed_after_curses_ended(session.output(), final_line)) << session.output();
        EXPECT_EQ(1u, occurrences(session.output(), final_line)) << session.output();
        EXPECT_TRUE(session.modes_restored());
        EXPECT_EQ(std::string::npos, session.output().find("Exiting with")) << session.output();
        const std::vector<std::string> log = lines_of(run.log());
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(final_line, log.back());
    }
}

// A game that cannot be created says why on the terminal once it is given
// back, right before the exit line; the log has the reason too.
TEST(GameStart, StartUpFailuresSayWhyOnTheTerminal)
{
    const std::string example = std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt";
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> shown;
    } cases[] = {
        {"illegal warband",
         {"-d", shipped_pieces, "-s", "four.txt", "-g", "four.txt"},
         {"!! Can't start game: Silver warband is not legal, 3 limit per mini exceeded ( Reed Stalker )"}},
        {"unknown piece",
         {"-d", shipped_pieces, "-s", example, "-g", "unknown.txt"},
         {"Piece Glass Basilisk wasn't found, please check spelling in warband file unknown.txt",
          "!! Can't start game: !! Can't start game, all pieces not found"}},
        {"warband too long to tell its pieces apart",
         {"-d", shipped_pieces, "-s", "long.txt", "-g", example},
         {"!! Can't start game: Silver warband has 1600 pieces, at most 26 can be told apart on the board"}},
        {"empty warband",
         {"-d", shipped_pieces, "-s", "comments.txt", "-g", example},
         {"Silver warband file comments.txt names no piece",
          "!! Can't start game: Need at least 1 piece in a warband to play"}},
        {"empty pieces directory",
         {"-d", "no_pieces", "-s", example, "-g", example},
         {"No piece definition files found in the \"no_pieces/\" directory",
          "!! Can't start game: !! Can't start game, all pieces not found"}},
        {"missing pieces directory",
         {"-d", "gone", "-s", example, "-g", example},
         {"Cannot load XML piece defs, no \"gone/\" directory",
          "!! Can't start game: !! Can't start game, all pieces not found"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run_directory run;
        run.directory.write("four.txt", "Reed Stalker\nReed Stalker\nReed Stalker\nReed Stalker\n");
        run.directory.write("unknown.txt", "Mirewyrm\nGlass Basilisk\n");
        run.directory.write("comments.txt", "# nobody yet\n\n");
        std::string long_warband;
        for (int i = 0; i < 1600; ++i) long_warband += "Reed Stalker % ZONE_C3\n";
        run.directory.write("long.txt", long_warband);
        run.directory.write("no_pieces/test/readme.txt", "no piece files here\n");
        std::vector<std::string> args = c.args;
        args.push_back("-n");
        args.push_back("1");
        pty_session session(args, run.path());
        EXPECT_EQ(1, session.wait_exit());
        EXPECT_TRUE(session.modes_restored());

        const std::string& out = session.output();
        const std::size_t left = out.rfind("\033[?1049l");
        ASSERT_NE(std::string::npos, left) << out;
        const std::string after = out.substr(left);
        const std::size_t exit_line = after.find("Exiting with 1");
        ASSERT_NE(std::string::npos, exit_line) << out;
        for (const std::string& line : c.shown) {
            const std::size_t at = after.find(line + "\r\n");
            EXPECT_LT(at, exit_line) << line << "\n" << out;
            EXPECT_NE(std::string::npos, run.log().find(line)) << run.log();
        }
        EXPECT_EQ(std::string::npos, run.log().find("** Oskelmoor (")) << run.log();
    }
}

// A log path the program cannot write its log to ends it before the screen
// starts, naming the path: the log would otherwise go over the board.
TEST(GameStart, UnusableLogPathEndsTheProgramBeforeTheScreen)
{
    const std::string example = std::string(OSKELMOOR_SOURCE_DIR) + "/warbands/example.txt";
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"logs", "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
        {"missing/game.log", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        run_directory run;
        run.directory.write("logs/old.txt", "kept\n");
        pty_session session({"-d", shipped_pieces, "-s", example, "-g", example, "-n", "1", "-l", c.path},
                            run.path());
        EXPECT_EQ(1, session.wait_exit());
        const std::string& out = session.output();
        EXPECT_NE(std::string::npos,
                  out.find(std::string("Could not open log file ") + c.path + ": " + c.reason + "\r\nExiting with 1"))
            << out;
        EXPECT_EQ(std::string::npos, out.find("\033[?1049h")) << out;
        EXPECT_TRUE(session.modes_restored());
        EXPECT_EQ("kept\n", read_file(run.path() + "/logs/old.txt"));
    }
}

// The fatal message, and before it what the reading reported on the way
// (a file without a name, a misspelt lineage), are on the terminal once the
// screen has closed.
TEST(GameStart, PieceFileWithoutRequiredValueEndsWithCode25AndTheTerminalBack)
{
    run_directory run;
    run.directory.write("pieces/test/costless.qpd",
                        "<piece><name>Costless</name><util_name>costless</util_name></piece>\n");
    run.directory.write("pieces/test/nameless.qpd", "<piece><spawn_cost>1</spawn_cost></piece>\n");
    run.directory.write("pieces/test/typo.qpd", "<piece><name>Typo</name><spawn_cost>1</spawn_cost>"
                                                "<util_name>typo</util_name><lineage>LINEAGE_MURRROW</lineage></piece>\n");
    run.directory.write("warband.txt", "Typo\nCostless\n");
    pty_session session({"-s", "warband.txt", "-g", "warband.txt"}, run.path());
    EXPECT_EQ(25, session.wait_exit());
    EXPECT_TRUE(session.modes_restored());
    const std::string& out = session.output();
    const std::string missing_name = "Invalid piece definition file pieces/test/nameless.qpd. Missing <name>\r\n";
    const std::string typo = "pieces/test/typo.qpd: lineage: unknown name LINEAGE_MURRROW, read as LINEAGE_NONE\r\n";
    const std::string fatal =
        "Could not find int value with name spawn_cost in element <piece> at row 1 of file pieces/test/costless.qpd";
    EXPECT_TRUE(printed_after_curses_ended(out, missing_name)) << out;
    EXPECT_TRUE(printed_after_curses_ended(out, typo)) << out;
    EXPECT_TRUE(printed_after_curses_ended(out, fatal)) << out;
    EXPECT_LT(out.rfind(missing_name), out.rfind(fatal)) << out;
    EXPECT_LT(out.rfind(typo), out.rfind(fatal)) << out;
}

}  // namespace
