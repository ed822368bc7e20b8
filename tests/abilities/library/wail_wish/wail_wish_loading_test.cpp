// Banshee's file loads Wail and Wish as their own classes, the piece
// listing prints their texts, and both are copied for another piece.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/wail_wish/wail.h"
#include "abilities/library/wail_wish/wish.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace {

// Reads Banshee's file and captures what the loader prints. Nothing may be printed. The
// dynamic_casts fail the test if either ability is built as another class, and Wail starts with
// nothing banished and no candidates.
TEST(WailWishLoading, BothLoadWithTheirActivationAndAreCopied) {
    piece_file_read read =
        read_piece_file_capturing(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/wail_wish/banshee.qpd");
    ASSERT_NE(nullptr, read.p);
    EXPECT_EQ("", read.printed);
    ASSERT_EQ(2u, read.p->activated_abilities.size());
    const auto* w = dynamic_cast<const wail*>(read.p->activated_abilities[0]);
    ASSERT_NE(nullptr, w);
    EXPECT_EQ("Wail", w->desc);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, w->activation_type);
    EXPECT_TRUE(w->banished.empty());
    EXPECT_TRUE(w->candidates.empty());
    const auto* granted = dynamic_cast<const wish*>(read.p->activated_abilities[1]);
    ASSERT_NE(nullptr, granted);
    EXPECT_EQ("Wish", granted->desc);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, granted->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, granted->activation_cost);
    // find returning 0 means desc_long begins with this text; any other position, or npos, fails.
    EXPECT_EQ(0u, granted->desc_long.find("Assign (B) to one blade ability of each other creature you control that "
                                          "attacked this combat"));

    // Clones each ability onto a Gold piece. The copy must have the same dynamic type, the new
    // owner, and the activation type and cost of its source.
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    for (activated_ability* source : read.p->activated_abilities) {
        activated_ability* copy = dynamic_cast<activated_ability*>(clone_ability(&t.game, source, thief));
        ASSERT_NE(nullptr, copy) << source->desc;
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->activation_type, copy->activation_type);
        EXPECT_EQ(source->activation_cost, copy->activation_cost);
    }
}

// Runs the program's piece listing over the test data. It must exit 0, write nothing to stderr,
// and print Banshee's name line and the start of both labels. On failure the whole output follows
// the missing text.
TEST(WailWishLoading, ThePieceListingPrintsTheirTexts) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    for (const char* expected : {"Banshee\n", "Wail - Roll two initiative dice", "Wish - Assign (B) to one blade"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

}  // namespace
