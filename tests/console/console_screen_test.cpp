// The console screen drawn on an in-process curses screen of 44 x 91.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_input.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/curses_screen.h"
#include "turns/phase_sequence.h"

namespace {

// Board cells are 13 columns by 6 rows on this screen, and cell column c starts at 13 * (c + 1)
// because Silver's panel fills columns 0 to 12.
TEST(ConsoleScreen, BoardCellsStandAtTheirRowsAndColumnsWithA5TopLeft) {
    console_game g;
    g.add_piece(&g.table.silver, "Ranger", "A", "ZONE_C3");
    g.add_piece(&g.table.gold, "Hound", "a", "ZONE_C3");
    ui_draw_screen(&g.table.game, no_actions, false, "");

    // 13 / 2 - 1 = 5, so a cell's two-letter name sits at columns 5 and 6 of its 13, one left of
    // the middle.
    const int label_column = 13 / 2 - 1;
    const char* top_labels[] = {"A5", "B5", "C5", "D5", "E5"};
    // For c = 4 the name E5 starts at column 13 * 5 + 5 = 70.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(top_labels[c], g.screen.text(0, 13 * (c + 1) + label_column, 2)) << c;
    const char* left_labels[] = {"A5", "A4", "A3", "A2", "A1"};
    // Row r of cells starts at screen row 6 * r, so A1 is at row 24.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(left_labels[r], g.screen.text(6 * r, 13 + label_column, 2)) << r;
    // E1 is the bottom-right cell: row 6 * 4 = 24, column 13 * 5 = 65.
    EXPECT_EQ("E1", g.screen.text(24, 65 + label_column, 2));

    // One piece of a side is centred in its row: row 1 for Silver, row
    // H - 2 for Gold, column 6 of the cell.
    EXPECT_EQ("A", g.screen.text(12 + 1, 39 + 6, 1));
    // C3's frame starts at row 12 and column 39; Gold's row H - 2 is 4 here, so its letter is at
    // row 16.
    EXPECT_EQ("a", g.screen.text(12 + 4, 39 + 6, 1));

    // Portal labels are red and bold, the others yellow.
    EXPECT_EQ(18, g.screen.pair(0, 13 + label_column));   // A5, Silver's portal
    EXPECT_TRUE(g.screen.bold(0, 13 + label_column));
    EXPECT_EQ(18, g.screen.pair(24, 65 + label_column));  // E1, Gold's portal
    EXPECT_EQ(3, g.screen.pair(12, 39 + label_column));   // C3
}

// The status row's fields are separated by " | ": "Conquest" takes columns 1 to 8, so the first
// bar is at 10 and "Turn 12" starts at 12.
TEST(ConsoleScreen, StatusRowShowsPhaseTurnInitiativeAndAttackRoll) {
    console_game g;
    game_state& game = g.table.game;
    g.table.set_phase(PHASE_ID_CONQUEST);
    // The phase name is read from the phase sequence by its current index, so it is set there
    // rather than passed to the draw.
    game.phases->names[static_cast<size_t>(game.phases->current)] = "Conquest";
    game.turn = 12;
    // attack_roll_text is global state, and the status row prints it as given.
    attack_roll_text = "1,B";
    ui_draw_screen(&game, no_actions, false, "");

    const int row = 31;  // info window at row 30, status in its row 1
    EXPECT_EQ("Conquest", g.screen.text(row, 1, 8));
    EXPECT_EQ("|", g.screen.text(row, 10, 1));
    EXPECT_EQ("Turn 12", g.screen.text(row, 12, 7));
    EXPECT_EQ("|", g.screen.text(row, 20, 1));
    // No initiative rolled yet: "-" for both sides.
    EXPECT_EQ("-,-", g.screen.text(row, 22, 3));
    // Each side's initiative mark has its own pair: Silver's "-" at column 22, Gold's at 24.
    EXPECT_EQ(20, g.screen.pair(row, 22));
    EXPECT_EQ(21, g.screen.pair(row, 24));
    EXPECT_EQ("|", g.screen.text(row, 26, 1));
    EXPECT_EQ("1,B", g.screen.text(row, 28, 3));
    EXPECT_EQ(22, g.screen.pair(row, 28));
    EXPECT_EQ("|", g.screen.text(row, 32, 1));
}

TEST(ConsoleScreen, SelectedPieceIsDescribedAfterTheStatusRow) {
    console_game g;
    piece* p = g.add_piece(&g.table.silver, "Ranger", "A", "ZONE_C3");
    // These values give "2V 3 2/4": spawn cost 2 with the valor letter, then power, then defense
    // over life.
    p->spawn_cost = 2;
    p->aspect_cost_valor = 1;
    p->power = 3;
    p->defense = 2;
    p->life = 4;
    // The description comes from the global selected_piece, not from the state passed to the draw.
    selected_piece = p;
    ui_draw_screen(&g.table.game, no_actions, false, "");

    // Phase "phase 0", "Turn 0": the last "|" before the tag is at column 32.
    const std::string row = g.screen.row(31);
    EXPECT_NE(std::string::npos, row.find("| A Ranger 2V 3 2/4")) << row;
    // Adding 2 skips "| " and lands on the piece's letter tag.
    const int tag_column = static_cast<int>(row.find("| A Ranger")) + 2;
    EXPECT_EQ(12, g.screen.pair(31, tag_column));  // valor, selected
    EXPECT_TRUE(g.screen.bold(31, tag_column));
}

TEST(ConsoleScreen, PieceDescriptionsOfCreaturesAndLocations) {
    piece creature("Ranger");
    creature.spawn_cost = 2;
    creature.aspect_cost_valor = 1;
    creature.power = 3;
    creature.defense = 2;
    creature.life = 4;
    EXPECT_EQ("Ranger 2V 3 2/4", ui_piece_description(&creature));
    // Negative power or life prints as "*" in its place.
    creature.power = -1;
    creature.life = -1;
    EXPECT_EQ("Ranger 2V * 2/*", ui_piece_description(&creature));

    piece location("Old Keep");
    // A location shows its name, two spaces and "<Location>", with no cost or stats.
    location.is_creature = false;
    location.is_location = true;
    location.spawn_cost = 0;
    EXPECT_EQ("Old Keep  <Location>", ui_piece_description(&location));
}

// The action area is rows 35 to 40 and the prompt is row 42; column 0 holds a reversed marker: "-"
// at an end, "|" between, "v" where more lies below and "^" where more lies above.
TEST(ConsoleScreen, LongActionListScrollsWithMarkersAndPrompt) {
    console_game g;
    const std::vector<action*> actions = make_menu("Action number ", 8);
    ui_draw_screen(&g.table.game, actions, false, "Gold");

    const char* first_markers[] = {"-", "|", "|", "|", "|", "v"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(first_markers[i], g.screen.text(35 + i, 0, 1)) << i;
        EXPECT_TRUE(g.screen.reversed(35 + i, 0)) << i;
        EXPECT_EQ(" " + std::to_string(i) + ") Action number " + std::to_string(i), g.screen.row(35 + i).substr(1));
    }
    // Column 2 is the first entry's number.
    EXPECT_TRUE(g.screen.bold(35, 2));
    EXPECT_EQ("Gold choose an action (up/down arrows to scroll):", g.screen.row(42));

    // Eight entries in six rows allow a scroll of at most 8 - 6 = 2, which shows entries 2 to 7.
    action_scroll = 2;
    ui_draw_screen(&g.table.game, actions, false, "Gold");
    EXPECT_EQ("^", g.screen.text(35, 0, 1));
    EXPECT_EQ("-", g.screen.text(40, 0, 1));
    EXPECT_EQ(" 2) Action number 2", g.screen.row(35).substr(1));
    EXPECT_EQ(" 7) Action number 7", g.screen.row(40).substr(1));

    // Scrolling past either end keeps the list on the screen.
    action_scroll = 9;
    // The draw writes the clamped value back: 9 becomes 2 and -1 becomes 0.
    ui_draw_screen(&g.table.game, actions, false, "Gold");
    EXPECT_EQ(2, action_scroll);
    action_scroll = -1;
    ui_draw_screen(&g.table.game, actions, false, "Gold");
    EXPECT_EQ(0, action_scroll);
}

// Three entries fit the six rows, so there is no marker column: the row starts with two spaces,
// row 38 is empty and the prompt drops its scroll hint.
TEST(ConsoleScreen, ShortActionListHasNoMarker) {
    console_game g;
    ui_draw_screen(&g.table.game, make_menu("Action number ", 3), false, "Gold");
    EXPECT_EQ("  0) Action number 0", g.screen.row(35));
    EXPECT_EQ("", g.screen.row(38));
    EXPECT_EQ("Gold choose an action:", g.screen.row(42));
}

// With no board the area starts at row 11 and still spans six rows plus a gap, so the prompt is at
// 11 + 6 + 1 = 18, just as 35 + 6 + 1 = 42 with the board.
TEST(ConsoleScreen, WithoutTheBoardOnlyTheActionAreaIsDrawn) {
    console_game g;
    show_board = false;
    ui_draw_screen(&g.table.game, make_menu("Action number ", 2), false, "Gold");
    EXPECT_EQ("", g.screen.row(0));
    EXPECT_EQ("  0) Action number 0", g.screen.row(11));
    EXPECT_EQ("Gold choose an action:", g.screen.row(11 + 6 + 1));
}

// The event row is screen row 33; its text starts at column 1, inside the border.
TEST(ConsoleScreen, EventRowShowsTheShownLine) {
    console_game g;
    event_lines = {"first line", "second line"};
    shown_event_line = 0;
    ui_draw_screen(&g.table.game, no_actions, false, "");
    EXPECT_EQ("first line", g.screen.text(33, 1, 10));
    shown_event_line = 1;
    ui_draw_screen(&g.table.game, no_actions, false, "");
    EXPECT_EQ("second line", g.screen.text(33, 1, 11));
    EXPECT_EQ(" ", g.screen.text(33, 12, 1));
}

// An entry too long for its row goes on below, indented; the scroll stops
// where the list's end fills the area, tall entries counted whole.
TEST(ConsoleScreen, LongMenuEntriesGoOnInTheRowBelowAndScrollWhole) {
    console_game g;
    const std::string tail = std::string(60, 'x') + " to [B2]";
    std::vector<action*> actions = make_menu("Action number ", 6);
    // The tail is 68 characters, too many to share the entry's first row.
    actions[4] = make_menu_action("Move a piece with a very long name indeed, one that runs on and on " + tail);
    ui_draw_screen(&g.table.game, actions, false, "Gold");
    // Entries 0 to 4 take six rows: the long one two.
    EXPECT_EQ(" 4) Move a piece with a very long name indeed, one that runs on and on", g.screen.row(39).substr(1));
    // The continuation is indented four spaces after the marker column, and it takes the "v"
    // because more lies below.
    EXPECT_EQ("v    " + tail, g.screen.row(40));
    EXPECT_EQ("Gold choose an action (up/down arrows to scroll):", g.screen.row(42));

    // Scrolled as far as it goes: entries 1 to 5 fill the area.
    action_scroll = 5;
    // Entries 1 to 5 need six rows because entry 4 takes two, so a scroll of 5 clamps to 1.
    ui_draw_screen(&g.table.game, actions, false, "Gold");
    EXPECT_EQ(1, action_scroll);
    EXPECT_EQ("^", g.screen.text(35, 0, 1));
    EXPECT_EQ(" 1) Action number 1", g.screen.row(35).substr(1));
    EXPECT_EQ("|    " + tail, g.screen.row(39));
    EXPECT_EQ(" 5) Action number 5", g.screen.row(40).substr(1));
    EXPECT_EQ("-", g.screen.text(40, 0, 1));
}

// A line too long for the event row shows one part at a time, marked at the
// row's ends; the arrows read the parts in order between the other lines.
TEST(ConsoleScreen, LongEventLineShowsInMarkedPartsTheArrowsStepThrough) {
    console_game g;
    const std::string long_line = "Resolve Sunken Bell Tower (m)'s ability 'Low Tide Toll': Mirewyrm (D) was moved "
                                  "from C4 to B4, and then some more words to make it run on";
    event_lines = {"first", long_line, "last"};
    shown_event_line = 2;
    // The width is 89: columns 1 to 89 between the borders of the 91-column screen. The break
    // drops one space, hence the join with " ".
    const std::vector<std::string> parts = ui_event_line_parts(long_line, 89);
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ(long_line, parts[0] + " " + parts[1]);
    EXPECT_EQ("Resolve Sunken Bell Tower (m)'s ability 'Low Tide Toll': Mirewyrm (D) was moved from C4", parts[0]);

    ui_step_event_row(-1);
    EXPECT_EQ(1, shown_event_line);
    ui_draw_screen(&g.table.game, no_actions, false, "");
    // A later part is marked by a reversed "<" in column 1, with its text starting at column 2.
    EXPECT_EQ("<", g.screen.text(33, 1, 1));
    EXPECT_TRUE(g.screen.reversed(33, 1));
    EXPECT_EQ(parts[1], g.screen.text(33, 2, static_cast<int>(parts[1].size())));
    ui_step_event_row(-1);
    ui_draw_screen(&g.table.game, no_actions, false, "");
    EXPECT_EQ(parts[0], g.screen.text(33, 1, static_cast<int>(parts[0].size())));
    // An earlier part starts at column 1 and is marked by a reversed ">" in column 89.
    EXPECT_EQ(">", g.screen.text(33, 89, 1));
    EXPECT_TRUE(g.screen.reversed(33, 89));
    ui_step_event_row(-1);
    EXPECT_EQ(0, shown_event_line);
    // Stepping back from the first line's only part stays there.
    ui_step_event_row(-1);
    EXPECT_EQ(0, shown_event_line);
    ui_step_event_row(1);
    ui_step_event_row(1);
    EXPECT_EQ(1, shown_event_line);
    EXPECT_EQ(1, shown_event_part);
    // A forward step past a line's last part moves to the next line and resets the part to 0.
    ui_step_event_row(1);
    EXPECT_EQ(2, shown_event_line);
    EXPECT_EQ(0, shown_event_part);
}

}  // namespace
