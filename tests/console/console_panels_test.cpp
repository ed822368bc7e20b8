// The player panels and the piece tags, drawn on an in-process curses
// screen of 44 x 91.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_screen.h"
#include "console/console_state.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_types.h"
#include "players/spawn_pool.h"
#include "support/curses_screen.h"

namespace {

TEST(PlayerPanel, NameVictoryConquestAndSpawnRows) {
    console_game g;
    game_state& game = g.table.game;
    game.victory_points[0] = 4;
    game.victory_points[1] = 12;
    game.spawn_pools[0]->points = 3;
    game.bonus_spawn_points[0] = 1;
    game.bonus_conquest[1] = 10;
    ui_draw_screen(&game, no_actions, false, "");

    // Silver's panel: columns 0 .. 12; the name centred in black on white.
    EXPECT_EQ("Silver", g.screen.text(1, 13 / 2 - 3, 6));
    EXPECT_EQ(23, g.screen.pair(1, 13 / 2 - 3));
    EXPECT_EQ("Victory", g.screen.text(3, 1, 7));
    EXPECT_EQ(" 4", g.screen.text(3, 10, 2));
    EXPECT_EQ("Conquest", g.screen.text(4, 1, 8));
    EXPECT_EQ("0", g.screen.text(4, 11, 1));
    EXPECT_EQ("Spawn", g.screen.text(5, 1, 5));
    EXPECT_EQ(" 3/1", g.screen.text(5, 8, 4));

    // Gold's panel: columns 78 .. 90, title black on yellow; 12 ends on the
    // border column; a conquest value of 10 starts one column earlier.
    EXPECT_EQ("Gold", g.screen.text(1, 78 + 6 - 2, 4));
    EXPECT_EQ(24, g.screen.pair(1, 78 + 4));
    EXPECT_EQ(" 12", g.screen.text(3, 78 + 10, 3));
    EXPECT_EQ("10", g.screen.text(4, 78 + 10, 2));

    EXPECT_EQ("Removed", g.screen.text(7, 3, 7));
    EXPECT_EQ("Graveyard", g.screen.text(12, 2, 9));
    EXPECT_EQ("Reserves", g.screen.text(19, 2, 8));
}

TEST(PlayerPanel, ConquestCountsACellOnceAndEachClaimBonus) {
    console_game g;
    game_state& game = g.table.game;
    zone* cell = game.get_zone_by_name("ZONE_C3");
    cell->conquest_value[0] = 3;
    game.scoring_cell_masks[0] |= cell->mask;
    g.add_piece(&g.table.silver, "Ranger", "A", "ZONE_C3");
    g.add_piece(&g.table.silver, "Scout", "B", "ZONE_C3");
    g.add_piece(&g.table.silver, "Idler", "C", "ZONE_SILVER_RESERVES");
    EXPECT_EQ(3, ui_panel_conquest_value(&game, &g.table.silver));

    int_zone_piece_hook bonus = [](int* value, game_state*, zone*, piece*) {
        *value += 1;
        return true;
    };
    game.claim_conquest_bonus_modifiers.layers[1].push_back(&bonus);
    EXPECT_EQ(3 + 2, ui_panel_conquest_value(&game, &g.table.silver));

    // A side that does not score for claiming this turn shows only its
    // bonus conquest.
    bool_player_hook no_claims = [](bool* answer, game_state*, player*) {
        *answer = false;
        return true;
    };
    game.scores_conquest_for_claiming_checks.layers[0].push_back(&no_claims);
    game.bonus_conquest[0] = 2;
    EXPECT_EQ(2, ui_panel_conquest_value(&game, &g.table.silver));
    game.scores_conquest_for_claiming_checks.layers[0].clear();
    game.claim_conquest_bonus_modifiers.layers[1].clear();
}

TEST(PlayerPanel, SeventhReserveTagWrapsToTheNextRowInIndexOrder) {
    console_game g;
    std::vector<piece*> pieces;
    for (int i = 0; i < 7; ++i)
        pieces.push_back(g.add_piece(&g.table.silver, "Piece", std::string(1, static_cast<char>('A' + i)),
                                     "ZONE_SILVER_RESERVES"));
    // The zone's list in another order than the pieces' index order.
    std::vector<piece*>& reserves = g.table.game.silver_reserves->pieces;
    std::swap(reserves[0], reserves[6]);
    const std::vector<piece*> kept = reserves;
    ui_draw_screen(&g.table.game, no_actions, false, "");

    EXPECT_EQ("A B C D E F", g.screen.text(20, 1, 11));
    EXPECT_EQ("G", g.screen.text(21, 1, 1));
    EXPECT_EQ(kept, reserves);
}

TEST(PieceTags, AttributesFollowAspectCostsSelectionAndKind) {
    console_game g;
    piece* both = g.add_piece(&g.table.silver, "Twin", "A", "ZONE_B2");
    both->aspect_cost_valor = 1;
    both->aspect_cost_fear = 1;
    piece* passion = g.add_piece(&g.table.silver, "Flame", "B", "ZONE_C2");
    passion->aspect_cost_passion = 2;
    piece* keep = g.add_piece(&g.table.gold, "Keep", "a", "ZONE_D2");
    keep->is_creature = false;
    keep->is_location = true;
    ui_draw_screen(&g.table.game, no_actions, false, "");

    // Row 18 + 1 for Silver, 18 + 4 for Gold; one tag at column 6.
    EXPECT_EQ(10, g.screen.pair(19, 26 + 6));  // several aspects: yellow on black
    EXPECT_EQ(8, g.screen.pair(19, 39 + 6));   // passion
    EXPECT_EQ(11, g.screen.pair(22, 52 + 6));  // no aspect: black on white
    EXPECT_TRUE(g.screen.underlined(22, 52 + 6));
    EXPECT_FALSE(g.screen.underlined(19, 26 + 6));

    selected_piece = both;
    ui_draw_screen(&g.table.game, no_actions, false, "");
    EXPECT_EQ(16, g.screen.pair(19, 26 + 6));  // white on yellow
}

TEST(PieceTags, CellTagsAreCentredUntilTheyFillTheWidth) {
    console_game g;
    for (int i = 0; i < 3; ++i)
        g.add_piece(&g.table.silver, "Piece", std::string(1, static_cast<char>('A' + i)), "ZONE_A1");
    for (int i = 0; i < 7; ++i)
        g.add_piece(&g.table.gold, "Piece", std::string(1, static_cast<char>('a' + i)), "ZONE_A1");
    ui_draw_screen(&g.table.game, no_actions, false, "");

    // A1 is the cell at row 24, column 13. Three tags take six columns of
    // thirteen: they start three columns in, after the border column.
    EXPECT_EQ("A B C", g.screen.text(24 + 1, 13 + 4, 5));
    // Seven tags are not centred: six fill the line, the seventh wraps.
    EXPECT_EQ("a b c d e f", g.screen.text(24 + 4, 13 + 1, 11));
    EXPECT_EQ("g", g.screen.text(24 + 5, 13 + 1, 1));
}

}  // namespace
