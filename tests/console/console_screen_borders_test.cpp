// The screen of a real game at the keyboard, read back cell by cell with its
// colours: long event lines, long menu entries and the detail window stay
// inside their borders and can be read whole, and every piece letter can be
// seen on the black background.

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tmux_session.h"

namespace {

typedef std::vector<std::vector<screen_cell>> cells;

const std::string long_name = "Wandering Lamplighter of the Long Causeway Who Never Quite Finds the Way Home";

// A working directory whose default warbands hold a madness creature with
// long rules texts (the shipped Silt Adder) and a creature with a very long
// name, and no configuration files.
struct long_texts_directory {
    temp_dir directory;
    long_texts_directory() {
        directory.write("pieces/test/silt_adder.qpd",
                        read_file(std::string(OSKELMOOR_SOURCE_DIR) + "/pieces/saltmarch/silt_adder.qpd"));
        directory.write("pieces/test/wanderer.qpd",
                        "<piece><name>" + long_name +
                            "</name><power>1</power><defense>1</defense><life>1</life>"
                            "<spawn_cost>1</spawn_cost><aspect_cost_valor>1</aspect_cost_valor>"
                            "<util_name>wanderer</util_name></piece>");
        directory.write("warbands/example.txt", "Silt Adder\n" + long_name + "\n");
    }
    const std::string& path() const { return directory.path(); }
};

bool is_border(const screen_cell& cell) {
    return cell.line_drawing && std::string("lkmjqxtuvwn").find(cell.ch) != std::string::npos;
}

// The text of a row from the column on, length cells, as plain characters.
std::string text_at(const cells& screen, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c)
        text += screen[static_cast<size_t>(row)][static_cast<size_t>(c)].ch;
    return text;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

// Every cell of the box's frame is a border character. Labels in a top
// border (a board cell's name) are left to the caller to skip.
void expect_box(const cells& screen, int top, int left, int bottom, int right, const std::string& what,
                int skip_from = -1, int skip_to = -1) {
    for (int c = left; c <= right; ++c) {
        const bool label = c >= skip_from && c <= skip_to;
        if (!label) {
            EXPECT_TRUE(is_border(screen[top][c])) << what << " top, column " << c;
        }
        EXPECT_TRUE(is_border(screen[bottom][c])) << what << " bottom, column " << c;
    }
    for (int r = top; r <= bottom; ++r) {
        EXPECT_TRUE(is_border(screen[r][left])) << what << " left, row " << r;
        EXPECT_TRUE(is_border(screen[r][right])) << what << " right, row " << r;
    }
}

// The frames of the 25 board cells, both panels and the info window.
void expect_screen_borders(const cells& screen) {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const int left = 13 * (c + 1);
            expect_box(screen, 6 * r, left, 6 * r + 5, left + 12, "cell " + std::to_string(r) + "," + std::to_string(c),
                       left + 5, left + 6);
        }
    expect_box(screen, 0, 0, 29, 12, "Silver's panel");
    expect_box(screen, 0, 78, 29, 90, "Gold's panel");
    expect_box(screen, 30, 0, 34, 90, "info window");
}

// No character is drawn in the colour of its background.
void expect_every_letter_visible(const cells& screen) {
    for (size_t r = 0; r < screen.size(); ++r)
        for (size_t c = 0; c < screen[r].size(); ++c) {
            const screen_cell& cell = screen[r][c];
            if (cell.ch != ' ') {
                EXPECT_NE(cell.shown_foreground(), cell.shown_background())
                    << "'" << cell.ch << "' at row " << r << ", column " << c;
            }
        }
}

// Where the text of a menu row's entry starts, after the scroll column, a
// blank and "N) "; npos for a row that carries an entry on.
std::size_t entry_text_column(const std::string& row) {
    std::size_t at = 2;
    while (at < row.size() && row[at] >= '0' && row[at] <= '9')
        ++at;
    if (row.size() < 4 || row[1] != ' ' || at == 2 || row.compare(at, 2, ") ") != 0)
        return std::string::npos;
    return at + 2;
}

// The menu entry that begins with the text, whole: its first row after
// "N) " and the indented rows below it that carry on, joined by blanks.
// Answers the entry's number in number.
std::string whole_menu_entry(const cells& screen, const std::string& begins, int* number) {
    for (int r = 35; r <= 40; ++r) {
        const std::string row = text_at(screen, r, 0, 91);
        const std::size_t text = entry_text_column(row);
        if (text == std::string::npos || row.compare(text, begins.size(), begins) != 0)
            continue;
        *number = std::atoi(row.c_str() + 1);
        std::string entry = trimmed(row.substr(text));
        for (int next = r + 1; next <= 40; ++next) {
            const std::string more = text_at(screen, next, 0, 91);
            if (entry_text_column(more) != std::string::npos || trimmed(more.substr(1)).empty())
                break;
            // Carried on at the column the entry's text starts at.
            EXPECT_EQ(std::string(text - 1, ' '), more.substr(1, text - 1)) << more;
            entry += " " + trimmed(more.substr(1));
        }
        return entry;
    }
    return std::string();
}

// Waits until the condition holds on the screen; false after the timeout.
template <typename Condition>
bool wait_for_screen(tmux_session& session, Condition condition, int timeout_ms = 60000) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        if (condition(session.styled_screen()))
            return true;
        usleep(100000);
    }
    return false;
}

TEST(ConsoleScreenBorders, LongTextsStayInsideTheirBordersAndReadWhole) {
    long_texts_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1"}, game.path());
    ASSERT_TRUE(session.wait_for("Gold choose an action")) << session.screen();
    cells screen = session.styled_screen();
    expect_screen_borders(screen);
    // The Silt Adder's madness letters in both reserves among them.
    expect_every_letter_visible(screen);

    // The entry spawning the long-named piece shows whole, over two rows.
    int number = -1;
    EXPECT_EQ("Spawn " + long_name + " (b) in [E1]", whole_menu_entry(screen, "Spawn Wandering", &number)) << session.screen();
    ASSERT_GE(number, 0) << session.screen();
    session.type(std::to_string(number));
    session.press("Enter");

    // The next menu: the piece has been spawned.
    ASSERT_TRUE(wait_for_screen(session, [](const cells& s) {
        int n = -1;
        return text_at(s, 42, 0, 21) == "Gold choose an action" && whole_menu_entry(s, "Spawn Wandering", &n).empty();
    })) << session.screen();

    // Back through the event lines to the start of a spawning line of the
    // long-named piece: it ends in a reversed ">" inside the border, and
    // Right shows the rest after a reversed "<".
    const std::string start = "Spawning Wandering";
    bool found = false;
    for (int presses = 0; presses < 60 && !found; ++presses) {
        session.press("Left");
        usleep(150000);
        screen = session.styled_screen();
        found = text_at(screen, 33, 1, static_cast<int>(start.size())) == start;
    }
    ASSERT_TRUE(found) << session.screen();
    expect_box(screen, 30, 0, 34, 90, "info window");
    EXPECT_EQ('>', screen[33][89].ch);
    EXPECT_TRUE(screen[33][89].reverse);
    const std::string first = trimmed(text_at(screen, 33, 1, 88));
    session.press("Right");
    ASSERT_TRUE(wait_for_screen(session, [](const cells& s) { return s[33][1].ch == '<'; })) << session.screen();
    screen = session.styled_screen();
    expect_box(screen, 30, 0, 34, 90, "info window");
    EXPECT_TRUE(screen[33][1].reverse);
    const std::string whole = first + " " + trimmed(text_at(screen, 33, 2, 88));
    EXPECT_TRUE(whole == "Spawning " + long_name + " (b) from Gold Reserves to E1" ||
                whole == "Spawning " + long_name + " (B) from Silver Reserves to A5")
        << whole;

    // Gold's Silt Adder (tag a) in detail: the window's frame holds only
    // border characters, and its rules texts read whole, broken at blanks.
    session.type("a");
    session.press("Tab");
    ASSERT_TRUE(wait_for_screen(session, [](const cells& s) { return text_at(s, 3, 0, 91).find("Silt Adder") != std::string::npos; }))
        << session.screen();
    usleep(200000);
    screen = session.styled_screen();
    int left = -1;
    for (int c = 13; c < 90 && left < 0; ++c)
        if (screen[2][c].line_drawing && screen[2][c].ch == 'l' && screen[2][c + 1].ch == 'q')
            left = c;
    ASSERT_GE(left, 0) << session.screen();
    int right = left + 1;
    while (right < 90 && screen[2][right].ch != 'k')
        ++right;
    expect_box(screen, 2, left, 39, right, "detail window");
    expect_every_letter_visible(screen);
    std::string inside;
    for (int r = 3; r <= 38; ++r) {
        const std::string row = trimmed(text_at(screen, r, left + 1, right - left - 1));
        if (!row.empty())
            inside += (inside.empty() ? "" : " ") + row;
    }
    EXPECT_NE(std::string::npos, inside.find("Choose two enemy creatures in this creature's cell or beside it (one, if "
                                             "only one is there). Assign 1 venom counter to each of them."))
        << inside;
    EXPECT_NE(std::string::npos, inside.find("When this creature is spawned, it may move to a cell beside the one it was "
                                             "spawned in."))
        << inside;
    EXPECT_NE(std::string::npos, inside.find("The mud does not bite. The mud does not need to.")) << inside;
    EXPECT_NE(std::string::npos, inside.find("Current venom:")) << inside;

    // The long-named piece's details, a window the name alone would make
    // wider than the screen: kept to the screen's width, its frame whole.
    session.type("b");
    ASSERT_TRUE(wait_for_screen(session, [](const cells& s) { return text_at(s, 3, 0, 91).find(long_name) != std::string::npos; }))
        << session.screen();
    usleep(200000);
    screen = session.styled_screen();
    expect_box(screen, 2, 0, 39, 90, "long-named piece's detail window");
}

// The message on a terminal too small for the screen is broken at blanks.
TEST(ConsoleScreenBorders, TooSmallMessageBreaksBetweenWords) {
    long_texts_directory game;
    tmux_session session({"-n", "3", "-m", "1", "-M", "1"}, game.path(), 24, 50);
    ASSERT_TRUE(session.wait_for("Ctrl-C")) << session.screen();
    const cells screen = session.styled_screen();
    std::string message;
    for (int r = 0; r < 24; ++r) {
        const std::string row = trimmed(text_at(screen, r, 0, 50));
        if (!row.empty())
            message += (message.empty() ? "" : " ") + row;
    }
    EXPECT_EQ("The terminal is 24 rows by 50 columns; the game needs at least 44 rows by 91 columns. Enlarge the "
              "terminal to go on, or press Ctrl-C to end the game.",
              message);
}

}  // namespace
