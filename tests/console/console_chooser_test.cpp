// The human chooser and its keys, and the piece detail window, on an
// in-process curses screen whose keys come from the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "abilities/library/venom_mechanic.h"
#include "console/console_input.h"
#include "console/console_input_closed.h"
#include "console/console_screen.h"
#include "console/console_state.h"
#include "console/front_end.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/curses_screen.h"
#include "support/test_abilities.h"

namespace {

int chosen_index(const std::vector<action*>& actions, const action* chosen) {
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == chosen)
            return static_cast<int>(i);
    }
    return -1;
}

TEST(HumanChooser, TypedNumberAndEnterChooseTheAction) {
    const std::string down = curses_screen::down_key;
    struct typed_case {
        std::string keys;
        int expected;
    };
    const typed_case cases[] = {
        {"12\n", 12},
        {"15\n3\n", 3},                          // 15 is no menu number
        {"\n4\n", 4},                            // Enter alone chooses nothing
        {"1" + down + "2\n", 2},                 // the arrow empties the typed number
        {"x5\n", 5},                             // so does any other key
        {"99999999999999999999999\n7\n", 7},     // far too large
        {std::string(300, '1') + "\n0\n", 0},    // longer than the number holds
        {"0014\n", 14},
    };
    for (const typed_case& c : cases) {
        console_game g;
        const std::vector<action*> actions = make_menu("Choice ", 15);
        g.screen.type(c.keys);
        EXPECT_EQ(c.expected, chosen_index(actions, ui_choose_action("Gold", &g.table.game, actions)))
            << "keys " << c.keys.substr(0, 30);
    }
}

TEST(HumanChooser, SideCallbacksCaptionTheMenuWithThePlayersName) {
    console_game g;
    g.table.game.gold_player->name = "Morgana";
    std::vector<action*> actions = make_menu("Choice ", 2);
    g.screen.type("1\n");
    EXPECT_EQ(actions[1], ui_gold_choose_action(&g.table.game, actions, nullptr, nullptr));
    // The typed digits stay echoed after the prompt until the next draw.
    EXPECT_EQ("Morgana choose an action: 1", g.screen.row(42));
}

TEST(HumanChooser, ArrowsScrollTheMenuAndStopAtTheTop) {
    console_game g;
    const std::vector<action*> actions = make_menu("Choice ", 8);
    g.screen.type(curses_screen::up_key + curses_screen::down_key + curses_screen::down_key + "7\n");
    ui_choose_action("Gold", &g.table.game, actions);
    EXPECT_EQ(2, action_scroll);
    EXPECT_EQ(" 2) Choice 2", g.screen.row(35).substr(1));
}

TEST(HumanChooser, TagKeysSelectPiecesOfEitherSide) {
    console_game g;
    piece* silver_b = g.add_piece(&g.table.silver, "Ranger", "B", "ZONE_C3");
    piece* gold_b = g.add_piece(&g.table.gold, "Hound", "b", "ZONE_C4");
    const std::vector<action*> actions = make_menu("Choice ", 2);

    g.screen.type("B0\n");
    ui_choose_action("Gold", &g.table.game, actions);
    EXPECT_EQ(silver_b, selected_piece);
    g.screen.type("b0\n");
    ui_choose_action("Gold", &g.table.game, actions);
    EXPECT_EQ(gold_b, selected_piece);
    g.screen.type("Q0\n");
    ui_choose_action("Gold", &g.table.game, actions);
    EXPECT_EQ(gold_b, selected_piece);
    EXPECT_FALSE(ui_select_piece_by_tag('Q'));
    EXPECT_EQ(nullptr, ui_find_piece_by_tag('7'));
}

TEST(HumanChooser, TabShowsDetailsAnotherTagSwitchesAnyOtherKeyCloses) {
    console_game g;
    g.add_piece(&g.table.silver, "Ranger", "A", "ZONE_C3");
    piece* hound = g.add_piece(&g.table.gold, "Hound", "b", "ZONE_C4");
    const std::vector<action*> actions = make_menu("Choice ", 2);
    g.screen.type("A\tbx1\n");
    EXPECT_EQ(actions[1], ui_choose_action("Gold", &g.table.game, actions));
    EXPECT_EQ(hound, selected_piece);
    // The screen is whole again where the detail window stood.
    EXPECT_EQ("A3", g.screen.text(12, 13 + 5, 2));
    EXPECT_EQ("Gold choose an action: 1", g.screen.row(42));
}

TEST(HumanChooser, EndOfInputIsReportedInsteadOfReadForEver) {
    console_game g;
    g.screen.type("1");
    g.screen.close_input();
    EXPECT_THROW(ui_choose_action("Gold", &g.table.game, make_menu("Choice ", 3)), console_input_closed);
}

TEST(EventLineStepping, ArrowsSkipThinkingLinesAndStopAtTheEnds) {
    console_game g;
    event_lines = {"Starting turn 1", "Silver is thinking...", "Silver is thinking...", "Silver moved"};
    shown_event_line = 3;
    ui_step_event_line(-1);
    EXPECT_EQ(0, shown_event_line);
    ui_step_event_line(-1);
    EXPECT_EQ(0, shown_event_line);
    ui_step_event_line(1);
    EXPECT_EQ(3, shown_event_line);
    ui_step_event_line(1);
    EXPECT_EQ(3, shown_event_line);

    // At the oldest line the stepping stops even on a thinking line.
    event_lines = {"Gold is thinking...", "Gold moved"};
    shown_event_line = 1;
    ui_step_event_line(-1);
    EXPECT_EQ(0, shown_event_line);

    // Through the keyboard: the left arrow while choosing.
    event_lines = {"one", "two"};
    shown_event_line = 1;
    g.screen.type(curses_screen::left_key + "0\n");
    ui_choose_action("Gold", &g.table.game, make_menu("Choice ", 1));
    EXPECT_EQ(0, shown_event_line);
    EXPECT_EQ("one", g.screen.text(33, 1, 3));
}

// Screen position of a row and column of the detail window of a piece whose
// name has 10 characters: 34 columns wide, at row 2 and column 28.
struct detail_window {
    const curses_screen& screen;
    std::string text(int row, int column, int length) const { return screen.text(2 + row, 28 + column, length); }
};

TEST(PieceDetails, CreatureShowsValuesCostAspectsAbilitiesDamageAndVenom) {
    init_name_tables();
    console_game g;
    game_state& game = g.table.game;
    piece* p = g.add_piece(&g.table.silver, "Stonewards", "A", "ZONE_C3");
    p->spawn_cost = 2;
    p->aspect_cost_valor = 1;
    p->power = 3;
    p->defense = 2;
    p->life = 4;
    p->aspects = {ASPECT_VALOR};
    p->lineages = {1};
    p->flavor_text = "Old stones remember.";
    test_static_ability guard(p);
    guard.desc = "Guard";
    guard.desc_long = "Allies here get +1 defense.";
    p->static_abilities.push_back(&guard);
    game.damage[p] = 2;
    game.custom_counters[venom_mechanic::venom_counter_group][reinterpret_cast<counter_key>(p)] = 1;
    selected_piece = p;

    WINDOW* window = ui_draw_piece_details(&game, p);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(38, getmaxy(window));
    EXPECT_EQ(34, getmaxx(window));

    const detail_window d{g.screen};
    EXPECT_EQ("Stonewards", d.text(1, 12, 10));
    EXPECT_EQ("Creature", d.text(3, 1, 8));
    EXPECT_EQ("3 ", d.text(4, 1, 2));
    EXPECT_EQ("2/4", d.text(5, 1, 3));
    EXPECT_EQ("2V", d.text(6, 1, 2));
    EXPECT_EQ("Valor ", d.text(8, 1, 6));
    EXPECT_EQ(lineage_display_names[1] + " ", d.text(9, 1, static_cast<int>(lineage_display_names[1].size()) + 1));
    // The label of 35 characters is broken at a blank inside the border
    // (32 columns), takes two rows, then one row is left empty: the next item
    // would start at row 14; the flavour text comes two later.
    EXPECT_EQ("xGuard - Allies here get +1      x", d.text(11, 0, 34));
    EXPECT_EQ("xdefense.                        x", d.text(12, 0, 34));
    EXPECT_EQ("Old stones remember.", d.text(16, 1, 20));
    EXPECT_EQ("Current damage: 2", d.text(17, 1, 17));
    EXPECT_EQ("Current venom:  1", d.text(18, 1, 17));
    delwin(window);
    p->static_abilities.clear();
}

TEST(PieceDetails, VenomAssignedBelowTheSpawnCostIsShownAndKept) {
    init_name_tables();
    console_game g;
    game_state& game = g.table.game;
    piece* p = g.add_piece(&g.table.gold, "Brute", "B", "ZONE_C3");
    p->is_creature = true;
    p->spawn_cost = 3;
    venom_mechanic::assign_venom(&game, nullptr, p, 2);
    EXPECT_TRUE(game.triggered_queue.empty());
    selected_piece = p;

    WINDOW* window = ui_draw_piece_details(&game, p);
    ASSERT_NE(nullptr, window);
    int shown = 0;
    for (int row = 0; row < LINES; ++row) shown += g.screen.row(row).find("xCurrent venom:  2x") != std::string::npos;
    EXPECT_EQ(1, shown);
    delwin(window);
}

TEST(PieceDetails, LocationShowsNoCombatValuesAndRarityLeavesARowEmpty) {
    init_name_tables();
    console_game g;
    piece* p = g.add_piece(&g.table.gold, "Old Tower1", "a", "ZONE_C3");
    p->is_creature = false;
    p->is_location = true;
    p->spawn_cost = 3;
    p->rarity = 1;
    p->number = 42;

    WINDOW* window = ui_draw_piece_details(&g.table.game, p);
    ASSERT_NE(nullptr, window);
    const detail_window d{g.screen};
    EXPECT_EQ("Location", d.text(3, 1, 8));
    EXPECT_EQ("3 ", d.text(4, 1, 2));
    EXPECT_EQ("      ", d.text(5, 1, 6));
    EXPECT_EQ(rarity_display_names[1], d.text(6, 1, static_cast<int>(rarity_display_names[1].size())));
    EXPECT_EQ("#42", d.text(7, 1, 3));
    for (int row = 1; row < 37; ++row)
        EXPECT_EQ(std::string::npos, g.screen.row(2 + row).find("Current damage")) << row;
    delwin(window);
}

// A name of 30 characters (a shipped piece has one) would make the window
// 94 columns wide: it is kept to the screen's 91, its frame whole.
TEST(PieceDetails, LongNameKeepsTheWindowToTheScreenWidth) {
    console_game g;
    piece* p = g.add_piece(&g.table.silver, "Dice-Warden of the Lower Bench", "A", "ZONE_C3");
    WINDOW* window = ui_draw_piece_details(&g.table.game, p);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(91, getmaxx(window));
    EXPECT_EQ(0, getbegx(window));
    EXPECT_EQ("Dice-Warden of the Lower Bench", g.screen.text(3, 30, 30));
    delwin(window);
}

}  // namespace
