// Banshee's Wail and Wish played on its board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/wail_wish/wail.h"
#include "abilities/library/wail_wish/wish.h"
#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"
#include "support/state_dump.h"
#include "banshee_board.h"

namespace {

using texts = std::vector<std::string>;

struct WailTest : banshee_board {};

TEST_F(WailTest, TwoDiceChooseTheCreaturesOnCellsOfThatPrintedCost) {
    // A spawn-cost rule in force changes nothing.
    int_piece_zone_hook dearer = [](int* cost, game_state*, piece*, zone*) {
        *cost += 1;
        return true;
    };
    g.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&dearer);
    const std::string before = dump_state(g);
    faces = {"1", "2"};
    const int first = activate(the_wail());
    EXPECT_EQ((texts{"1 Banshee's ability 'Wail' activated", "407 Silver rolled a d6 die, result 1",
                     "407 Silver rolled a d6 die, result 2"}),
              heard);
    // Creatures on cells only, in the order of the cells; not the location
    // and not the piece in reserves.
    EXPECT_EQ((texts{"Wail: Banish piece Brute", "Wail: Banish piece Squire"}), next_offer());
    heard.clear();
    take("Wail: Banish piece Squire");
    EXPECT_EQ(squire, the_wail()->context_piece);
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.silver.reserves, squire->zone);
    EXPECT_EQ(t.gold.reserves, brute->zone);
    EXPECT_EQ(brute, the_wail()->context_piece);
    EXPECT_EQ((texts{"1 Squire exited play", "1 Squire changed zones", "1 Wail: Squire banished from C3",
                     "1 Brute exited play", "1 Brute changed zones", "1 Wail: Brute banished from B2",
                     "1004 12212 Squire,Brute"}),
              heard);

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));
    g.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
}

TEST_F(WailTest, TheOwnerIsHitTooAndATotalNobodyHasEndsAtOnce) {
    faces = {"2", "2"};
    activate(the_wail());
    EXPECT_EQ((texts{"Wail: Banish piece Banshee", "Wail: Banish piece Knight"}), next_offer());
    take("Wail: Banish piece Banshee");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.silver.reserves, owner->zone);
    EXPECT_EQ(t.silver.reserves, knight->zone);

    heard.clear();
    faces = {"6", "6"};
    activate(the_wail());
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ("1004 12212", heard.back());
    EXPECT_TRUE(the_wail()->banished.empty());
}

struct WishTest : banshee_board {
    action_regular_attack* attack = nullptr;

    // A strike from C3 by Banshee, Knight and Squire, and by Brute, since
    // gone over to Gold.
    void strike() {
        attack = g.take_pooled<action_regular_attack>();
        attack->init(&t.silver, &t.silver, c3, c3, 3, {owner, knight, squire, brute}, {});
        g.start_strike(c3, attack);
        g.commit_frame(nullptr);
    }
};

TEST_F(WishTest, EachOtherAttackerUsesOneOfItsOneBladeAbilitiesForFree) {
    // Used this turn: Jab's single blade is spent, Lunge's multiblade not.
    g.activate_ability(jab, true);
    g.activate_ability(lunge, true);
    strike();
    const std::string before = dump_state(g);
    const int first = activate(the_wish());
    EXPECT_EQ((texts{"Activate Knight's ability: Cleave", "Activate Knight's ability: Rend",
                     "Activate Squire's ability: Lunge"}),
              next_offer());
    take("Activate Knight's ability: Cleave");
    // Knight is served: Squire's Lunge is all that is left, taken unasked.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(1, cleave->resolve_calls);
    EXPECT_EQ(1, lunge->resolve_calls);
    EXPECT_EQ(0, rend->resolve_calls);
    EXPECT_TRUE(g.was_ability_used(cleave));
    EXPECT_EQ((std::vector<piece*>{knight, squire}), the_wish()->served);
    EXPECT_EQ("1004 12211", heard.back());

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(WishTest, OutsideCombatItOnlyReports) {
    // As a combat blade ability it does not resolve outside a combat at all;
    // a Wish activated otherwise reports and ends.
    wish spawned(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS);
    spawned.player = &t.silver;
    activate(&spawned);
    heard.clear();
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(0, cleave->resolve_calls);
    EXPECT_EQ(texts{"1004 12211"}, heard);
}

}  // namespace
