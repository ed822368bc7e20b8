// Names beyond ASCII on the screen of a real terminal: player names from the
// command line and piece names from piece files show as their characters,
// each taking the columns it takes (a wide character two), and a name cut
// to fit is cut between characters. The program runs in a private tmux
// server; the test reads the screen back as a person sees it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_columns.h"
#include "support/character_locale.h"
#include "support/plain_pieces.h"
#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace console_names_terminal_test {

// UTF-8 texts of the tests.
const std::string lukasz = "\xc5\x81ukasz";                                  // Łukasz, 6 columns
const std::string yamada = "\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e";  // 山田太郎, 8 columns
const std::string fire = "\xe7\x81\xab";                                     // 火, 2 columns
const std::string firebird = "\xc5\xbb" "ar-ptak " + fire + "\xe9\xb3\xa5";  // Żar-ptak 火鳥, 13 columns

// The screen column at which the text starts in the row; -1 when the row
// does not hold it.
int column_of(const std::string& row, const std::string& text) {
    const std::size_t at = row.find(text);
    if (at == std::string::npos)
        return -1;
    const character_locale utf8("C.UTF-8");
    return text_columns(row.substr(0, at));
}

// The columns the row takes: a row whose texts took the wrong number of
// columns would put its right border elsewhere.
int columns_of(const std::string& row) {
    const character_locale utf8("C.UTF-8");
    return text_columns(row);
}

// Both players human: the game waits at Silver's first menu, where nothing
// moves on.
tmux_session start_waiting_game(const std::vector<std::string>& args, const std::string& directory,
                                const std::string& locale) {
    std::vector<std::string> all = {"-o", "0", "-O", "0", "-n", "3"};
    all.insert(all.end(), args.begin(), args.end());
    return tmux_session(all, directory, 44, 91, false, {"LC_ALL=" + locale});
}

struct reed_runner_directory {
    temp_dir directory;
    reed_runner_directory() {
        write_reed_runner(directory);
        directory.write("warbands/example.txt", "Reed Runner\nReed Runner\n");
    }
};

// Also when the user chose no locale (the plain C one of a bare
// environment) the names show: the screen then draws in C.UTF-8.
TEST(ConsoleNamesTerminal, PlayerNamesShowWholeInThePanelsTheEventLinesAndThePrompt) {
    for (const char* locale : {"C.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        reed_runner_directory game;
        tmux_session session = start_waiting_game({"-S", lukasz, "-G", yamada}, game.directory.path(), locale);
        ASSERT_TRUE(session.wait_for(lukasz + " choose an action:")) << session.screen();
        std::vector<std::string> rows = rows_of(session.screen());

        // Each title centred in its panel by the columns it takes: 13 / 2 - 6
        // / 2 in Silver's, 78 + 13 / 2 - 8 / 2 in Gold's; the row keeps its
        // 91 columns, its borders in place.
        EXPECT_EQ(3, column_of(rows[1], lukasz)) << rows[1];
        EXPECT_EQ(80, column_of(rows[1], yamada)) << rows[1];
        EXPECT_EQ(91, columns_of(rows[1])) << rows[1];
        EXPECT_EQ(0, column_of(rows[42], lukasz + " choose an action:")) << rows[42];

        // One event line back: the initiative rolls, naming both players.
        session.press("Left");
        ASSERT_TRUE(session.wait_for("values are: " + lukasz + " ")) << session.screen();
        rows = rows_of(session.screen());
        EXPECT_NE(std::string::npos, rows[33].find(", " + yamada + " ")) << rows[33];
        EXPECT_EQ(91, columns_of(rows[33])) << rows[33];
    }
}

TEST(ConsoleNamesTerminal, ALongNameIsCutToThePanelBetweenItsCharacters) {
    reed_runner_directory game;
    // 16 columns of wide characters, and 15 letters of two bytes and one.
    const std::string long_yamada = yamada + yamada;
    const std::string bird = "\xc5\xbb\xc3\xb3\xc5\x82todziobowski";  // Żółtodziobowski
    tmux_session session = start_waiting_game({"-S", long_yamada, "-G", bird}, game.directory.path(), "C.UTF-8");
    ASSERT_TRUE(session.wait_for(long_yamada + " choose an action:")) << session.screen();
    const std::vector<std::string> rows = rows_of(session.screen());

    // The panel's inside has 11 columns: five wide characters fill ten of
    // them (a sixth would be halved), eleven letters fill them all.
    const std::string five_wide = yamada + "\xe5\xb1\xb1";
    EXPECT_EQ(1, column_of(rows[1], five_wide + " x")) << rows[1];
    EXPECT_EQ(79, column_of(rows[1], "\xc5\xbb\xc3\xb3\xc5\x82todziobox")) << rows[1];
    EXPECT_EQ(91, columns_of(rows[1])) << rows[1];
}

// A piece directory of the test's own with two pieces whose names hold
// characters beyond ASCII: Silver's Żar-ptak 火鳥, and Gold's a letter and
// 31 wide characters with, in the file, a byte that is no UTF-8 (shown as
// '?'). Each side's warband holds two of its piece.
struct foreign_piece_directory {
    temp_dir directory;
    std::string gold_name = "X";
    foreign_piece_directory() {
        for (int i = 0; i < 31; ++i)
            gold_name += fire;
        directory.write("pieces/test/firebird.qpd",
                        "<piece><name>" + firebird + "</name><power>2</power><defense>1</defense><life>2</life>"
                        "<spawn_cost>1</spawn_cost><aspect_cost_valor>1</aspect_cost_valor>"
                        "<util_name>firebird</util_name></piece>");
        directory.write("pieces/test/ember.qpd",
                        "<piece><name>\xff" + gold_name + "</name><power>3</power><defense>1</defense>"
                        "<life>1</life><spawn_cost>1</spawn_cost><aspect_cost_fear>1</aspect_cost_fear>"
                        "<util_name>ember</util_name></piece>");
        directory.write("silver.txt", firebird + "\n" + firebird + "\n");
        directory.write("gold.txt", "\xff" + gold_name + "\n\xff" + gold_name + "\n");
    }
};

TEST(ConsoleNamesTerminal, PieceNamesShowInTheMenuTheStatusRowAndTheDetailWindow) {
    foreign_piece_directory game;
    tmux_session session = start_waiting_game({"-s", "silver.txt", "-g", "gold.txt"}, game.directory.path(),
                                              "C.UTF-8");
    ASSERT_TRUE(session.wait_for("Silver choose an action:")) << session.screen();
    EXPECT_NE(std::string::npos, session.screen().find(" 0) Spawn " + firebird + " (A) in [A5]"))
        << session.screen();

    // Silver's piece selected: its description in the status row.
    session.type("A");
    ASSERT_TRUE(session.wait_for("| A " + firebird + " 1V 2 1/2 ")) << session.screen();
    EXPECT_EQ(91, columns_of(rows_of(session.screen())[31]));

    // Its detail window: three times the name's 13 columns and 4 wide, at
    // column (91 - 43) / 2, the name centred in it, the right border in the
    // name's row where it is in the top border's.
    session.press("Tab");
    ASSERT_TRUE(session.wait_for("Current venom:")) << session.screen();
    std::vector<std::string> rows = rows_of(session.screen());
    EXPECT_EQ(24, column_of(rows[2], "l" + std::string(41, 'q') + "k")) << rows[2];
    EXPECT_EQ(39, column_of(rows[3], firebird)) << rows[3];
    EXPECT_EQ(39, column_of(rows[3], firebird + std::string(14, ' ') + "x")) << rows[3];
    EXPECT_EQ(91, columns_of(rows[3])) << rows[3];

    // Gold's piece: the byte that is no UTF-8 shows as '?', one column. Its
    // description is too long for the status row: from column 32 it has 57
    // columns before the mark in the row's last column, of which "?X" and
    // 27 wide characters fill 56; the column half of the next would take
    // stays blank.
    session.type("x");
    session.type("a");
    const std::string shown_name = "?" + game.gold_name;
    ASSERT_TRUE(session.wait_for("| a " + shown_name.substr(0, 8))) << session.screen();
    rows = rows_of(session.screen());
    EXPECT_EQ(32, column_of(rows[31], shown_name.substr(0, 2 + 27 * 3) + " >x")) << rows[31];
    EXPECT_EQ(91, columns_of(rows[31])) << rows[31];

    // Its detail window takes the screen's width, the name centred in it.
    session.press("Tab");
    ASSERT_TRUE(session.wait_for("Current venom:")) << session.screen();
    rows = rows_of(session.screen());
    EXPECT_EQ((91 - 64) / 2, column_of(rows[3], shown_name)) << rows[3];
    EXPECT_EQ(91, columns_of(rows[3])) << rows[3];
}

}  // namespace console_names_terminal_test
