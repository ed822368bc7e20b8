// A termination signal that comes while the console is busy with a stream
// of keys gives the terminal back for good: nothing the program draws
// afterwards switches it into the program's modes again.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/plain_pieces.h"
#include "support/pty_run.h"
#include "support/pty_session.h"
#include "support/temp_dir.h"

namespace console_signal_terminal_test {

// Plain creatures of one aspect each, both default warbands naming them.
struct plain_game_directory {
    temp_dir directory;
    plain_game_directory() {
        write_reed_runner(directory);
        directory.write("warbands/example.txt", "Reed Runner\nReed Runner\n");
    }
    const std::string& path() const { return directory.path(); }
};

// Space held on the menu repaints the whole screen at each key; the signal
// comes once the program is busy with them, while many are still waiting.
// Where the signal meets the program differs from run to run, so each round
// is a fresh program.
TEST(ConsoleSignalTerminal, SignalWhileSpaceIsHeldGivesTheTerminalBackForGood) {
    const std::string result = "No winner; Final score: Silver 0 ---- Gold 0";
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        plain_game_directory game;
        pty_session session({"-o", "0", "-O", "1", "-m", "1", "-M", "1", "-n", "1", "-z"}, game.path());
        ASSERT_TRUE(session.wait_until(
            [&] { return session.output().find("Silver choose an action") != std::string::npos; }))
            << session.output();
        const std::size_t before = session.output().size();
        ASSERT_TRUE(session.type(std::string(8000, ' ')));
        // A few whole repaints have been drawn.
        session.wait_until([&] { return session.output().size() >= before + 50000; });
        session.send_signal(round % 2 == 0 ? SIGINT : SIGTERM);
        ASSERT_EQ(0, session.wait_exit());

        EXPECT_TRUE(session.modes_restored());
        const std::string& out = session.output();
        ASSERT_TRUE(terminal_given_back(out)) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
        // After the alternate screen was left for the last time the result
        // line follows whole, and nothing is drawn after it: at most the
        // terminal echoes keys that came after the program ended.
        const std::string after = out.substr(out.rfind("\033[?1049l"));
        const std::size_t line = after.find(result + "\r\n");
        ASSERT_NE(std::string::npos, line) << after;
        EXPECT_EQ(std::string::npos, after.find_first_not_of(' ', line + result.size() + 2)) << after;
    }
}

}  // namespace console_signal_terminal_test
