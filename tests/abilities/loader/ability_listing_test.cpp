// The program's full piece listing (-P) over piece files with abilities:
// notices for what it cannot build, then each piece; a missing required
// element ends it with exit code 25. Built with the sanitizers, the program
// also proves the listing frees everything the loader made.

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

// Runs the full listing with the ability test data and checks that it exits 0 with nothing on
// stderr. Each expected text must appear whole in stdout, so the Record Keeper block pins the
// order of its labels and the blank lines around it. The skip notice is matched with its file
// path, element path and reason.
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
    // The listing's last act is to print its exit line. Finding "Exiting with 0" shows it ran to
    // the end rather than stopping early.
    EXPECT_NE(std::string::npos, result.out.find("\nExiting with 0\n"));
}

// The combat-outcome abilities, the attack rules and the combat choices
// print their long labels: blade abilities with their cost, the rules text
// alone for an ability without a name.
TEST(AbilityListing, CombatAbilitiesPrintTheirLongLabels)
{
    // Same run as above. Each text is only searched for, so some are cut short on purpose (Glory
    // Reaver, Grave Broker) and what follows them may vary.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    // Label texts of different pieces are independent entries, so the order of pieces in the
    // output is not checked here.
    for (const std::string& expected : {
             std::string("\nFading Wisp\n1\n2 1|2\nFade - At the end of a combat in which this creature "
                         "attacked, return it to its owner's reserves.\n"),
             std::string("\nCarnage Splitter\n2\n2 1|3\n(B):Carnage Energize X - For each local enemy creature "
                         "destroyed this combat, gain 1 spawn point at the beginning of your next spawn phase.\n"
                         "(B):Fracture 2 - Disrupt this creature and add to this combat (B)(B).\n"),
             std::string("\nGlory Reaver\n3\n3 1|3\n(B):Lethal Glory 1 - "),
             std::string("\n(B):Inter - Choose a local enemy creature. If it is destroyed this combat, you may put "
                         "it into its owner's opponent's graveyard instead.\nBloody Glory 3-2 - When this creature "
                         "attacks, if you assign 3 or more damage this combat, gain 2 conquest points.\n"),
             std::string("\nMelee Captain\n2\n1 1|3\nGrand Melee - When this creature attacks, choose an "
                         "adjacent cell."),
             std::string("\nMirror Mimic\n2\n1 1|2\nMimic - When this creature attacks, choose another local "
                         "creature without Mimic."),
             std::string("\nBasin of Echoes\n1\nLocation\nWhenever you sacrifice a creature in this cell or an "
                         "adjacent cell, this location makes an attack with dice equal to that creature's power "
                         "against target enemy creature in this cell or an adjacent cell.\n"),
             std::string("\nShield Bearer\n2\n1 1|2\nBodyguard - Damage cannot be assigned to other friendly "
                         "creatures in this cell"),
             std::string("\nGrave Broker\n2\n2 1|3\n(B):Deathboon - Choose an enemy creature in this cell."),
             std::string("\n(B):Death Cycle - Destroy a creature in this cell;"),
             std::string("\n(B):Blackmail - Use during a combat."),
             std::string("\n(B):Daze - Choose an enemy creature in this cell; it does not get a deathblow this "
                         "phase.\n")})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

// Writes one piece whose activated ability lacks both action_type and desc, then lists that
// directory alone.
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
    // Exit code 25 comes with nothing on stderr: the message goes to stdout, and only action_type
    // is named, since the first missing required element ends the run before desc is read.
    program_result result = run_program({"-P"}, dir.path());
    EXPECT_EQ(25, result.exit_code);
    EXPECT_EQ("", result.err);
    const std::string ending = "Could not find string action_type\n"
                               "pieces/set/fatal.qpd: activated_abilities/activated_ability: required element "
                               "missing\n";
    // Guards the substr below: an output shorter than ending would make the start position wrap
    // around.
    ASSERT_GE(result.out.size(), ending.size()) << result.out;
    EXPECT_EQ(ending, result.out.substr(result.out.size() - ending.size()));
}

}  // namespace
