// Viper's file loads each venom ability as its own class with the values
// of its elements, the piece listing prints their texts, and each is
// copied for another piece.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/venom/venom.h"
#include "abilities/library/venom/venom_cloud.h"
#include "abilities/library/venom/venom_multiple.h"
#include "calculations/calculation.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace {

// The Viper piece file under the test data directory, holding the three venom abilities checked
// below.
std::string viper_file() { return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/venom/viper.qpd"; }

TEST(VenomLoading, EveryElementReachesItsMemberAndCopiesShareThem) {
    piece_file_read read = read_piece_file_capturing(viper_file());
    ASSERT_NE(nullptr, read.p);
    // An empty capture means the reader printed nothing while loading, so no ability element was
    // skipped.
    EXPECT_EQ("", read.printed);
    ASSERT_EQ(3u, read.p->activated_abilities.size());

    // dynamic_cast checks that each element built its own subclass and not just an
    // activated_ability; a null result fails the assertion before any member is read.
    const auto* sting = dynamic_cast<const venom*>(read.p->activated_abilities[0]);
    ASSERT_NE(nullptr, sting);
    EXPECT_EQ("Sting", sting->desc);
    EXPECT_EQ("Assign 2 venom counters to an enemy.", sting->desc_long);
    EXPECT_EQ("Venom", sting->counter_name);
    ASSERT_EQ(1u, sting->piece_conditions.size());
    EXPECT_EQ(CONDITION_TYPE_PIECE_IS_ENEMY, sting->piece_conditions[0]->type_id);
    EXPECT_EQ(CALCULATION_TYPE_DISCRETE_VALUE, sting->num_calculation->type_id);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, sting->activation_type);

    const auto* cloud = dynamic_cast<const venom_cloud*>(read.p->activated_abilities[1]);
    ASSERT_NE(nullptr, cloud);
    EXPECT_EQ(2, cloud->amount);
    EXPECT_EQ("Venom Cloud 2", cloud->desc);
    // Only the start of the long text is pinned: find returning 0 means desc_long begins with this
    // sentence, and it may go on after it.
    EXPECT_EQ(0u, cloud->desc_long.find("Assign 2 venom points to each local creature.")) << cloud->desc_long;
    // No zone is fixed for the cloud when it is loaded.
    EXPECT_EQ(nullptr, cloud->venom_zone);

    const auto* spray = dynamic_cast<const venom_multiple*>(read.p->activated_abilities[2]);
    ASSERT_NE(nullptr, spray);
    EXPECT_EQ(2, spray->targets);
    EXPECT_EQ("Toxin", spray->counter_name);
    EXPECT_EQ(2u, spray->piece_conditions.size());
    // Freshly loaded, Spray has state 1 and no chosen pieces.
    EXPECT_EQ(1, spray->state);
    EXPECT_TRUE(spray->chosen.empty());

    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    // Each ability is cloned onto a Gold piece; typeid on the dereferenced pointers compares
    // dynamic types, so a clone built as a different class fails here.
    for (activated_ability* source : read.p->activated_abilities) {
        ability* copy = clone_ability(&t.game, source, thief);
        ASSERT_NE(nullptr, copy) << source->desc;
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
        EXPECT_EQ(source->desc_long, copy->desc_long);
    }
    // Pointer equality shows the clone refers to the same calculation and condition objects as its
    // source, not copies of them.
    const auto* copied = static_cast<venom_multiple*>(clone_ability(&t.game, read.p->activated_abilities[2], thief));
    EXPECT_EQ(spray->num_calculation, copied->num_calculation);
    EXPECT_EQ(spray->piece_conditions, copied->piece_conditions);
    EXPECT_EQ(spray->targets, copied->targets);
}

TEST(VenomLoading, ThePieceListingPrintsTheirTexts) {
    // Runs the program on the ability_pieces directory with -P; each expected text only has to
    // appear somewhere in its standard output.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    // The Venom Cloud 2 entry has no trailing newline because its long text goes on past its first
    // sentence.
    for (const char* expected : {"Viper\n", "Sting - Assign 2 venom counters to an enemy.\n",
                                 "Venom Cloud 2 - Assign 2 venom points to each local creature.",
                                 "Spray - Assign 1 toxin counter to each of two enemies in play.\n"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

}  // namespace
