// The program's piece listing (-P) over the test pieces shows every
// spawn-point and conquest ability with its long label: the texts of the
// piece files, and the names and rules texts the classes compose
// themselves (Supress, Colonize and its X, Bloodtax).

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace spawn_point_listing {

TEST(SpawnPointListing, TheFixturePiecesListTheirAbilitiesWithTheirLongLabels) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected :
         {"\nWellspring\n1\n1 1|1\n(X):Well - Gain X spawn points.\n(0):Tribute - Gain 2 bonus spawn points.\n"
          "(0):Brute Fund - Gain 3 spawn points for spawning Brute, once.\n"
          "Tide - When a phase ends, the acting player gains 1 spawn point.\n"
          "Brute Trickle - When a phase ends, gain 2 spawn points for Brute.\n",
          "\nMarked Prey\n1\n1 1|1\n(0):Mark - If Brute is destroyed this turn, gain 4 bonus spawn points.\n",
          "\nBounty Board\n1\n1 1|1\n(0):Bounty - A chosen enemy creature yields 3 more spawn points when destroyed "
          "this turn.\n",
          "\nTithe Stone\n1\n1 1|1\nTithe - Brute yields spawn points when destroyed.\n",
          "\nWar Trophy\n1\n1 1|1\nTrophy - Destroying Brute is worth 2 more conquest.\n",
          "\nSupressor\n1\n1 1|1\n(0):Supress - Choose a miniature in your opponent's reserves. Miniatures with that "
          "name cannot be spawned this turn.\n(0):Weakling Ban - Pieces with power 1 or less cannot be spawned this "
          "turn.\n",
          "\nConquest Gate\n1\n1 1|1\nGate - Brute may be spawned only in the conquest phase.\n",
          "\nLighthouse\n1\n1 1|1\n(0):Beacon - You may spawn a Recruit here for 2 less.\n",
          "\nBanner Hall\n1\n1 1|1\nBanners - Friendly pieces score 2 more for claiming.\n",
          "\nWar Horn\n1\n1 1|1\n(0):Horn - Brute scores 3 more for claiming this turn.\n",
          "\nSettler\n1\n1 1|1\n(0):Colonize 3 - This cell is worth 3 conquest points to this piece's controller "
          "this turn if that player claims it.\nBloodtax - Players score no conquest points for claiming cells this "
          "turn.\n"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace spawn_point_listing
