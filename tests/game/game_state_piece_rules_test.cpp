/*
 * Checks three game_state piece rules: sorting a piece's activated abilities by activation type
 * after the list hooks have run, matching the none aspect and the none lineage, and working out a
 * piece's total spawn cost from its base cost and the aspects its side's pieces do not show. Each
 * test builds a test_game and adds pieces to named zones. Where hooks matter, it pushes a hook
 * into a layer of the matching modifier list and then queries the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// A piece with the given aspect costs, its aspects built from them.
piece* aspected(test_game& t, player* owner, const std::string& name, const std::string& zone_name, int valor,
                int fear, int madness, int passion) {
    // The costs are set before build_aspects, which builds the piece's aspects from them; that is
    // how Fearful below, with a fear cost of 1, has ASPECT_FEAR.
    piece* p = t.add_piece(owner, name, zone_name);
    p->aspect_cost_valor = valor;
    p->aspect_cost_fear = fear;
    p->aspect_cost_madness = madness;
    p->aspect_cost_passion = passion;
    p->build_aspects();
    return p;
}

TEST(PieceRules, AbilitiesAreSortedByActivationTypeUnderTheHooks) {
    test_game t;
    piece* p = t.add_piece(&t.silver, "Adept", "ZONE_C3");
    std::vector<activated_ability*> spawns, shields, blades;
    // With no abilities and no hooks, each of the three getters yields an empty list.
    t.game.get_spawn_abilities(p, spawns);
    t.game.get_shield_abilities(p, shields);
    t.game.get_blade_abilities(p, blades);
    EXPECT_TRUE(spawns.empty() && shields.empty() && blades.empty());

    test_activated_ability blade(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, 22);
    test_activated_ability summon(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability ward(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 27);
    test_activated_ability call(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 0);
    test_activated_ability strike(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, 23);
    test_activated_ability granted(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    // Only five of the six abilities sit on the piece; granted reaches a list only through the
    // grant hook.
    p->activated_abilities = {&blade, &summon, &ward, &call, &strike};
    // One hook grants an ability, a later one takes the shield away.
    activated_list_piece_hook grant = [&](std::vector<activated_ability*>& list, game_state*, piece*) {
        list.push_back(&granted);
        return false;
    };
    activated_list_piece_hook take = [&](std::vector<activated_ability*>& list, game_state*, piece*) {
        list.erase(std::remove(list.begin(), list.end(), &ward), list.end());
        return false;
    };
    // grant runs in the modify layer and take in the final layer, so ward is removed after any
    // additions have been made.
    t.game.activated_abilities_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&grant);
    t.game.activated_abilities_modifiers.layers[HOOK_LAYER_FINAL].push_back(&take);

    spawns = {&ward};  // the out list is emptied first
    t.game.get_spawn_abilities(p, spawns);
    t.game.get_shield_abilities(p, shields);
    t.game.get_blade_abilities(p, blades);
    // Spawn gathers both the spawn and the variable spawn types in the piece's list order, with
    // the hook's addition last; blade gathers the combat and non-combat blades; shield is empty
    // because take removed ward.
    EXPECT_EQ((std::vector<activated_ability*>{&summon, &call, &granted}), spawns);
    EXPECT_TRUE(shields.empty());
    EXPECT_EQ((std::vector<activated_ability*>{&blade, &strike}), blades);
    // Running the getters and their hooks leaves no record in the journal.
    EXPECT_TRUE(t.game.changes.empty());
}

TEST(PieceRules, NoneMatchesOnlyAPieceWithoutAspectsOrLineages) {
    test_game t;
    piece* plain = aspected(t, &t.silver, "Plain", "ZONE_C3", 0, 0, 0, 0);
    piece* fearful = aspected(t, &t.silver, "Fearful", "ZONE_C4", 0, 1, 0, 0);
    fearful->lineages = {LINEAGE_KESSEL};

    // Plain has no aspect costs and no lineages, so it matches both nones; Fearful's one fear cost
    // and its lineage end both matches.
    EXPECT_TRUE(t.game.piece_has_aspect(plain, ASPECT_NONE));
    EXPECT_FALSE(t.game.piece_has_aspect(fearful, ASPECT_NONE));
    EXPECT_TRUE(t.game.piece_has_aspect(fearful, ASPECT_FEAR));
    EXPECT_FALSE(t.game.piece_has_aspect(fearful, ASPECT_VALOR));
    EXPECT_TRUE(t.game.piece_has_lineage(plain, LINEAGE_NONE));
    EXPECT_FALSE(t.game.piece_has_lineage(plain, LINEAGE_KESSEL));
    EXPECT_FALSE(t.game.piece_has_lineage(fearful, LINEAGE_NONE));
    EXPECT_TRUE(t.game.piece_has_lineage(fearful, LINEAGE_KESSEL));

    // A hook that gives the plain piece an aspect ends its match with none.
    int_list_piece_hook passion = [&](std::vector<int>& list, game_state*, piece* p) {
        if (p == plain) list.push_back(ASPECT_PASSION);
        return false;
    };
    // The hook is consulted on each query, so the next calls see the added passion without the
    // aspects being built again.
    t.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&passion);
    EXPECT_FALSE(t.game.piece_has_aspect(plain, ASPECT_NONE));
    EXPECT_TRUE(t.game.piece_has_aspect(plain, ASPECT_PASSION));
}

TEST(PieceRules, TotalSpawnCostIsTheBaseCostPlusTheAspectsNotShown) {
    struct shown_piece {
        const char* zone;
        int valor, fear, madness, passion;
    };
    struct cost_case {
        const char* name;
        std::vector<shown_piece> shown;
        int expected;
    };
    // The costed piece: spawn cost 3, valor 2, fear 1, in the reserves.
    const cost_case cases[] = {
        {"nothing shown", {}, 6},
        {"one valor on the board, two fear in the graveyard",
         {{"ZONE_B2", 1, 0, 0, 0}, {"ZONE_SILVER_GRAVEYARD", 0, 1, 0, 0}, {"ZONE_SILVER_GRAVEYARD", 0, 1, 0, 0}},
         4},
        {"reserves and out of play show nothing",
         {{"ZONE_SILVER_RESERVES", 1, 1, 0, 0}, {"ZONE_SILVER_OUT_OF_PLAY", 1, 1, 0, 0}},
         6},
        {"a piece of two aspects shows both", {{"ZONE_D4", 1, 1, 0, 0}}, 4},
        {"a surplus pays for no other aspect", {{"ZONE_D4", 0, 0, 3, 3}, {"ZONE_A1", 0, 5, 0, 0}}, 5},
        // A piece shows an aspect once, however high its own cost in it.
        {"one piece with a high valor cost shows one valor", {{"ZONE_D4", 2, 1, 0, 0}}, 4},
        {"enough of both", {{"ZONE_D4", 2, 1, 0, 0}, {"ZONE_A2", 1, 0, 0, 0}}, 3},
    };
    // Base 3 plus valor 2 and fear 1 gives 6 with nothing shown; one valor on the board and two
    // fears in the graveyard leave one valor unpaid, 3 + 1 + 0 = 4; in the surplus case only the
    // fear piece helps, 3 + 2 + 0 = 5.
    for (const cost_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so no case's pieces carry into the next.
        test_game t;
        piece* costed = aspected(t, &t.silver, "Costed", "ZONE_SILVER_RESERVES", 2, 1, 0, 0);
        costed->spawn_cost = 3;
        int i = 0;
        for (const shown_piece& s : c.shown)
            aspected(t, &t.silver, "Shown " + std::to_string(i++), s.zone, s.valor, s.fear, s.madness, s.passion);
        // The opponent's pieces never count.
        aspected(t, &t.gold, "Enemy", "ZONE_E5", 2, 1, 0, 0);
        EXPECT_EQ(c.expected, t.game.get_total_spawn_cost(costed));
    }
}

TEST(PieceRules, TheCostedPieceShowsItsOwnAspectsOnceInPlayAndANegativeBaseIsNone) {
    test_game t;
    piece* costed = aspected(t, &t.silver, "Costed", "ZONE_SILVER_GRAVEYARD", 1, 0, 0, 2);
    costed->spawn_cost = 2;
    // In the graveyard the costed piece shows its own valor and one of its two passions: 2 + (1 -
    // 1) + (2 - 1) = 3.
    EXPECT_EQ(2 + 0 + 1, t.game.get_total_spawn_cost(costed));

    int_piece_zone_hook cheaper = [](int* cost, game_state*, piece*, zone*) {
        *cost -= 5;
        return true;
    };
    // With the hook the base is 2 - 5 = -3, which counts as 0, leaving only the unpaid passion: 0
    // + 0 + 1 = 1.
    t.game.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&cheaper);
    EXPECT_EQ(0 + 0 + 1, t.game.get_total_spawn_cost(costed));
}

}  // namespace
