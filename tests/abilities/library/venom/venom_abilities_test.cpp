// Viper's venom abilities played on its board: Sting on one chosen enemy,
// Venom Cloud 2 on every creature of its cell, and Spray on two chosen
// enemies in play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/venom/venom.h"
#include "abilities/library/venom/venom_cloud.h"
#include "abilities/library/venom/venom_multiple.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/state_dump.h"
#include "venom_board.h"

namespace {

using VenomAbilities = venom_board;
using texts = std::vector<std::string>;

TEST_F(VenomAbilities, StingOffersEveryEnemyAndDestroysAtTheSpawnCost) {
    const std::string before = dump_state(g);
    const int first = activate(sting());
    // Enemies in any zone.
    EXPECT_EQ((texts{"Sting: Assign 2 Venom counters to Brute",
                     "Sting: Assign 2 Venom counters to Sentry", "Sting: Assign 2 Venom counters to Lurker"}),
              next_offer());
    heard.clear();
    take("Sting: Assign 2 Venom counters to Brute");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(2, points(brute));
    EXPECT_EQ((texts{"2010 Assigned 2 Venom counter(s) to Brute", "1004 12100 Brute"}), heard);

    activate(sting());
    next_offer();
    heard.clear();
    take("Sting: Assign 2 Venom counters to Brute");
    EXPECT_EQ((texts{"1 Brute was assigned enough counters to destroy it",
                     "2010 Assigned 2 Venom counter(s) to Brute", "1004 12100 Brute"}),
              heard);
    // The queued destruction runs next, for Silver; Brute leaves its venom.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.gold.graveyard, brute->zone);
    EXPECT_EQ(0, points(brute));

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(VenomAbilities, TheCloudHitsEveryCreatureOfItsCellInThePlayersOrder) {
    const std::string before = dump_state(g);
    const int first = activate(cloud());
    // The owner and both sides' creatures; the location gets none.
    EXPECT_EQ((texts{"Venom Cloud 2: Assign 2 Venom counters to Viper",
                     "Venom Cloud 2: Assign 2 Venom counters to Squire",
                     "Venom Cloud 2: Assign 2 Venom counters to Brute"}),
              next_offer());
    take("Venom Cloud 2: Assign 2 Venom counters to Squire");
    // Squire's venom reached its cost: it is destroyed before the next offer.
    EXPECT_EQ((texts{"Venom Cloud 2: Assign 2 Venom counters to Viper",
                     "Venom Cloud 2: Assign 2 Venom counters to Brute"}),
              next_offer());
    EXPECT_EQ(t.silver.graveyard, squire->zone);
    take("Venom Cloud 2: Assign 2 Venom counters to Brute");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(2, points(owner));
    EXPECT_EQ(2, points(brute));
    EXPECT_EQ(0, points(tower));
    EXPECT_EQ("1004 12101 Squire,Brute,Viper", heard.back());
    EXPECT_EQ(nullptr, cloud()->activation_zone);

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));

    // Moved away after the activation, the owner leaves the cloud behind.
    activate(cloud());
    g.move_piece(owner, c3, g.get_zone_by_name("ZONE_C4"), false, nullptr);
    EXPECT_EQ((texts{"Venom Cloud 2: Assign 2 Venom counters to Squire",
                     "Venom Cloud 2: Assign 2 Venom counters to Brute"}),
              next_offer());
}

TEST_F(VenomAbilities, SprayChoosesTwoThenReportsBeforeTheLastAssignment) {
    const std::string before = dump_state(g);
    const int first = activate(spray());
    // Enemies in play only.
    EXPECT_EQ((texts{"Spray: Choose Brute", "Spray: Choose Sentry"}), next_offer());
    take("Spray: Choose Sentry");
    // Brute, the one enemy left to choose, is chosen unasked.
    EXPECT_EQ((texts{"Spray: Assign 1 Toxin counters to Sentry", "Spray: Assign 1 Toxin counters to Brute"}),
              next_offer());
    heard.clear();
    take("Spray: Assign 1 Toxin counters to Brute");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ((texts{"2010 Assigned 1 Toxin counter(s) to Brute", "1004 12102 Sentry",
                     "2010 Assigned 1 Toxin counter(s) to Sentry"}),
              heard);
    EXPECT_EQ(1, points(brute));
    EXPECT_EQ(1, points(sentry));

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));

    // With one enemy left in play, the one choice is served.
    g.move_piece(brute, c3, t.gold.reserves, false, nullptr);
    activate(spray());
    heard.clear();
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ((texts{"1004 12102 Sentry", "2010 Assigned 1 Toxin counter(s) to Sentry"}), heard);
}

}  // namespace
