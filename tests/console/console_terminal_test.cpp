// The console in a real pseudo-terminal: the end screen's log lines and the
// terminal given back on every way out.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pty_run.h"
#include "support/pty_session.h"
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
// log, not over the screen, also with -u (the screen is drawn then too).
TEST(ConsoleTerminal, EngineNoticesGoToTheLogAndNotOverTheScreen) {
    const std::string notice = "load_rules(): ERROR: Couldn't load rules XML file 'rules.conf'";
    for (bool without_ui : {false, true}) {
        SCOPED_TRACE(without_ui ? "-u" : "with the end screen");
        grub_directory game;
        std::vector<std::string> args = {"-n", "5", "-O", "1"};
        if (without_ui)
            args.push_back("-u");
        program_result r = run_program_in_terminal(args, game.directory.path());
        EXPECT_EQ(0, r.exit_code) << r.out;
        EXPECT_EQ(std::string::npos, r.out.find(notice)) << r.out;
        EXPECT_NE(std::string::npos, game.log().find(notice)) << game.log();
    }
}

// A notice met first inside a search on the main game: Lantern-Eye Seer's
// Copy Enemies first meets Breakwater Bruiser's Turbo, whose type is never
// copied, in a Monte Carlo playout of this seeded game (the two start in
// adjacent cells, and a search puts them together before play does). The
// search says nothing; when play puts them together the notice is due, and
// with -u, as without, it is in the log and never on the terminal. The game
// is long; it is stopped once the notice is logged.
TEST(ConsoleTerminal, ANoticeASearchMetFirstGoesToTheLogWhenPlayMeetsIt) {
    temp_dir directory;
    directory.write("silver.txt", "Breakwater Bruiser % ZONE_C2\n");
    directory.write("gold.txt", "Lantern-Eye Seer % ZONE_C3\n");
    const std::string log_path = directory.path() + "/game.log";
    const std::string notice = "No ability matches up to ID 11917 for Turbo";
    pty_session session({"-d", std::string(OSKELMOOR_SOURCE_DIR) + "/pieces", "-s", "silver.txt", "-g", "gold.txt",
                         "-o", "2", "-O", "2", "-r", "20", "-n", "2", "-u"},
                        directory.path());
    ASSERT_TRUE(session.wait_until([&] { return read_file(log_path).find(notice) != std::string::npos; }, 180000))
        << read_file(log_path);
    session.send_signal(SIGTERM);
    EXPECT_EQ(0, session.wait_exit(120000));
    EXPECT_TRUE(session.modes_restored());
    EXPECT_EQ(std::string::npos, session.output().find("No ability matches")) << session.output();
}

}  // namespace
