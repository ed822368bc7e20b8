// The console's event hook, its pause, the typed dice box and the end
// screen, on an in-process curses screen whose keys come from the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console_input.h"
#include "console/console_input_closed.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/front_end.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "support/curses_screen.h"
#include "support/log_capture.h"

namespace {

// The attack die's faces, in the die's order.
std::vector<std::string> attack_die_faces_for_test() { return {"1", "2", "3", "B", "M", "m"}; }

// Packs an event id into the event's data pointer by widening it through intptr_t, so id_data(702)
// is a pointer whose value is 702.
void* id_data(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

// Each case builds its own console_game inside the loop, and expects exactly 0 or 1 lines. A line
// left over from an earlier case would fail every case after it.
TEST(ConsoleEvents, WhichEventsBecomeLines) {
    struct event_case {
        const char* what;
        int id;
        std::string text;
        void* data;
        bool line;
    };
    // Information is kept unless its data carries 702, 703 or 202; 2001 is kept. A move is kept
    // only with a cause before a colon ("Shift: "). The spawn case passes the bare id 603.
    const event_case cases[] = {
        {"information", EVENT_ID_INFO, "Starting turn 1", nullptr, true},
        {"information about entering a cell", EVENT_ID_INFO, "Hound entered C3", id_data(702), false},
        {"information about a zone change", EVENT_ID_INFO, "Hound changed zone", id_data(703), false},
        {"information about the end of a turn", EVENT_ID_INFO, "Turn over", id_data(202), false},
        {"information about a roll", EVENT_ID_INFO, "Rolled 2 attack dice", id_data(2001), true},
        {"a move with a cause", EVENT_ID_PIECE_MOVED, "Shift: Hound was moved from C3 to C4", nullptr, true},
        {"a move without a cause", EVENT_ID_PIECE_MOVED, "Hound was moved from C3 to C4", nullptr, false},
        {"a phase entered", EVENT_ID_PHASE_ENTER, "Entering phase Conquest", nullptr, false},
        {"a turn ended", EVENT_ID_TURN_ENDED, "Turn ended", nullptr, false},
        {"a new turn", EVENT_ID_NEW_TURN, "Starting turn 2", nullptr, true},
        {"spawn points added", 603, "Adding 2 spawn points to pool silver_spawn_pool", nullptr, true},
        {"an event without text", EVENT_ID_PIECE_DESTROYED, "", nullptr, false},
    };
    for (const event_case& c : cases) {
        console_game g;
        ui_on_game_event(c.id, &g.table.game, c.text, c.data);
        EXPECT_EQ(c.line ? 1u : 0u, event_lines.size()) << c.what;
        if (c.line && !event_lines.empty()) {
            EXPECT_EQ(c.text, event_lines.back()) << c.what;
            EXPECT_EQ(0, shown_event_line) << c.what;
            // The kept line is drawn on row 33 from column 1, and shown_event_line 0 points at it
            // as the only line.
            EXPECT_EQ(c.text, g.screen.text(33, 1, static_cast<int>(c.text.size()))) << c.what;
        }
    }
}

TEST(ConsoleEvents, AttackRollShowsInTheStatusRowWithoutALine) {
    console_game g;
    // The event has no text; the line is built from the roll's faces, "1BM", joined with commas.
    event_info_attack_dice_roll roll(nullptr, "1BM", &g.table.silver, 6);
    ui_on_game_event(EVENT_ID_ATTACK_DICE_ROLLED, &g.table.game, "", &roll);
    EXPECT_EQ("1,B,M", attack_roll_text);
    EXPECT_TRUE(event_lines.empty());
    // Row 31 is the status row under the board, where the roll shows between bars.
    EXPECT_NE(std::string::npos, g.screen.row(31).find("| 1,B,M |"));
}

TEST(ConsoleEvents, EventsDuringASearchAreNotShown) {
    console_game g;
    g.table.silver.is_searching = true;
    ui_on_game_event(EVENT_ID_NEW_TURN, &g.table.game, "Starting turn 3", nullptr);
    EXPECT_TRUE(event_lines.empty());
    // Row 0 holds the board's top border, so an empty row means nothing was drawn at all.
    EXPECT_EQ("", g.screen.row(0));  // nothing drawn
}

// The empty text is dropped, so two lines are kept, and shown_event_line is 1, the newer one.
TEST(ConsoleEvents, AddedLinesBecomeTheShownLineAndEmptyTextsAreIgnored) {
    console_game g;
    ui_add_event_line("Warbands have been verified, ready to start");
    ui_add_event_line("");
    ui_add_event_line("Starting turn 1");
    EXPECT_EQ((std::vector<std::string>{"Warbands have been verified, ready to start", "Starting turn 1"}),
              event_lines);
    EXPECT_EQ(1, shown_event_line);
}

// The hook is registered by ui_init_game, so raise_event reaches the console. The
// declared-attackers event proves that the hook filters and does not keep every text.
TEST(ConsoleEvents, RegisteredHookHearsTheGamesEvents) {
    console_game g;
    ui_init_game(&g.table.game);
    event_entity::raise_event(EVENT_ID_PIECE_SHIFTED, &g.table.game, "Hound shifted to C4", nullptr);
    event_entity::raise_event(EVENT_ID_DECLARED_ATTACKERS, &g.table.game, "not a console event", nullptr);
    EXPECT_EQ(std::vector<std::string>{"Hound shifted to C4"}, event_lines);
    EXPECT_TRUE(static_cast<bool>(ui_input_dice_roll_hook));
}

// Keys are queued before the event is raised. 'A' is the tag of Silver's first piece, so it
// selects the ranger during the pause, and the space then ends the pause.
TEST(ConsolePause, ComputerMovePausesUntilSpaceWhileOtherKeysBrowse) {
    console_game g;
    piece* ranger = g.add_piece(&g.table.silver, "Ranger", "A", "ZONE_C3");
    pause_mode = 1;
    // The tag selects the piece while the pause waits; space ends it.
    g.screen.type("A ");
    ui_on_game_event(EVENT_ID_PIECE_MOVED, &g.table.game, "Shift: Ranger was moved from C2 to C3", ranger);
    EXPECT_EQ(ranger, selected_piece);
    EXPECT_EQ(1u, event_lines.size());

    // A move without a cause text adds no line but still pauses.
    g.screen.type(" ");
    ui_on_game_event(EVENT_ID_PIECE_MOVED, &g.table.game, "Ranger was moved from C3 to C4", ranger);
    EXPECT_EQ(1u, event_lines.size());
}

// Input is closed, so any wait would throw console_input_closed. Reaching the count shows that
// neither Gold's move nor pause_mode 0 waited.
TEST(ConsolePause, HumanMovesAndPauseModeZeroDoNotWait) {
    console_game g;
    piece* hound = g.add_piece(&g.table.gold, "Hound", "a", "ZONE_C3");  // Gold is human
    piece* ranger = g.add_piece(&g.table.silver, "Ranger", "A", "ZONE_C2");
    pause_mode = 1;
    g.screen.close_input();  // a read would fail the test
    ui_on_game_event(EVENT_ID_PIECE_MOVED, &g.table.game, "Shift: Hound was moved", hound);
    pause_mode = 0;
    ui_on_game_event(EVENT_ID_PIECE_MOVED, &g.table.game, "Shift: Ranger was moved", ranger);
    EXPECT_EQ(2u, event_lines.size());
}

TEST(ConsolePause, WaitShowsTheMessageOnThePromptRow) {
    console_game g;
    g.screen.close_input();
    // The message is already on prompt row 42 when the read throws.
    EXPECT_THROW(ui_show_message_and_wait(&g.table.game, "Press space key to continue..."), console_input_closed);
    EXPECT_EQ("Press space key to continue...", g.screen.row(42));
}

TEST(TypedDice, BoxTitleAndPlace) {
    console_game g;
    // The faces decide the die's name and the count decides the number and the plural.
    EXPECT_EQ("Roll 2 attack dice", ui_dice_box_title(attack_die_faces_for_test(), 2));
    EXPECT_EQ("Roll 1 initiative die", ui_dice_box_title({"1", "2", "3", "4", "5", "6"}, 1));

    int row = 0, column = 0, width = 0;
    // A 23-column box centred in 91 columns leaves (91 - 23) / 2 = 34 columns on its left.
    ui_dice_box_place("Silver", "Roll 2 attack dice", "Silver input roll: ", 2, &row, &column, &width);
    EXPECT_EQ(18, row);
    EXPECT_EQ(34, column);
    EXPECT_EQ(23, width);

    // A name too long for the screen still gets a box on it.
    const std::string name(70, 'S');
    // The prompt here is 83 characters; the width stops at the screen's 91 columns, so the column
    // falls to 0.
    ui_dice_box_place(name, "Roll 2 attack dice", name + " input roll: ", 2, &row, &column, &width);
    EXPECT_EQ(91, width);
    EXPECT_EQ(0, column);
}

TEST(TypedDice, OnlyRollsOfTheRightLengthAndFacesAreAccepted) {
    console_game g;
    const std::vector<std::string> attack = attack_die_faces_for_test();
    // "1X" has a face the die lacks, "1" is too short and "1B3" too long; only "1B" is returned.
    // "mM" shows that M and m are separate faces.
    g.screen.type("1X\n1\n1B3\n1B\n");
    EXPECT_EQ("1B", ui_input_dice_roll(&g.table.game, "Silver", attack, 2));
    g.screen.type("mM\n");
    EXPECT_EQ("mM", ui_input_dice_roll(&g.table.game, "Silver", attack, 2));
    // A numbered die: one of its values, typed whole.
    const std::vector<std::string> values = {"1", "2", "3", "4", "5", "6", "12"};
    // "7", "1x" and the empty line are refused before "12", which counts as one die. "34" is then
    // refused rather than split into 3 and 4.
    g.screen.type("7\n1x\n\n12\n");
    EXPECT_EQ("12", ui_input_dice_roll(&g.table.game, "Gold", values, 1));
    g.screen.type("34\n3\n");
    EXPECT_EQ("3", ui_input_dice_roll(&g.table.game, "Gold", values, 1));
    // The box is gone once the roll is taken.
    EXPECT_EQ(std::string::npos, g.screen.row(20).find("Roll"));
}

// After "1X" is refused, the closed input makes the next read throw instead of prompting again.
TEST(TypedDice, EndOfInputIsReportedInsteadOfAskingForEver) {
    console_game g;
    g.screen.type("1X\n");
    g.screen.close_input();
    EXPECT_THROW(ui_input_dice_roll(&g.table.game, "Silver", attack_die_faces_for_test(), 2), console_input_closed);
}

// victory_points[0] is Silver's and [1] is Gold's, so 6 against 4 names Silver. The log holds a
// header, each event line, a blank line, then the winner and the scores.
TEST(EndScreen, LogsTheEventLinesAndTheWinner) {
    console_game g;
    game_state& game = g.table.game;
    event_lines = {"Starting turn 1", "Silver won this turn: 2 - 0"};
    game.victory_points[0] = 6;
    game.victory_points[1] = 4;
    log_capture log;
    ui_game_over(&game);
    EXPECT_EQ("\n----- UI events -----\n\nStarting turn 1\nSilver won this turn: 2 - 0\n\n"
              "Winner was player Silver; Final score: Silver 6 ----  Gold 4\n",
              log.text());
}

// A 3-3 tie logs only the header and blank lines, since event_lines is empty here.
TEST(EndScreen, DrawLogsNoWinnerLine) {
    console_game g;
    g.table.game.victory_points[0] = 3;
    g.table.game.victory_points[1] = 3;
    log_capture log;
    ui_game_over(&g.table.game);
    EXPECT_EQ("\n----- UI events -----\n\n\n", log.text());
}

}  // namespace
