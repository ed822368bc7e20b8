/*
 * Tests the base action's defaults, its journaled changes of player and parent, and equality
 * across separate game states.
 */
#include <gtest/gtest.h>

#include "actions/action.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/test_game.h"

namespace {

TEST(Action, ANewActionHasNoTypeStateOrPlayersAndAnUnknownText) {
    action a;
    EXPECT_EQ(0, a.type_id);
    EXPECT_EQ(-1, a.state);
    EXPECT_EQ(nullptr, a.player);
    EXPECT_EQ(nullptr, a.previous_player);
    EXPECT_EQ(nullptr, a.parent);
    EXPECT_EQ("Unknown action", a.to_string());
    test_game t;
    action_group_list out;
    // The base execute offers nothing and reports that it is done.
    EXPECT_FALSE(a.execute(&t.game, out));
    EXPECT_TRUE(out.empty());
}

TEST(Action, SettingAndRestoringThePlayerKeepsThePreviousOneAndUndoesExactly) {
    test_game t;
    game_state& game = t.game;
    player third("Third");
    action a, parent;
    a.player = &t.silver;
    game.commit_frame(nullptr);

    // Setting the player it already has records no change.
    a.set_player(&game, &t.silver);
    EXPECT_TRUE(game.changes.empty()) << "the same player records nothing";

    a.set_parent(&game, &parent);
    a.set_player(&game, &t.gold);
    // previous_player keeps only the player just before the last set, Gold, and not Silver.
    a.set_player(&game, &third);
    EXPECT_EQ(&third, a.player);
    EXPECT_EQ(&t.gold, a.previous_player);
    int frame = game.commit_frame(nullptr);

    // Restoring goes back one player and clears previous_player, so the second restore finds
    // nothing to go back to.
    a.restore_player(&game);
    EXPECT_EQ(&t.gold, a.player);
    EXPECT_EQ(nullptr, a.previous_player);
    a.restore_player(&game);
    EXPECT_EQ(&t.gold, a.player) << "nothing to restore";

    // Undoing the committed frame takes back the parent and both player changes together.
    game.undo_to_frame(frame);
    EXPECT_EQ(&t.silver, a.player);
    EXPECT_EQ(nullptr, a.previous_player);
    EXPECT_EQ(nullptr, a.parent);
}

TEST(Action, ActionsOfTwoGameStatesCompareBySideTypeAndState) {
    test_game main_game, copy;
    action a, b;
    a.type_id = b.type_id = 8;
    a.state = b.state = 1;
    a.player = &main_game.silver;
    b.player = &copy.silver;
    // Players are matched by their side rather than by pointer, so the two Silvers of different
    // games are equal, while Gold is not. Two null players are equal too.
    EXPECT_TRUE(a.equals(b));
    b.player = &copy.gold;
    EXPECT_FALSE(a.equals(b));
    b.player = &copy.silver;
    b.state = 2;
    EXPECT_FALSE(a.equals(b));
    b.state = 1;
    b.type_id = 9;
    EXPECT_FALSE(a.equals(b));
    a.player = b.player = nullptr;
    b.type_id = 8;
    EXPECT_TRUE(a.equals(b));
}

}  // namespace
