// Games played at the keyboard of a real terminal: the program runs in a
// private tmux server (or a pseudo-terminal of its own), the test types keys
// and reads the screen back as a person sees it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/plain_pieces.h"
#include "support/pty_run.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"
#include "support/text_file.h"

namespace {

typedef std::vector<std::vector<screen_cell>> cells;

// The text at (row, column) of a captured screen, length characters.
std::string at(const std::string& screen, int row, int column, int length) {
    const std::string line = rows_of(screen)[static_cast<size_t>(row)];
    if (static_cast<int>(line.size()) <= column)
        return std::string();
    return line.substr(static_cast<size_t>(column), static_cast<size_t>(length));
}

// A working directory with plain creatures (no abilities) of one aspect
// each, both default warband files naming them, and no configuration files.
struct game_directory {
    temp_dir directory;
    game_directory() {
        write_reed_runner(directory);
        write_ash_hound(directory);
        directory.write("warbands/example.txt", "Reed Runner\nReed Runner\nAsh Hound\nAsh Hound\n");
    }
    const std::string& path() const { return directory.path(); }
    std::string log() const { return read_file(directory.path() + "/game.log"); }
};

// How long a test waits for a moment of a seeded game: generous, since the
// sanitizer build on a loaded machine is slow, and a game that gets there
// gets there whatever the speed.
const int game_moment_timeout_ms = 180000;

// Waits for the text. The games are seeded, so a game that ends or moves on
// to its next turn without showing it never will: the test's setup no
// longer leads there, and the test fails saying so, as it does when the
// text takes longer than the generous timeout.
testing::AssertionResult shows_before_the_game_moves_on(tmux_session& session, const std::string& text) {
    std::string screen;
    for (int waited = 0; waited < game_moment_timeout_ms; waited += 50) {
        screen = session.screen();
        if (screen.find(text) != std::string::npos)
            return testing::AssertionSuccess();
        if (screen.find("Turn 2") != std::string::npos)
            return testing::AssertionFailure() << "the game went on to turn 2 without showing \"" << text << "\"\n"
                                               << screen;
        if (session.wait_exit(0) >= 0)
            return testing::AssertionFailure() << "the program ended without showing \"" << text << "\"\n" << screen;
        usleep(50000);
    }
    return testing::AssertionFailure() << "\"" << text << "\" did not show within " << game_moment_timeout_ms / 1000
                                       << " s\n"
                                       << screen;
}

// The menu text of an action as the screen shows it on its row: what
// follows " <number>) ", trailing blanks removed.
std::string menu_entry(const std::string& screen, int row) {
    const std::string line = rows_of(screen)[static_cast<size_t>(row)];
    const std::size_t mark = line.find(") ");
    if (mark == std::string::npos)
        return std::string();
    std::string text = line.substr(mark + 2);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

TEST(ConsoleGameTerminal, HumanBrowsesTheScreenAndChoosesByNumber) {
    game_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1"}, game.path());
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Gold choose an action"));
    std::string screen = session.screen();

    // The whole board is in place although messages were printed while the
    // game was created (no configuration files here).
    EXPECT_EQ("A5", at(screen, 0, 18, 2)) << screen;
    EXPECT_EQ("E1", at(screen, 24, 70, 2));
    // The numbered menu in the action area, the prompt under it.
    EXPECT_EQ(" 0) ", at(screen, 35, 1, 4)) << screen;
    EXPECT_EQ(" 1) ", at(screen, 36, 1, 4));
    EXPECT_EQ("Gold choose an action", at(screen, 42, 0, 21));
    const std::string first_action = menu_entry(screen, 35);
    const std::string second_action = menu_entry(screen, 36);
    ASSERT_FALSE(first_action.empty());

    // Gold's tag a selects its first piece: the status row describes it, Tab
    // opens its details, any other key closes them again.
    session.type("a");
    ASSERT_TRUE(session.wait_for("a Reed Runner 1V 2 1/2")) << session.screen();
    session.press("Tab");
    ASSERT_TRUE(session.wait_for("Current venom:  0")) << session.screen();
    screen = session.screen();
    EXPECT_NE(std::string::npos, screen.find("Creature"));
    EXPECT_NE(std::string::npos, screen.find("Current damage: 0"));
    session.type("x");
    ASSERT_TRUE(session.wait_for("Gold choose an action"));
    EXPECT_EQ(std::string::npos, session.screen().find("Current venom:"));

    // The left arrow shows an older event line, the right arrow the newer
    // one again.
    const std::string newest = at(session.screen(), 33, 0, 91);
    session.press("Left");
    for (int tries = 0; tries < 100 && at(session.screen(), 33, 0, 91) == newest; ++tries)
        usleep(50000);
    EXPECT_NE(newest, at(session.screen(), 33, 0, 91));
    session.press("Right");
    for (int tries = 0; tries < 100 && at(session.screen(), 33, 0, 91) != newest; ++tries)
        usleep(50000);
    EXPECT_EQ(newest, at(session.screen(), 33, 0, 91));

    // A number the menu does not have is refused; 0 and Enter take the first
    // action.
    session.type("99");
    session.press("Enter");
    ASSERT_TRUE(session.wait_for("Gold choose an action"));
    session.type("0");
    session.press("Enter");
    const std::string executed = "Gold is executing \"" + first_action + "\"";
    bool taken = false;
    for (int tries = 0; tries < 400 && !taken; ++tries) {
        taken = game.log().find(executed) != std::string::npos;
        if (!taken)
            usleep(50000);
    }
    EXPECT_TRUE(taken) << executed;
    EXPECT_EQ(std::string::npos, game.log().find("Gold is executing \"" + second_action + "\""));
}

TEST(ConsoleGameTerminal, PauseModeWaitsForSpaceAfterEachComputerMove) {
    game_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1", "-v", "1"}, game.path());
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Press space key to continue..."));
    std::string screen = session.screen();
    EXPECT_EQ("Press space key to continue...", at(screen, 42, 0, 30));
    // Silver's piece has moved: its event line shows, and nobody is asked
    // to choose while the game waits.
    EXPECT_NE(std::string::npos, at(screen, 33, 0, 91).find("Silver")) << screen;
    EXPECT_EQ(std::string::npos, screen.find("choose an action"));

    // Other keys browse while the message stays: a tag selects a piece.
    session.type("C");
    ASSERT_TRUE(session.wait_for("C Ash Hound")) << session.screen();
    EXPECT_EQ("Press space key to continue...", at(session.screen(), 42, 0, 30));

    // Space goes on, to the next computer move or to Gold's first decision.
    bool asked = false;
    for (int presses = 0; presses < 40 && !asked; ++presses) {
        session.press("Space");
        for (int tries = 0; tries < 100 && !asked; ++tries) {
            screen = session.screen();
            asked = screen.find("Gold choose an action") != std::string::npos;
            if (!asked && tries > 2 && at(screen, 42, 0, 30) == "Press space key to continue...")
                break;
            usleep(50000);
        }
    }
    EXPECT_TRUE(asked) << screen;
}

// The menu number of the first action whose text contains the words; -1
// when the screen's menu has none.
int menu_number(const std::string& screen, const std::string& words) {
    for (int row = 35; row < 41; ++row) {
        const std::string line = rows_of(screen)[static_cast<size_t>(row)];
        const std::size_t mark = line.find(") ");
        if (mark != std::string::npos && line.find(words, mark) != std::string::npos)
            return std::atoi(line.c_str() + 1);
    }
    return -1;
}

void choose(tmux_session& session, const std::string& words) {
    const int number = menu_number(session.screen(), words);
    ASSERT_GE(number, 0) << words << "\n" << session.screen();
    session.type(std::to_string(number));
    session.press("Enter");
}

TEST(ConsoleGameTerminal, HumanStrikerTypesTheAttackDice) {
    game_directory game;
    // Both sides start with a piece in C3, so Silver can strike at once.
    game.directory.write("silver.txt", "Reed Runner % ZONE_C3\nReed Runner\n");
    game.directory.write("gold.txt", "Ash Hound % ZONE_C3\nAsh Hound\n");
    tmux_session session(
        {"-n", "3", "-o", "0", "-O", "1", "-m", "1", "-M", "1", "-c", "-s", "silver.txt", "-g", "gold.txt"},
        game.path());
    ASSERT_TRUE(session.wait_for("Roll 1 initiative die")) << session.screen();
    session.type("6");
    session.press("Enter");
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Silver choose an action"));
    choose(session, "Proceed to next phase");
    ASSERT_TRUE(session.wait_for("Declare strike")) << session.screen();
    choose(session, "Declare strike");

    // The striker's power in dice, typed in the box: a face the die does not
    // have is refused, and the box comes back empty.
    ASSERT_TRUE(session.wait_for("Roll 2 attack dice")) << session.screen();
    EXPECT_EQ("Silver input roll: ", at(session.screen(), 22, 35, 19));
    session.type("1X");
    ASSERT_TRUE(session.wait_for("Silver input roll: 1X"));
    session.press("Enter");
    ASSERT_TRUE(session.wait_for("Silver input roll:   "));
    EXPECT_EQ(std::string::npos, session.screen().find("| 1,X |"));
    session.type("1B");
    session.press("Enter");
    // The roll taken shows in the status row.
    ASSERT_TRUE(session.wait_for("| 1,B |")) << session.screen();
    EXPECT_EQ(std::string::npos, session.screen().find("Roll 2 attack dice"));
}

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

TEST(ConsoleGameTerminal, GamePlayedAtTheKeyboardEndsWithItsEventLinesInTheLog) {
    game_directory game;
    // Gold takes the first action of every menu until the game is over or
    // the keys run out; either way the end screen logs the game's lines.
    std::string keys;
    for (int i = 0; i < 400; ++i)
        keys += "0\n";
    program_result r = run_program_in_terminal({"-n", "5", "-m", "1", "-M", "1"}, game.path(), keys,
                                               game_moment_timeout_ms, true);
    EXPECT_EQ(0, r.exit_code) << r.out;
    EXPECT_TRUE(terminal_given_back(r.out));
    // The keys wait in the input until Gold is asked, so only the seeded
    // game decides whether Gold chose anything.
    ASSERT_NE(std::string::npos, r.out.find("Gold choose an action")) << "the game offered Gold no decision";
    const std::string log = game.log();
    const std::size_t events = log.find("\n\n----- UI events -----\n\n");
    ASSERT_NE(std::string::npos, events) << log;
    // Gold's choices were taken, and the game went on for turns.
    EXPECT_NE(std::string::npos, log.find("Gold is executing \""));
    EXPECT_NE(std::string::npos, log.find("\nStarting turn 3\n", events));
    EXPECT_NE(std::string::npos, log.find("Final score: Silver ", events));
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

// Keys typed while the computer thinks, before Gold's menu shows, choose
// nothing there; keys typed at the menu do. The keys are typed in one go
// with Gold's typed initiative roll: the program reads the roll, then
// Silver thinks, then Gold's menu shows, so the keys wait in the input all
// through Silver's search however long or short it is.
TEST(ConsoleGameTerminal, KeysTypedBeforeAMenuShowsChooseNothing) {
    game_directory game;
    tmux_session session({"-n", "3", "-o", "2", "-r", "50", "-m", "1", "-M", "1", "-c"}, game.path());
    ASSERT_TRUE(session.wait_for("Gold input roll: ")) << session.screen();
    // One write to the terminal: the roll, then three choices of the first
    // action for a menu not yet shown.
    session.type("4\r0\r0\r0\r");
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Gold choose an action"));
    const std::string screen = session.screen();
    // Silver's search is the newest event: it came after the roll was read.
    EXPECT_EQ("AI player Silver is thinking...", at(screen, 33, 1, 31)) << screen;
    ASSERT_EQ(std::string::npos, game.log().find("Gold is executing \"Spawn")) << game.log();

    // The second action, chosen at the menu, is the first Gold takes.
    const std::string second_action = menu_entry(screen, 36);
    ASSERT_EQ(0u, second_action.find("Spawn ")) << screen;
    session.type("1");
    session.press("Enter");
    const std::string first_spawn = "Gold is executing \"Spawn";
    bool taken = false;
    for (int tries = 0; tries < 400 && !taken; ++tries) {
        taken = game.log().find(first_spawn) != std::string::npos;
        if (!taken)
            usleep(50000);
    }
    ASSERT_TRUE(taken) << game.log();
    const std::string log = game.log();
    EXPECT_EQ(log.find(first_spawn), log.find("Gold is executing \"" + second_action + "\"")) << log;
}

// A terminal smaller than the screen shows a plain message naming both
// sizes instead of the board, and the game waits; once the terminal is
// large enough the whole screen is drawn, after every resize; Ctrl-C ends
// the program cleanly while it waits.
TEST(ConsoleGameTerminal, SmallTerminalShowsWhyAndTheScreenComesBackWhenItFits) {
    game_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1"}, game.path(), 30, 80);
    const std::string needs = "the game needs at least 44 rows by 91";
    ASSERT_TRUE(session.wait_for("The terminal is 30 rows by 80 columns; " + needs)) << session.screen();
    EXPECT_EQ(std::string::npos, session.screen().find("A5")) << session.screen();

    const auto expect_whole_screen = [&](const std::string& screen) {
        EXPECT_EQ("A5", at(screen, 0, 18, 2)) << screen;
        EXPECT_EQ("E5", at(screen, 0, 70, 2));
        EXPECT_EQ("E1", at(screen, 24, 70, 2));
        EXPECT_EQ("Silver", at(screen, 1, 3, 6));
        EXPECT_EQ("Gold", at(screen, 1, 82, 4));
        EXPECT_EQ("Gold choose an action", at(screen, 42, 0, 21));
        EXPECT_EQ(std::string::npos, screen.find("The terminal is"));
    };
    session.resize(44, 91);
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Gold choose an action"));
    expect_whole_screen(session.screen());
    const std::string log_at_menu = game.log();

    // Smaller while Gold is asked, then large enough again: the message,
    // then the whole screen once more.
    session.resize(40, 100);
    ASSERT_TRUE(session.wait_for("The terminal is 40 rows by 100 columns; " + needs)) << session.screen();
    session.resize(50, 120);
    ASSERT_TRUE(session.wait_for("Gold choose an action")) << session.screen();
    expect_whole_screen(session.screen());
    // The resizes chose nothing.
    EXPECT_EQ(log_at_menu, game.log());

    session.resize(20, 60);
    ASSERT_TRUE(session.wait_for("The terminal is 20 rows by 60 columns")) << session.screen();
    session.press("C-c");
    EXPECT_EQ(0, session.wait_exit());
    EXPECT_TRUE(session.wait_for("; Final score: Silver ")) << session.screen();
}

// Without the UI (-u) nothing waits for the terminal: a game between
// computer players in a terminal smaller than the screen is never held up
// by the message that asks for a larger one, and plays to its end.
TEST(ConsoleGameTerminal, WithoutTheUiAComputerGameInASmallTerminalPlaysToItsEnd) {
    game_directory game;
    const std::string source = OSKELMOOR_SOURCE_DIR;
    tmux_session session({"-o", "1", "-O", "1", "-m", "1", "-M", "2", "-n", "5", "-u", "-z", "-f",
                          source + "/rules.conf", "-F", source + "/eval.conf"},
                         game.path(), 24, 80);
    int exit_code = -1;
    for (int waited = 0; waited < game_moment_timeout_ms && exit_code < 0; waited += 50) {
        const std::string screen = session.screen();
        ASSERT_EQ(std::string::npos, screen.find("The terminal is")) << screen;
        exit_code = session.wait_exit(50);
    }
    EXPECT_EQ(0, exit_code);
    // The result line on the terminal given back.
    EXPECT_TRUE(session.wait_for("; Final score: Silver ")) << session.screen();
    EXPECT_NE(std::string::npos, game.log().find("; Final score: Silver ")) << game.log();
}

// The rows of the screen other than those of the action area and the
// prompt that show anything, as "row: text".
std::vector<std::string> rows_outside(const std::string& screen, int area_row, int area_height, int prompt_row) {
    std::vector<std::string> shown;
    const std::vector<std::string> rows = rows_of(screen);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const bool in_area = row >= area_row && row < area_row + area_height;
        if (!in_area && row != prompt_row &&
            rows[static_cast<size_t>(row)].find_first_not_of(' ') != std::string::npos)
            shown.push_back(std::to_string(row) + ": " + rows[static_cast<size_t>(row)]);
    }
    return shown;
}

// Waits until no row outside the action area and the prompt shows anything;
// false, with the rows that still do, after the timeout.
testing::AssertionResult only_the_menu_shows(tmux_session& session, int area_row, int area_height, int prompt_row) {
    std::vector<std::string> shown;
    for (int waited = 0; waited < 60000; waited += 50) {
        shown = rows_outside(session.screen(), area_row, area_height, prompt_row);
        if (shown.empty())
            return testing::AssertionSuccess();
        usleep(50000);
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const std::string& row : shown)
        failure << row << "\n";
    return failure;
}

// Without the board (-U) the screen draws only the action area and the
// prompt: it needs the rows down to the prompt (a cell height, the action
// area and 7 more), not the 44 of the whole screen. A lower terminal gets
// the message naming that size; in one of that size the menu shows, and the
// piece details end at its last row.
TEST(ConsoleGameTerminal, WithoutTheBoardTheScreenNeedsOnlyTheRowsDownToThePrompt) {
    game_directory game;
    tmux_session session({"-U", "-n", "3", "-m", "1", "-M", "1"}, game.path(), 18, 91);
    ASSERT_TRUE(session.wait_for(
        "The terminal is 18 rows by 91 columns; the game needs at least 19 rows by 91 columns"))
        << session.screen();
    session.resize(19, 91);
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Gold choose an action")) << session.screen();
    std::string screen = session.screen();
    EXPECT_EQ(" 0) ", at(screen, 11, 1, 4)) << screen;
    EXPECT_EQ("Gold choose an action", at(screen, 18, 0, 21)) << screen;

    session.type("a");
    session.press("Tab");
    ASSERT_TRUE(session.wait_for("Creature")) << session.screen();
    // The window's top left corner on row 2, its bottom left on the last.
    const cells styled = session.styled_screen();
    int left = 0;
    while (left < 91 && !(styled[2][static_cast<size_t>(left)].line_drawing && styled[2][static_cast<size_t>(left)].ch == 'l'))
        ++left;
    ASSERT_LT(left, 91) << session.screen();
    EXPECT_TRUE(styled[18][static_cast<size_t>(left)].line_drawing && styled[18][static_cast<size_t>(left)].ch == 'm')
        << session.screen();
}

// Without the board, closing the piece details leaves none of the window
// on the screen, and neither does the space key's repaint afterwards.
TEST(ConsoleGameTerminal, ClosingThePieceDetailsWithoutTheBoardLeavesNothingBehind) {
    game_directory game;
    // An action area of two rows: the menu scrolls, so that a scroll shows
    // when the keys typed before it were read.
    tmux_session session({"-U", "-a", "2", "-n", "3", "-m", "1", "-M", "1"}, game.path());
    const int area_row = 6 + 5;
    const int prompt_row = area_row + 2 + 1;
    ASSERT_TRUE(shows_before_the_game_moves_on(session, "Gold choose an action"));
    ASSERT_EQ("-", at(session.screen(), area_row, 0, 1)) << session.screen();

    session.type("a");
    session.press("Tab");
    ASSERT_TRUE(session.wait_for("Current venom:")) << session.screen();
    session.type("x");
    EXPECT_TRUE(only_the_menu_shows(session, area_row, 2, prompt_row));

    session.press("Space");
    session.press("Down");
    ASSERT_TRUE(session.wait_for("^")) << session.screen();
    EXPECT_EQ("^", at(session.screen(), area_row, 0, 1)) << session.screen();
    EXPECT_TRUE(only_the_menu_shows(session, area_row, 2, prompt_row));
}

}  // namespace
