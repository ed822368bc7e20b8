// Swarmling counts differently towards the warband's limit, by the copies
// of its name before it; Kin Totem matches Bog Rats for their pairs and
// triples, one way only and only while in play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/counting/contributes_towards_pair_or_triple.h"
#include "abilities/library/counting/contribution_warband_limit_modify.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/fixture_piece_game.h"

namespace counting_abilities_test {

// Every piece file the fixtures below read comes from the ability_pieces folder under
// OSKELMOOR_TEST_DATA, a path the build supplies.
const std::string pieces_dir = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// Five names with three copies each make fifteen pieces. With three Swarmlings beside them, the
// warband holds eighteen pieces that count 1 + 0 + 0 + 15 = 16 towards the limit.
const std::string fifteen_others =
    "Bog Rat\nBog Rat\nBog Rat\nMarsh Newt\nMarsh Newt\nMarsh Newt\nReed Imp\nReed Imp\nReed Imp\n"
    "Mud Crab\nMud Crab\nMud Crab\nFen Wisp\nFen Wisp\nFen Wisp\n";

TEST(CountingAbilities, SwarmlingsLoadAndTheSecondAndThirdDoNotCount) {
    // The first text is Silver's warband and the second Gold's, since the message checked below
    // names Silver for a fault in the first.
    fixture_piece_game legal(pieces_dir, "Swarmling % ZONE_B2\nSwarmling\nSwarmling\n" + fifteen_others,
                             "Swarmling\nBog Rat % ZONE_D4\n");
    ASSERT_TRUE(legal.ready) << legal.message;
    // at(0) throws if the piece has no static ability, and dynamic_cast answers nullptr for any
    // other class, which the next assertion catches.
    auto* swarm = dynamic_cast<contribution_warband_limit_modify*>(legal.find("Swarmling")->static_abilities.at(0));
    ASSERT_NE(nullptr, swarm);
    EXPECT_EQ("Swarmling", swarm->name);
    EXPECT_EQ(2, swarm->num_to_not_count);
    EXPECT_EQ(0, swarm->amount_towards);
    EXPECT_TRUE(swarm->persistent);
    EXPECT_EQ("Swarm", swarm->desc);

    // One more piece on Silver's side makes 16 + 1 = 17 counted, past the limit of 16, so the game
    // is not ready.
    fixture_piece_game over(pieces_dir, "Swarmling % ZONE_B2\nSwarmling\nSwarmling\n" + fifteen_others + "Silt Toad\n",
                            "Bog Rat % ZONE_D4\n");
    EXPECT_FALSE(over.ready);
    EXPECT_EQ("Silver warband is not legal, 16 limit in warband exceeded\n", over.message);
}

TEST(CountingAbilities, ASwarmlingCountsByTheCopiesOfItsNameBeforeItUnderTheSameController) {
    fixture_piece_game f(pieces_dir, "Swarmling % ZONE_B2\nSwarmling\nSwarmling\nBog Rat\n",
                         "Swarmling % ZONE_D4\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    piece* s1 = f.find("Swarmling", 0);
    piece* s2 = f.find("Swarmling", 1);
    piece* s3 = f.find("Swarmling", 2);
    piece* gold_swarmling = f.find("Swarmling", 3);
    piece* rat = f.find("Bog Rat");
    const piece_list warband = {s1, s2, s3, rat};
    // Each case gives the piece counted, the pieces counted before it, and the contribution the
    // modifiers must answer.
    struct counted_case {
        const char* what;
        piece* counted;
        piece_list earlier;
        int contribution;
    };
    // Only two copies after the first count nothing, so with three Swarmlings already before it,
    // s3 counts 1 again. Gold's Swarmling is not a copy for Silver's, and the Bog Rat, which lacks
    // the ability, counts 1.
    const counted_case cases[] = {
        {"first copy", s1, {}, 1},
        {"second copy", s2, {s1}, 0},
        {"third copy", s3, {s1, s2}, 0},
        {"a fourth copy", s3, {s1, s2, s3}, 1},
        {"other names only", s2, {rat}, 1},
        {"after another side's copy", s2, {gold_swarmling}, 1},
        {"a piece without the ability", rat, {s1, s2}, 1},
    };
    for (const counted_case& c : cases) {
        EXPECT_EQ(c.contribution,
                  run_warband_total_limit_modifiers(g->warband_total_limit_modifiers, g, c.counted, warband, c.earlier))
            << c.what;
    }
    // Entering and leaving play leave the rule in force.
    f.move(s1, "ZONE_SILVER_GRAVEYARD");
    // The earlier list still names s1 although it has left play, and the second copy still
    // contributes 0.
    EXPECT_EQ(0, run_warband_total_limit_modifiers(g->warband_total_limit_modifiers, g, s2, warband, {s1}));
}

TEST(CountingAbilities, KinTotemGivesABogRatAPairOneWayOnlyAndOnlyWhileInPlay) {
    fixture_piece_game f(pieces_dir, "Kin Totem % ZONE_C3\nBog Rat % ZONE_C3\nBog Rat\nMarsh Newt % ZONE_C3\n",
                         "Fen Wisp % ZONE_D4\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    piece* totem = f.find("Kin Totem");
    piece* rat = f.find("Bog Rat", 0);
    piece* other_rat = f.find("Bog Rat", 1);
    auto* kin = dynamic_cast<contributes_towards_pair_or_triple*>(totem->static_abilities.at(0));
    ASSERT_NE(nullptr, kin);
    EXPECT_EQ("Kinship", kin->desc);
    EXPECT_EQ(1u, kin->piece_conditions.size());

    // The rat shares C3 with the totem, so it has a pair; the totem gains none from the rat, and
    // the newt matches nothing.
    EXPECT_TRUE(g->has_pair(rat));
    EXPECT_FALSE(g->has_pair(totem));
    EXPECT_FALSE(g->has_pair(f.find("Marsh Newt")));
    // The owner never matches itself.
    bool matches = false;
    // hook answers false and leaves the flag unset when asked about its owner against itself.
    EXPECT_FALSE(kin->hook(&matches, g, totem, totem));
    EXPECT_FALSE(matches);

    // Two rats and the totem in C3 make a triple for each rat, and has_pair then answers false, so
    // a pair here means exactly two.
    f.move(other_rat, "C3");
    EXPECT_TRUE(g->has_triple(rat));
    EXPECT_TRUE(g->has_triple(other_rat));
    EXPECT_FALSE(g->has_pair(rat));

    // Without the totem in play the two rats alone make a pair and no longer a triple; moving the
    // second rat away then leaves none.
    f.move(totem, "ZONE_SILVER_GRAVEYARD");
    EXPECT_TRUE(g->has_pair(rat));
    EXPECT_FALSE(g->has_triple(rat));
    f.move(other_rat, "C4");
    EXPECT_FALSE(g->has_pair(rat));
}

}  // namespace counting_abilities_test
