/*
 * Runs setup_game over two warband files written to temporary files, with the piece definitions
 * read from the fixture piece directory. The tests check that each setup gives one verdict message
 * and that reading stops at the first failure. They also check how pieces are tagged, sorted and
 * placed, how players, zones and choosers are wired, and that a side whose portal cell is not on
 * the board can still play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "players/ai_player_minmax.h"
#include "players/player.h"
#include "support/piece_directory_scope.h"
#include "support/temp_file.h"

namespace {

// Returns the first offered action, so the list must not be empty. The tests only compare its
// address.
action* console_chooser(game_state*, std::vector<action*>& actions, counterpart_lists*, void*) {
    return actions.front();
}

// A game state over the test pieces, with the two warband files written
// from the given texts.
struct setup_fixture {
    piece_directory_scope pieces{fixture_pieces_directory()};
    temp_file silver_file;
    temp_file gold_file;
    std::unique_ptr<game_state> game;
    std::string message;

    // The game_state is built with true, which leaves is_primary false, as the construction test
    // shows.
    setup_fixture(const std::string& silver_text, const std::string& gold_text)
        : silver_file(silver_text, ".txt"), gold_file(gold_text, ".txt") {
        game.reset(new game_state(true));
        game->silver_warband_file = silver_file.path();
        game->gold_warband_file = gold_file.path();
    }

    // Silver human, Gold a computer opponent.
    bool setup() { return game->setup_game(0, 1, 2, 8, 200, 8, 4, 3, false, 0, message); }
};

// The checks run in order: an unknown piece fails before any limit check, Silver is judged before
// Gold, more than three of one piece is illegal, and a file holding only a # line counts as empty.
// The legality messages end in a newline; the others do not.
TEST(GameSetupTest, GivesExactlyOneVerdict) {
    struct row {
        const char* label;
        const char* silver;
        const char* gold;
        bool ok;
        const char* message;
    };
    const row rows[] = {
        {"both legal", "Plain Grub\nTwin\n", "Plain Grub\n", true, "Warbands have been verified, ready to start"},
        {"unknown piece", "Plain Grub\nNo Such Piece\n", "Plain Grub\n", false,
         "!! Can't start game, all pieces not found"},
        {"silver over the per-miniature limit", "Plain Grub\nPlain Grub\nPlain Grub\nPlain Grub\n", "Twin\n", false,
         "Silver warband is not legal, 3 limit per mini exceeded ( Plain Grub )\n"},
        {"both illegal: silver reported", "Twin\nTwin\nTwin\nTwin\n",
         "Plain Grub\nPlain Grub\nPlain Grub\nPlain Grub\n", false,
         "Silver warband is not legal, 3 limit per mini exceeded ( Twin )\n"},
        {"gold illegal", "Twin\n", "Plain Grub\nPlain Grub\nPlain Grub\nPlain Grub\n", false,
         "Gold warband is not legal, 3 limit per mini exceeded ( Plain Grub )\n"},
        {"empty warband", "# nothing here\n", "Plain Grub\n", false, "Need at least 1 piece in a warband to play"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        setup_fixture f(r.silver, r.gold);
        EXPECT_EQ(r.ok, f.setup());
        EXPECT_EQ(r.message, f.message);
    }
}

// Gold's warband stays empty, which shows Gold's file is never read once Silver's list holds an
// unknown piece.
TEST(GameSetupTest, AMissingSilverPieceLeavesGoldsFileUnread) {
    setup_fixture f("No Such Piece\n", "Plain Grub\n");
    EXPECT_FALSE(f.setup());
    EXPECT_TRUE(f.game->gold_warband.empty());
}

// A "% ZONE_C3" suffix places that piece on C3, and the other pieces go to their side's reserves.
TEST(GameSetupTest, TagsPlacesAndHandsEachSideItsPieces) {
    setup_fixture f("Plain Grub\nPlain Grub\nBrass Sentinel % ZONE_C3\n", "Twin\nWatchtower\n");
    f.game->choosers.callbacks[0] = &console_chooser;
    testing::internal::CaptureStdout();  // the test pieces' unknown abilities are reported
    ASSERT_TRUE(f.setup());
    testing::internal::GetCapturedStdout();
    game_state& game = *f.game;
    player* silver = game.silver_player;
    player* gold = game.gold_player;

    // Twins are told apart by their tags; the side's list is sorted by name.
    std::vector<std::string> names;
    // Tags follow file order: Plain Grub A, Plain Grub B, Brass Sentinel C. The list is then
    // sorted by display name, so Brass Sentinel (C) comes first. Gold's tags are lowercase.
    for (piece* p : silver->pieces) names.push_back(p->display_name + "/" + p->tag);
    EXPECT_EQ((std::vector<std::string>{"Brass Sentinel (C)/C", "Plain Grub (A)/A", "Plain Grub (B)/B"}), names);
    names.clear();
    for (piece* p : gold->pieces) names.push_back(p->display_name);
    EXPECT_EQ((std::vector<std::string>{"Twin (a)", "Watchtower (b)"}), names);

    for (piece* p : silver->pieces) {
        EXPECT_EQ(silver, p->owner);
        EXPECT_EQ(silver, p->controller);
        zone* expected = p->name == "Brass Sentinel" ? game.get_zone_by_name("ZONE_C3") : silver->reserves;
        EXPECT_EQ(expected, p->zone);
    }
    // Three Silver pieces plus two Gold pieces make five.
    EXPECT_EQ(5u, game.all_pieces.size());

    EXPECT_TRUE(silver->is_silver);
    EXPECT_EQ(gold, silver->opponent);
    EXPECT_EQ(silver, gold->opponent);
    EXPECT_EQ(ZONE_SILVER_GRAVEYARD, silver->graveyard->id);
    EXPECT_EQ(ZONE_GOLD_OUT_OF_PLAY, gold->out_of_play->id);
    EXPECT_EQ(game.spawn_pools[1], gold->spawn_pool);
    EXPECT_EQ("A5", silver->portal->name);
    EXPECT_EQ("E1", gold->portal->name);

    // The human side keeps the console's chooser; the computer side gets its
    // own, with itself as context.
    EXPECT_TRUE(silver->is_human);
    EXPECT_EQ(&console_chooser, game.choosers.callbacks[0]);
    EXPECT_EQ(nullptr, game.choosers.contexts[0]);
    ASSERT_NE(nullptr, dynamic_cast<ai_player_minmax*>(gold));
    EXPECT_EQ(&ai_player_minmax::choose_action, game.choosers.callbacks[1]);
    EXPECT_EQ(gold, game.choosers.contexts[1]);
    EXPECT_EQ(3, static_cast<ai_player_minmax*>(gold)->style);
}

// The portal name is set to a cell that is not on the board. The fixture lives in an inner block,
// so it is gone before the string is restored for later tests.
TEST(GameSetupTest, ASideWithoutAPortalCellStillPlays) {
    const std::string saved = gold_portal_string;
    gold_portal_string = "Z9";
    {
        setup_fixture f("Plain Grub\n", "Plain Grub\n");
        EXPECT_TRUE(f.setup());
        EXPECT_EQ(nullptr, f.game->gold_player->portal);
        // No null zone reaches the zones a creature may be spawned into.
        game_state& game = *f.game;
        zone_list zones;
        // Runs the spawn-zone hooks for Gold's first warband piece to gather every zone it could
        // be spawned into.
        run_spawn_zones_modifiers(game.spawn_zones_modifiers, &game, game.gold_player, game.gold_warband[0], zones);
        EXPECT_EQ(zones.end(), std::find(zones.begin(), zones.end(), nullptr));
    }
    gold_portal_string = saved;
}

}  // namespace
