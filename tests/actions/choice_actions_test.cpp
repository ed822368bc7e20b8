/*
 * Checks the choice-style actions a player can be offered. Each one is built by init from an
 * acting player and a label. The tests pin its menu text, type id, player and null parent, then
 * check how equals decides that two options are the same. Equality is expected to follow the
 * chosen value, the action class and the player, never the label, so options built in a second
 * game state with namesake pieces still match. Two tests run actions through execute: a pass on a
 * may ability fires its event, and a spawn-point payment draws on the payer's pool and undoes with
 * the journal. A last test expects pure choices to change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action_choose_ability.h"
#include "actions/action_choose_identifier.h"
#include "actions/action_choose_piece.h"
#include "actions/action_choose_single_blade_ability.h"
#include "actions/action_choose_two_zones.h"
#include "actions/action_choose_zone.h"
#include "actions/action_continue_on.h"
#include "actions/action_pass_on_may.h"
#include "actions/action_pay_spawn_points.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Fields initialise in declaration order, so t must come before the pieces and zones taken from
// it; SetUp then renames the pieces so every expected text shows the tagged names.
struct ChoiceActions : ::testing::Test {
    test_game t;
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* bone = t.add_piece(&t.silver, "Bone", "ZONE_B2");
    zone* b2 = t.game.get_zone_by_name("ZONE_B2");
    zone* c3 = t.game.get_zone_by_name("ZONE_C3");

    void SetUp() override {
        ash->set_name("Ash (A)");
        bone->set_name("Bone (B)");
    }
};

// One table drives every option kind through the same four checks. The label prefixes the text
// except for continue-on, whose label is the whole text, and pass-on-may, whose text names the
// piece and ability instead.
TEST_F(ChoiceActions, EveryOptionShowsItsLabelAndItsValue) {
    test_activated_ability ember(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, 1);
    ember.desc = "Ember";
    test_activated_ability unnamed(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, 1);
    // With an empty description, the expected blade text names the ability by its owner, "Bone
    // (B)'s ability".
    unnamed.desc = "";

    action_choose_piece piece_choice, no_piece;
    piece_choice.init(&t.silver, ash, "Lure");
    // A null piece is accepted and gives the text "Choose no piece"; the check after the loop
    // confirms the field stays null.
    no_piece.init(&t.silver, nullptr, "Lure");
    action_choose_zone zone_choice;
    zone_choice.init(&t.silver, c3, "Leap");
    action_choose_two_zones two_zones;
    two_zones.init(&t.silver, b2, c3, "Swap");
    action_choose_ability ability_choice;
    ability_choice.init(&t.silver, &ember, "Echo");
    action_choose_single_blade_ability blade_choice;
    blade_choice.init(&t.silver, &unnamed, "Blades");
    action_choose_identifier identifier;
    identifier.init(&t.silver, 3, "Oracle", "the third card");
    action_continue_on go_on;
    go_on.init(&t.silver, "Do not pay");
    action_pass_on_may pass;
    pass.init(&t.silver, &t.silver, ash, "Ember");
    action_pay_spawn_points pay;
    // Silver acts and Gold is named as the payer, yet the table still expects Silver as the
    // option's player.
    pay.init(&t.silver, &t.gold, 2, "Toll");

    const struct {
        const action* option;
        const char* text;
        int type_id;
    } cases[] = {
        {&piece_choice, "Lure: Choose Ash (A)", 26},
        {&no_piece, "Lure: Choose no piece", 26},
        {&zone_choice, "Leap: Choose [C3]", 28},
        {&two_zones, "Swap: Choose [B2 and C3]", 40},
        {&ability_choice, "Echo: Choose Ember", 32},
        {&blade_choice, "Blades: Choose single blade ability Bone (B)'s ability", 29},
        {&identifier, "Oracle: Choose the third card", 39},
        {&go_on, "Do not pay", 27},
        {&pass, "Pass on Ash (A)'s \"may\" ability 'Ember'", 25},
        {&pay, "Toll: Pay 2 spawn point(s)?", 35},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.option->to_string());
        EXPECT_EQ(c.type_id, c.option->type_id) << c.text;
        EXPECT_EQ(&t.silver, c.option->player) << c.text;
        // Options built directly by init carry no parent action.
        EXPECT_EQ(nullptr, c.option->parent) << c.text;
    }
    EXPECT_EQ(nullptr, no_piece.piece);
}

TEST_F(ChoiceActions, OptionsCompareByValueNeverByLabel) {
    // Namesakes in another game state stand for the same pieces there.
    test_game other;
    // ash_there is a different object in another game and another zone; only its shown name
    // matches ash.
    piece* ash_there = other.add_piece(&other.silver, "Ash", "ZONE_D4");
    ash_there->set_name("Ash (A)");

    action_choose_piece a, b, c, none, none2;
    a.init(&t.silver, ash, "one label");
    // other.silver is a distinct player object, yet a and b are expected to compare equal.
    b.init(&other.silver, ash_there, "another label");
    c.init(&t.silver, bone, "one label");
    none.init(&t.silver, nullptr, "x");
    none2.init(&t.silver, nullptr, "y");
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equals(c));
    // Null against a piece is unequal in both directions, while two null choices are equal
    // whatever their labels.
    EXPECT_FALSE(a.equals(none));
    EXPECT_FALSE(none.equals(a));
    EXPECT_TRUE(none.equals(none2));

    action_choose_two_zones forward, backward, forward2;
    forward.init(&t.silver, b2, c3, "a");
    backward.init(&t.silver, c3, b2, "a");
    forward2.init(&t.silver, b2, c3, "b");
    // The order of the two zones counts: B2 then C3 differs from C3 then B2, while the label does
    // not count.
    EXPECT_FALSE(forward.equals(backward));
    EXPECT_TRUE(forward.equals(forward2));

    action_choose_identifier one, one_again, two;
    one.init(&t.silver, 1, "a", "first");
    // A different label and a different detail text still compare equal when the number is the
    // same.
    one_again.init(&t.silver, 1, "b", "other detail");
    two.init(&t.silver, 2, "a", "first");
    EXPECT_TRUE(one.equals(one_again));
    EXPECT_FALSE(one.equals(two));

    // The same options of different players differ.
    action_choose_zone silver_zone, gold_zone;
    silver_zone.init(&t.silver, c3, "a");
    gold_zone.init(&t.gold, c3, "a");
    EXPECT_FALSE(silver_zone.equals(gold_zone));

    test_activated_ability ember(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, 1);
    action_choose_ability by_ability, by_ability2;
    action_choose_single_blade_ability by_blade;
    by_ability.init(&t.silver, &ember, "a");
    by_ability2.init(&t.silver, &ember, "b");
    // Both actions hold the same ability yet differ, so the action class is compared as well as
    // the value.
    by_blade.init(&t.silver, &ember, "a");
    EXPECT_TRUE(by_ability.equals(by_ability2));
    EXPECT_FALSE(by_ability.equals(by_blade));
    EXPECT_FALSE(by_blade.equals(by_ability));

    // Continue, pass and pay: the class, state and player alone.
    action_continue_on go1, go2;
    go1.init(&t.silver, "Keep going");
    go2.init(&t.silver, "Stop");
    EXPECT_TRUE(go1.equals(go2));
    action_pass_on_may pass1, pass2;
    pass1.init(&t.silver, &t.silver, ash, "Ember");
    pass2.init(&t.silver, &t.silver, bone, "Frost");
    EXPECT_TRUE(pass1.equals(pass2));
    action_pay_spawn_points pay1, pay2;
    pay1.init(&t.silver, &t.silver, 1, "a");
    pay2.init(&t.silver, &t.gold, 4, "b");
    EXPECT_TRUE(pay1.equals(pay2));
    // Same player and same empty value, but different classes, so the actions are unequal.
    EXPECT_FALSE(pay1.equals(go1));
}

TEST_F(ChoiceActions, PassingOnAMayAbilityIsHeardInASearchWithoutItsText) {
    std::vector<std::string> heard;
    std::vector<void*> data;
    // Records each event's text and data pointer so both firings can be compared in order.
    event_listener listener = [&](int, game_state*, const std::string& text, void* d) {
        heard.push_back(text);
        data.push_back(d);
    };
    t.game.add_event_listener(EVENT_ID_PASS_ON_MAY, &listener);
    action_pass_on_may pass;
    pass.init(&t.gold, &t.gold, ash, "Ember");
    action_group_list out;
    // execute returns false and queues nothing, so the pass finishes in one step.
    EXPECT_FALSE(pass.execute(&t.game, out));
    // The flag is set on Silver, not on the passing Gold, yet it is enough for the second event to
    // carry an empty text; the event still fires with Gold as its data.
    t.silver.is_searching = true;
    EXPECT_FALSE(pass.execute(&t.game, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ((std::vector<std::string>{"Gold passed on Ash (A)'s 'may' ability Ember", ""}), heard);
    EXPECT_EQ((std::vector<void*>{&t.gold, &t.gold}), data);
}

TEST_F(ChoiceActions, PayingSpawnPointsDrawsOnThePayersPoolAndUndoes) {
    spawn_pool* gold_pool = t.game.spawn_pools[1];
    // Gold gets 5 points, and the commit makes them part of the baseline that the later undo
    // returns to.
    gold_pool->add_points(&t.game, 5, false);
    t.game.commit_frame(nullptr);

    // Silver acts, Gold pays.
    action_pay_spawn_points pay;
    pay.init(&t.silver, &t.gold, 2, "Toll");
    // execute_action returns the frame that undo_to_frame rewinds to, which restores Gold's 5.
    int frame = t.game.execute_action(&pay);
    EXPECT_EQ(3, gold_pool->points);
    EXPECT_EQ(0, t.game.spawn_pools[0]->points);
    t.game.undo_to_frame(frame);
    EXPECT_EQ(5, gold_pool->points);

    // The pool has no floor.
    pay.init(&t.gold, &t.gold, 7, "Toll");
    // From the restored 5, paying 7 leaves 5 - 7 = -2; the same object is re-initialised with Gold
    // as both actor and payer.
    t.game.execute_action(&pay);
    EXPECT_EQ(-2, gold_pool->points);
}

// Each pure choice is expected to return false, add no entry to the game's change list and queue
// no follow-up group.
TEST_F(ChoiceActions, PickingAnOptionChangesNothing) {
    action_choose_piece piece_choice;
    piece_choice.init(&t.silver, ash, "x");
    action_choose_two_zones two_zones;
    two_zones.init(&t.silver, b2, c3, "x");
    action_continue_on go_on;
    go_on.init(&t.silver, "x");
    action_group_list out;
    for (action* option : std::vector<action*>{&piece_choice, &two_zones, &go_on}) {
        // The change count is read before each run so each option is measured on its own.
        std::size_t changes = t.game.changes.size();
        EXPECT_FALSE(option->execute(&t.game, out));
        EXPECT_EQ(changes, t.game.changes.size());
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
