// The console in a real pseudo-terminal: the end screen's log lines and the
// terminal given back on every way out.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/text_file.h"

namespace {

// A working directory in which the default warband files open and name a
// piece of the default pieces directory, so that the game can be set up.
struct grub_directory {
    temp_dir directory;
    grub_directory() {
        directory.write("pieces/test/grub.qpd",
                        "<piece><name>Test Grub</name><spawn_cost>0</spawn_cost><util_name>test_grub</util_name></piece>");
        directory.write("warbands/example.txt", "Test Grub\n");
    }
    std::string log() const { return read_file(directory.path() + "/game.log"); }
};

TEST(ConsoleTerminal, EndScreenWritesTheEventLinesToTheLog) {
    grub_directory game;
    program_result r = run_program_in_terminal({"-n", "5", "-O", "1"}, game.directory.path());
    EXPECT_EQ(0, r.exit_code) << r.out;
    EXPECT_TRUE(terminal_given_back(r.out));
    EXPECT_NE(std::string::npos, game.log().find("\n----- UI events -----\n\n")) << game.log();
}

TEST(ConsoleTerminal, WithoutTheUiTheTerminalIsStillGivenBack) {
    grub_directory game;
    program_result r = run_program_in_terminal({"-u", "-n", "5", "-O", "1"}, game.directory.path());
    EXPECT_EQ(0, r.exit_code) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("Not showing UI"));
    EXPECT_TRUE(terminal_given_back(r.out));
    EXPECT_EQ(std::string::npos, game.log().find("----- UI events -----"));
    // The result line is printed once, on the terminal given back, where it
    // stays in view.
    const std::string line = "No winner; Final score: Silver 0 ---- Gold 0\r\nExiting with 0";
    const std::size_t left = r.out.rfind("\033[?1049l");
    ASSERT_NE(std::string::npos, left) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(line, left)) << r.out;
    EXPECT_EQ(r.out.find("; Final score: "), r.out.rfind("; Final score: ")) << r.out;
}

// The working directory has no rules.conf: the notice about it goes to the
// log while the screen is up, and to the terminal when no screen is drawn.
TEST(ConsoleTerminal, EngineNoticesGoToTheLogAndNotOverTheScreen) {
    const std::string notice = "load_rules(): ERROR: Couldn't load rules XML file 'rules.conf'";
    {
        grub_directory game;
        program_result r = run_program_in_terminal({"-n", "5", "-O", "1"}, game.directory.path());
        EXPECT_EQ(0, r.exit_code) << r.out;
        EXPECT_EQ(std::string::npos, r.out.find(notice)) << r.out;
        EXPECT_NE(std::string::npos, game.log().find(notice)) << game.log();
    }
    {
        grub_directory game;
        program_result r = run_program_in_terminal({"-u", "-n", "5", "-O", "1"}, game.directory.path());
        EXPECT_EQ(0, r.exit_code) << r.out;
        EXPECT_NE(std::string::npos, r.out.find(notice)) << r.out;
        EXPECT_EQ(std::string::npos, game.log().find(notice)) << game.log();
    }
}

}  // namespace
