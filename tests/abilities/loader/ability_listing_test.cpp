// The program's full piece listing (-P) over piece files with abilities:
// notices for what it cannot build, then each piece; a missing required
// element ends it with exit code 25. Built with the sanitizers, the program
// also proves the listing frees everything the loader made.

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

TEST(AbilityListing, EveryPieceIsListedAfterTheNoticesOfItsAbilities)
{
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    for (const std::string& expected :
         {// The composites, the attribute modifiers, the claim bonuses, the
          // spawn-point gains, the assigned damage modifier, the combat-damage
          // abilities and the win by an ability load as their
          // own classes and print their labels.
          std::string("\nRecord Keeper\n2\n1 2|3\nClaim - Claimed cells are worth 2 more.\n"
              "Harden - Enemies take 1 less damage.\n"
              "Swell - Power and life grow.\nShield Wall - Allies gain defense.\n(3):Stake - A claim is worth 4 "
              "more.\n(B):Cleave - Deal 5 more damage.\n(BB):Rally - X more damage.\n"
              "(Shield):Mark - Damage equal to a target's power.\n(X):Feed - Sacrifice an ally to deal 6 more damage.\n"
              "(1):Veil - Banish an ally: no damage this combat.\n(M):Tithe - Gain 2 spawn points.\n"
              "(2):Toll - Disrupt an enemy, gain 3.\n(4):Pyre - Destroy an ally, then Cleave.\n"
              "(5):Gather - Remove an ally, move all enemies.\n(6):Echo - Use a comes-into-play ability again.\n"
              "(7):Tribute - Destroy an enemy, gain a victory point.\n(8):Offering - Sacrifice an ally, gain 9 "
              "conquest.\n(BBB):Command - An ally uses a blade ability.\nAmbush - Strike at whoever enters.\n"
              "Fury - One more damage when struck.\nHarvest - Gain 2 when a piece is destroyed.\n"
              "Last Word - Win at the end of the phase.\nUnknown\nUnknown\n\n"),
          std::string("ability_pieces/loader/notices.qpd: static_abilities/static_ability[1]: ABILITY_TYPE_ADVANCE "
                      "(10000) has no ability class, ability skipped\n")})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
    EXPECT_NE(std::string::npos, result.out.find("\nExiting with 0\n"));
}

TEST(AbilityListing, AMissingRequiredElementEndsTheListingWithCode25)
{
    temp_dir dir;
    dir.write("pieces/set/fatal.qpd",
              "<piece><name>Fatal</name><spawn_cost>1</spawn_cost><util_name>fatal</util_name>"
              "<activated_abilities><activated_ability><type>ABILITY_TYPE_ACTION_AND_NO_DAMAGE_ASSIGN</type>"
              "<act_type>ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN</act_type>"
              "<act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS</act_cost>"
              "<desc_long>No action type, no desc.</desc_long>"
              "</activated_ability></activated_abilities></piece>");
    program_result result = run_program({"-P"}, dir.path());
    EXPECT_EQ(25, result.exit_code);
    EXPECT_EQ("", result.err);
    const std::string ending = "Could not find string action_type\n"
                               "pieces/set/fatal.qpd: activated_abilities/activated_ability: required element "
                               "missing\n";
    ASSERT_GE(result.out.size(), ending.size()) << result.out;
    EXPECT_EQ(ending, result.out.substr(result.out.size() - ending.size()));
}

}  // namespace
