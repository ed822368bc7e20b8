#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

TEST(HookRunners, ValuesReplaceModifyAndClamp) {
    game_state game(true);
    piece p("Wall");
    p.defense = 0;
    p.life = 3;
    EXPECT_EQ(1, run_defense_modifiers(game.defense_modifiers, &game, &p));  // at least 1
    EXPECT_EQ(3, run_life_modifiers(game.life_modifiers, &game, &p));

    // A layer-0 hook that writes without answering is discarded; one that
    // answers without writing keeps what the layer left.
    int_piece_hook writes_silently = [](int* v, game_state*, piece*) {
        *v = 9;
        return false;
    };
    int_piece_hook answers_blank = [](int*, game_state*, piece*) { return true; };
    int_piece_hook minus_seven = [](int* v, game_state*, piece*) {
        *v -= 7;
        return false;
    };
    game.life_modifiers.layers[0].push_back(&writes_silently);
    EXPECT_EQ(3, run_life_modifiers(game.life_modifiers, &game, &p));
    game.life_modifiers.layers[0].push_back(&answers_blank);
    EXPECT_EQ(9, run_life_modifiers(game.life_modifiers, &game, &p));
    game.life_modifiers.layers[1].push_back(&minus_seven);
    EXPECT_EQ(2, run_life_modifiers(game.life_modifiers, &game, &p));
    game.life_modifiers.layers[2].push_back(&minus_seven);  // never visited
    game.life_modifiers.layers[3].push_back(&minus_seven);
    EXPECT_EQ(2, run_life_modifiers(game.life_modifiers, &game, &p));

    // The initiative value builds on the full initiative roll; neither is
    // clamped.
    player silver("Silver");
    silver.is_silver = true;
    EXPECT_EQ(-1, run_initiative_value_modifiers(game.initiative_value_modifiers, &game, &silver));
    int_player_hook plus_two = [](int* v, game_state*, player*) {
        *v += 2;
        return false;
    };
    game.initiative_rolls[0] = 3;
    game.initiative_roll_modifiers.layers[1].push_back(&plus_two);
    EXPECT_EQ(5, run_initiative_roll_modifiers(game.initiative_roll_modifiers, &game, &silver));
    game.initiative_value_modifiers.layers[1].push_back(&plus_two);
    EXPECT_EQ(7, run_initiative_value_modifiers(game.initiative_value_modifiers, &game, &silver));
}

TEST(HookRunners, PermissionsAndAnswersOfLayerZeroAndTwo) {
    game_state game(true);
    piece a("Twin"), b("Twin"), c("Other");
    EXPECT_TRUE(run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, &a));
    EXPECT_TRUE(run_piece_match_checks(game.piece_match_checks, &game, &a, &b));
    EXPECT_FALSE(run_piece_match_checks(game.piece_match_checks, &game, &a, &a));
    EXPECT_FALSE(run_piece_match_checks(game.piece_match_checks, &game, &a, &c));

    bool_piece_piece_hook always = [](bool* out, game_state*, piece*, piece*) {
        *out = true;
        return true;
    };
    game.piece_match_checks.layers[0].push_back(&always);  // replaces the name rule
    EXPECT_TRUE(run_piece_match_checks(game.piece_match_checks, &game, &a, &c));

    // A veto in layer 2; a later hook that answers without writing repeats
    // the previous answer.
    bool_piece_hook veto = [](bool* out, game_state*, piece*) {
        *out = false;
        return true;
    };
    bool_piece_hook echo = [](bool*, game_state*, piece*) { return true; };
    bool_piece_hook silent = [](bool* out, game_state*, piece*) {
        *out = false;
        return false;
    };
    game.can_be_destroyed_checks.layers[2].push_back(&silent);
    game.can_be_destroyed_checks.layers[2].push_back(&echo);
    EXPECT_FALSE(run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, &a));
    game.can_be_destroyed_checks.layers[2].clear();
    game.can_be_destroyed_checks.layers[1].push_back(&veto);  // not a layer this list visits
    EXPECT_TRUE(run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, &a));
    game.can_be_destroyed_checks.layers[2].push_back(&veto);
    EXPECT_FALSE(run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, &a));
}

// A list is empty only while no layer holds a hook, whichever way the
// hooks came and went; an empty list answers the rule's default, its floor
// included.
TEST(HookRunners, AListEmptiedByUndoAnswersTheDefaultAgain) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    owner->power = -1;
    test_static_ability might(owner);
    owner->static_abilities.push_back(&might);
    might.player = &t.silver;
    might.bind(&g, g.all_pieces);
    EXPECT_TRUE(g.power_modifiers.empty());
    EXPECT_EQ(0, run_power_modifiers(g.power_modifiers, &g, owner));

    const int start = g.commit_frame(nullptr);
    might.enable(&g, g.silver_reserves, owner->zone, true);
    g.commit_frame(nullptr);
    EXPECT_FALSE(g.power_modifiers.empty());
    owner->power = 2;
    EXPECT_EQ(3, run_power_modifiers(g.power_modifiers, &g, owner));

    g.undo_to_frame(start + 1);
    EXPECT_TRUE(g.power_modifiers.empty());
    EXPECT_EQ(2, run_power_modifiers(g.power_modifiers, &g, owner));
    owner->power = -1;
    EXPECT_EQ(0, run_power_modifiers(g.power_modifiers, &g, owner));

    // A hook in any one layer makes the list non-empty, even one the runner
    // does not visit.
    int_piece_hook silent = [](int*, game_state*, piece*) { return false; };
    for (int layer = 0; layer < hook_list<int_piece_hook>::layer_count; ++layer) {
        g.power_modifiers.layers[layer].push_back(&silent);
        EXPECT_FALSE(g.power_modifiers.empty()) << layer;
        EXPECT_EQ(0, run_power_modifiers(g.power_modifiers, &g, owner)) << layer;
        g.power_modifiers.layers[layer].clear();
    }
    EXPECT_TRUE(g.power_modifiers.empty());
}

}  // namespace
