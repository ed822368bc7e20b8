// Runs the built program through its whole run sequence in a terminal and
// reads the start banner and the final result from its log; threaded games
// end with everything freed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

namespace {

// A working directory in which the default warband files open and name a
// piece of the default pieces directory, so that the game can be set up.
struct grub_game_directory {
    temp_dir directory;
    grub_game_directory()
    {
        directory.write("pieces/test/grub.qpd", "<piece><name>Test Grub</name><spawn_cost>0</spawn_cost>"
                                                "<util_name>test_grub</util_name></piece>");
        directory.write("warbands/example.txt", "Test Grub\n");
    }
    const std::string& path() const { return directory.path(); }
    std::string log() const { return read_file(directory.path() + "/game.log"); }
};

// The banner lines from its first line to the end of the side blocks. The
// game state's construction logs its configuration before the banner.
std::vector<std::string> banner_head(const std::string& log)
{
    std::vector<std::string> lines = lines_of(log);
    size_t i = 0;
    while (i < lines.size() && lines[i].compare(0, 14, "** Oskelmoor (") != 0)
        ++i;
    std::vector<std::string> head;
    for (; i < lines.size() && lines[i] != "Silver warband:"; ++i)
        head.push_back(lines[i]);
    return head;
}

TEST(ProgramRun, StartBannerNamesTheFrontEndVersionSeedAndSides)
{
    grub_game_directory game;
    program_result r = run_program_in_terminal({"-n", "42", "-O", "1"}, game.path());
    EXPECT_EQ(0, r.exit_code) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("Exiting with 0")) << r.out;

    const std::vector<std::string> expected = {
        "** Oskelmoor (ncurses) version \"2.0.6\") started **",
        "",
        "Seed: 42",
        "Number of threads: 0",
        "Silver player -> AI",
        "Silver AI style: 4",
        "Minimax w/ AB pruning algorithm being used",
        "Phase depth: 2",
        "Tree depth: 8",
        "Gold player -> AI",
        "Gold AI style: 4",
        "Minimax w/ AB pruning algorithm being used",
        "Phase depth: 2",
        "Tree depth: 8",
        "",
    };
    EXPECT_EQ(expected, banner_head(game.log()));
}

TEST(ProgramRun, SideBlocksListTheSettingsOfTheirAlgorithm)
{
    grub_game_directory game;
    program_result r = run_program_in_terminal(
        {"-n", "7", "-o", "3", "-O", "2", "-i", "1", "-I", "3", "-m", "4", "-M", "5", "-r", "60", "-T", "9"},
        game.path());
    // Two searching computers may still be playing when the run is cut
    // short; the banner is written before the first move.
    (void)r;
    const std::vector<std::string> expected = {
        "** Oskelmoor (ncurses) version \"2.0.6\") started **",
        "",
        "Seed: 7",
        "Number of threads: 0",
        "Silver player -> AI",
        "Silver AI style: 1",
        "Minimax/Monte Carlo hybrid algorithm being used",
        "Phase depth: 4",
        "Tree depth: 5",
        "Num iterations: 60",
        "Num turns: 9",
        "Gold player -> AI",
        "Gold AI style: 3",
        "Monte Carlo algorithm being used",
        "Num iterations: 60",
        "",
    };
    EXPECT_EQ(expected, banner_head(game.log()));

    grub_game_directory humans;
    run_program_in_terminal({"-n", "7", "-o", "0"}, humans.path());
    std::vector<std::string> head = banner_head(humans.log());
    ASSERT_GE(head.size(), 6u);
    EXPECT_EQ("Silver player -> Human", head[4]);
    EXPECT_EQ("Gold player -> Human", head[5]);
}

TEST(ProgramRun, SeedMinusOneTakesTheClock)
{
    grub_game_directory game;
    const long before = static_cast<long>(std::time(nullptr));
    run_program_in_terminal({"-n", "-1"}, game.path());
    const long after = static_cast<long>(std::time(nullptr));
    std::vector<std::string> head = banner_head(game.log());
    ASSERT_GE(head.size(), 3u);
    ASSERT_EQ(0u, head[2].find("Seed: "));
    const long shown = std::atol(head[2].c_str() + 6);
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, after);
}

TEST(ProgramRun, FinalResultEndsTheLogAndTheOutput)
{
    grub_game_directory game;
    program_result r = run_program_in_terminal({"-n", "1", "-O", "1", "-S", "Ann %s", "-l", "my.log"}, game.path());
    EXPECT_EQ(0, r.exit_code);
    const std::string line = "No winner; Final score: Ann %s 0 ---- Gold 0";
    EXPECT_NE(std::string::npos, r.out.find(line + "\r\nExiting with 0\r\n")) << r.out;
    std::vector<std::string> log = lines_of(read_file(game.path() + "/my.log"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(line, log.back());
}

// Sets an environment variable for the programs a test starts, and puts
// the old value back afterwards.
class environment_setting {
public:
    environment_setting(const char* name, const std::string& value) : name_(name)
    {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~environment_setting()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    environment_setting(const environment_setting&) = delete;
    environment_setting& operator=(const environment_setting&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// A threaded game of each algorithm ends with everything it made freed:
// under the sanitizer build the leak check at exit finds nothing and the
// program ends with 0. A scoring cell and two victory points to win keep
// the games short.
TEST(ProgramRun, ThreadedGamesOfEachAlgorithmEndWithoutLeaks)
{
    const environment_setting leaks("ASAN_OPTIONS", "detect_leaks=1");
    const std::string source = OSKELMOOR_SOURCE_DIR;
    const struct {
        const char* algorithm;
        const char* threads;
    } cases[] = {{"1", "2"}, {"2", "2"}, {"3", "4"}, {"1", "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("algorithm ") + c.algorithm + ", threads " + c.threads);
        temp_dir directory;
        directory.write("rules.conf", "<rules><victory_needed_to_win>2</victory_needed_to_win>"
                                      "<scoring_cell_c3_silver>true</scoring_cell_c3_silver>"
                                      "<scoring_cell_c3_gold>true</scoring_cell_c3_gold>"
                                      "<conquest_c3_silver>1</conquest_c3_silver>"
                                      "<conquest_c3_gold>1</conquest_c3_gold></rules>");
        program_result r = run_program_in_terminal(
            {"-u", "-d", source + "/pieces", "-s", source + "/warbands/example.txt", "-g",
             source + "/warbands/example.txt", "-o", c.algorithm, "-O", c.algorithm, "-m", "1", "-M", "1", "-r", "1",
             "-T", "1", "-n", "5", "-t", c.threads},
            directory.path(), "", 120000);
        const std::string tail = r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
        EXPECT_EQ(0, r.exit_code) << tail;
        EXPECT_EQ(std::string::npos, r.out.find("LeakSanitizer")) << tail;
        EXPECT_NE(std::string::npos, r.out.find("Exiting with 0"));
        // The workers were stopped before the end of the log.
        const std::string log = read_file(directory.path() + "/game.log");
        EXPECT_NE(std::string::npos, log.find("uninit_ai_threads: Exit\n")) << log.substr(0, 2000);
    }
}

}  // namespace
