/*
 * Checks the piece type's own behaviour, its defaults, display naming, name order, cost text and
 * aspect list. It also covers the helpers that turn four aspect counts into letters and back.
 */
#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "game/aspect_letters.h"
#include "game/piece.h"

TEST(Piece, ConstructionDefaults) {
    piece p("Guard");
    EXPECT_EQ("Guard", p.name);
    EXPECT_EQ("Guard", p.display_name);
    EXPECT_EQ(nullptr, p.owner);
    EXPECT_EQ(nullptr, p.controller);
    EXPECT_EQ(nullptr, p.zone);
    EXPECT_TRUE(p.is_creature);
    EXPECT_FALSE(p.is_location);
    EXPECT_EQ(1, p.spawn_cost);
    EXPECT_EQ(0, p.power);
    EXPECT_EQ(1, p.defense);
    EXPECT_EQ(1, p.life);
    EXPECT_EQ(0, p.aspect_cost_valor + p.aspect_cost_fear + p.aspect_cost_madness +
                     p.aspect_cost_passion);
    EXPECT_TRUE(p.aspects.empty());
    EXPECT_TRUE(p.lineages.empty());
    EXPECT_FALSE(p.is_unique);
    EXPECT_TRUE(p.unique_name.empty());
    EXPECT_TRUE(p.tag.empty());
    EXPECT_TRUE(p.triggered_abilities.empty());
    EXPECT_TRUE(p.static_abilities.empty());
    EXPECT_TRUE(p.activated_abilities.empty());
    EXPECT_EQ(0, p.incarnation);
    EXPECT_EQ(0, p.rarity);
    EXPECT_EQ(0, p.set);
    EXPECT_EQ(0, p.number);
}

TEST(Piece, SetNameChangesOnlyTheDisplayName) {
    piece p("Guard");
    p.set_name("Guard (A)");
    EXPECT_EQ("Guard (A)", p.display_name);
    EXPECT_EQ("Guard", p.name);
}

TEST(Piece, NameOrderIsByteOrderOfDisplayNames) {
    piece guard("Guard"), guard_a("Guard"), guard_b("Guard"), zealot("Zealot"), axe("axe"),
        accented("\xC3\x89lan");
    guard_a.set_name("Guard (A)");
    guard_b.set_name("Guard (B)");
    EXPECT_TRUE(piece_name_less(&guard, &guard_a));
    EXPECT_FALSE(piece_name_less(&guard_a, &guard));
    EXPECT_TRUE(piece_name_less(&guard_a, &guard_b));
    // Upper-case letters come before lower-case in byte order, so "Zealot" sorts before "axe".
    EXPECT_TRUE(piece_name_less(&zealot, &axe));
    EXPECT_FALSE(piece_name_less(&guard, &guard));
    // Bytes compare unsigned: a byte above 0x7f sorts after every ASCII name.
    EXPECT_TRUE(piece_name_less(&axe, &accented));
}

TEST(Piece, CostText) {
    struct cost_case {
        int spawn, valor, fear, madness, passion;
        const char* text;
    };
    // Spawn cost -1 prints "*" and any other negative or 0 prints no number; each positive aspect
    // cost adds that many letters in V, F, M, P order and a negative one adds none, as {2, -1, 0,
    // 0, 2} gives "2PP".
    const cost_case cases[] = {
        {3, 2, 0, 1, 0, "3VVM"}, {-1, 0, 1, 0, 0, "*F"}, {0, 0, 0, 0, 1, "P"},
        {0, 0, 0, 0, 0, ""},     {-2, 1, 0, 0, 0, "V"},  {-1, 0, 0, 0, 0, "*"},
        {12, 1, 1, 1, 1, "12VFMP"}, {2, -1, 0, 0, 2, "2PP"},
    };
    for (const cost_case& c : cases) {
        piece p("Guard");
        p.spawn_cost = c.spawn;
        p.aspect_cost_valor = c.valor;
        p.aspect_cost_fear = c.fear;
        p.aspect_cost_madness = c.madness;
        p.aspect_cost_passion = c.passion;
        EXPECT_EQ(c.text, piece_cost_string(&p)) << "spawn cost " << c.spawn;
    }
}

TEST(Piece, AspectsFollowTheCostsInValorFearMadnessPassionOrder) {
    piece p("Guard");
    p.aspect_cost_passion = 2;
    p.aspect_cost_valor = 1;
    // Each positive cost gives one entry, not one per point: valor 1 and passion 2 give VALOR then
    // PASSION.
    p.build_aspects();
    EXPECT_EQ((std::vector<int>{ASPECT_VALOR, ASPECT_PASSION}), p.aspects);
    // build_aspects appends to what is already there, so a second call repeats the list.
    p.build_aspects();
    EXPECT_EQ((std::vector<int>{ASPECT_VALOR, ASPECT_PASSION, ASPECT_VALOR, ASPECT_PASSION}), p.aspects);

    piece all("All");
    all.aspect_cost_passion = all.aspect_cost_madness = all.aspect_cost_fear =
        all.aspect_cost_valor = 1;
    all.build_aspects();
    EXPECT_EQ((std::vector<int>{ASPECT_VALOR, ASPECT_FEAR, ASPECT_MADNESS, ASPECT_PASSION}), all.aspects);
}

TEST(Piece, NegativeAspectCostCountsAsAnAspectOnlyForSeveralAspects) {
    piece p("Guard");
    p.aspect_cost_fear = -1;
    p.build_aspects();
    // A negative cost adds no aspect and, on its own, is not several aspects; with madness 1 added
    // it counts as the second one, though the letters still show only M.
    EXPECT_TRUE(p.aspects.empty());
    EXPECT_FALSE(p.has_several_aspects());
    p.aspect_cost_madness = 1;
    EXPECT_TRUE(p.has_several_aspects());
    EXPECT_EQ("M", aspect_letters(p.aspect_cost_valor, p.aspect_cost_fear,
                                  p.aspect_cost_madness, p.aspect_cost_passion));
}

TEST(AspectLetters, CountOnlyUpperCaseLetters) {
    int valor = 9, fear = 9, madness = 9, passion = 9;
    // The four counts are set anew from the text, so the 9s are overwritten; lower-case and other
    // letters are skipped.
    count_aspect_letters("vVxF", valor, fear, madness, passion);
    EXPECT_EQ(1, valor);
    EXPECT_EQ(1, fear);
    EXPECT_EQ(0, madness);
    EXPECT_EQ(0, passion);
    // This call also starts from zero, so valor ends at 1, not 2.
    count_aspect_letters("PMPMV", valor, fear, madness, passion);
    EXPECT_EQ(1, valor);
    EXPECT_EQ(0, fear);
    EXPECT_EQ(2, madness);
    EXPECT_EQ(2, passion);
    EXPECT_EQ("VVFMMMP", aspect_letters(2, 1, 3, 1));
    EXPECT_EQ("", aspect_letters(0, -3, 0, 0));
}
