// Games played at the keyboard of a real terminal: the program runs in a
// private tmux server (or a pseudo-terminal of its own), the test types keys
// and reads the screen back as a person sees it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"
#include "support/text_file.h"

namespace {

std::vector<std::string> rows_of(const std::string& screen) {
    std::vector<std::string> rows;
    std::stringstream in(screen);
    std::string row;
    while (std::getline(in, row))
        rows.push_back(row);
    rows.resize(44);
    return rows;
}

// The text at (row, column) of a captured screen, length characters.
std::string at(const std::string& screen, int row, int column, int length) {
    const std::string line = rows_of(screen)[static_cast<size_t>(row)];
    if (static_cast<int>(line.size()) <= column)
        return std::string();
    return line.substr(static_cast<size_t>(column), static_cast<size_t>(length));
}

bool terminal_given_back(const std::string& out) {
    const std::size_t entered = out.rfind("\033[?1049h");
    return entered != std::string::npos && out.find("\033[?1049l", entered) != std::string::npos;
}

// A working directory with plain creatures (no abilities) of one aspect
// each, both default warband files naming them, and no configuration files.
struct game_directory {
    temp_dir directory;
    game_directory() {
        directory.write("pieces/test/reed_runner.qpd",
                        "<piece><name>Reed Runner</name><power>2</power><defense>1</defense><life>2</life>"
                        "<spawn_cost>1</spawn_cost><aspect_cost_valor>1</aspect_cost_valor>"
                        "<util_name>reed_runner</util_name></piece>");
        directory.write("pieces/test/ash_hound.qpd",
                        "<piece><name>Ash Hound</name><power>3</power><defense>1</defense><life>1</life>"
                        "<spawn_cost>1</spawn_cost><aspect_cost_fear>1</aspect_cost_fear>"
                        "<util_name>ash_hound</util_name></piece>");
        directory.write("warbands/example.txt", "Reed Runner\nReed Runner\nAsh Hound\nAsh Hound\n");
    }
    const std::string& path() const { return directory.path(); }
    std::string log() const { return read_file(directory.path() + "/game.log"); }
};

TEST(ConsoleGameTerminal, TypedDiceBoxOverTheBoardRefusesAWrongRoll) {
    game_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1", "-c"}, game.path());
    ASSERT_TRUE(session.wait_for("Gold input roll: ")) << session.screen();
    const std::string screen = session.screen();

    // The board: A5 at the top left, E1 at the bottom right, each label in
    // its cell's top border; the panels at both sides, the reserves tagged.
    EXPECT_EQ("A5", at(screen, 0, 18, 2)) << screen;
    EXPECT_EQ("E5", at(screen, 0, 70, 2));
    EXPECT_EQ("C3", at(screen, 12, 44, 2));
    EXPECT_EQ("A1", at(screen, 24, 18, 2));
    EXPECT_EQ("E1", at(screen, 24, 70, 2));
    EXPECT_EQ("Silver", at(screen, 1, 3, 6));
    EXPECT_EQ("Gold", at(screen, 1, 82, 4));
    EXPECT_EQ("Victory", at(screen, 3, 1, 7));
    EXPECT_EQ("Reserves", at(screen, 19, 80, 8));
    EXPECT_EQ("A B C D", at(screen, 20, 1, 7));
    EXPECT_EQ("a b c d", at(screen, 20, 79, 7));
    // The status row under the board.
    EXPECT_EQ("Initiative | Turn 1 |", at(screen, 31, 1, 21));

    // The box in the middle of the screen: 23 columns at row 18, column 34.
    EXPECT_EQ("Gold", at(screen, 19, 43, 4));
    EXPECT_EQ("Roll 1 initiative die", at(screen, 20, 35, 21));
    EXPECT_EQ("Gold input roll: ", at(screen, 22, 35, 17));

    // A roll the die cannot show brings the box back empty; a right one is
    // Gold's initiative in the status row (or, when nobody has a move to
    // make, the game is on in its next turn already).
    session.type("77");
    ASSERT_TRUE(session.wait_for("Gold input roll: 77"));
    session.press("Enter");
    ASSERT_TRUE(session.wait_for("Gold input roll:    "));
    EXPECT_EQ(std::string::npos, session.screen().find(",7 |"));
    session.type("4");
    session.press("Enter");
    bool taken = false;
    for (int tries = 0; tries < 600 && !taken; ++tries) {
        const std::string now = session.screen();
        taken = now.find(",4 |") != std::string::npos || now.find("Turn 2") != std::string::npos;
        if (!taken)
            usleep(50000);
    }
    EXPECT_TRUE(taken) << session.screen();
}

TEST(ConsoleGameTerminal, EndOfKeyboardInputEndsTheGameAndGivesTheTerminalBack) {
    game_directory game;
    // Gold's initiative rolls are typed: a wrong one, a right one, and then
    // the keyboard is gone when Gold is asked next.
    program_result r =
        run_program_in_terminal({"-n", "3", "-m", "1", "-M", "1", "-c"}, game.path(), "77\n4\n", 60000, true);
    EXPECT_EQ(0, r.exit_code) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("Roll 1 initiative die"));
    EXPECT_NE(std::string::npos, r.out.find("Exiting with 0"));
    EXPECT_TRUE(terminal_given_back(r.out));
    const std::string log = game.log();
    EXPECT_NE(std::string::npos, log.find("The keyboard input has ended")) << log;
    EXPECT_NE(std::string::npos, log.find("----- UI events -----"));
    EXPECT_NE(std::string::npos, log.find("\nGold rolled initiative 4\n"));
    EXPECT_EQ(std::string::npos, log.find("Gold rolled initiative 7"));
}

}  // namespace
