// The spawning abilities' files load as their own classes with their
// parameters, the keyword abilities build their texts, the piece listing
// prints them, and the two copyable forms of the free spawn are copied.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/spawning/spark.h"
#include "abilities/library/spawning/spawn_cost_modify.h"
#include "abilities/library/spawning/spawn_cost_modify_triggered.h"
#include "abilities/library/spawning/spawn_no_cost_activated.h"
#include "abilities/library/spawning/spawn_no_cost_combat_assignee.h"
#include "abilities/library/spawning/spawn_no_cost_triggered.h"
#include "abilities/library/spawning/spawnable_cells_modify.h"
#include "abilities/library/spawning/splinter.h"
#include "abilities/library/spawning/synergy_conquest.h"
#include "abilities/library/spawning/synergy_x.h"
#include "effects/effect_add_encumbered_spawn_points.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace spawning_loading {

// Checks are non-fatal, so a missing piece or any printed loading text fails the calling test but
// still returns the result; callers ASSERT on what they need before reading further.
piece_file_read read(const std::string& file) {
    piece_file_read r = read_piece_file_capturing(ability_piece_path("spawning/" + file));
    EXPECT_NE(nullptr, r.p) << file;
    EXPECT_EQ("", r.printed) << file;
    return r;
}

// Each block casts to the expected class with dynamic_cast, which yields null for any other class,
// so the ASSERT_NE stops the test before a field of the wrong type is read.
TEST(SpawningLoading, EachFileLoadsItsClassWithItsParameters) {
    {
        piece_file_read r = read("seedwright.qpd");
        ASSERT_EQ(1u, r.p->activated_abilities.size());
        auto* a = dynamic_cast<spawn_no_cost_activated*>(r.p->activated_abilities[0]);
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(1u, a->piece_conditions.size());
        EXPECT_TRUE(a->cell_conditions.empty());
        EXPECT_TRUE(a->is_may_ability);
        EXPECT_EQ("Sow", a->desc);
        // A spawn activation type is what Spark's target check looks for: the Spark sprite counts
        // once it stands on the board, because its own activation is of this kind.
        EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, a->activation_type);
    }
    {
        piece_file_read r = read("rootcaller.qpd");
        auto* a = dynamic_cast<spawn_no_cost_triggered*>(r.p->triggered_abilities.at(0));
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(EVENT_ID_NEW_TURN, a->trigger_event);
        EXPECT_EQ("Root Call", a->desc);
    }
    {
        piece_file_read r = read("grave_herald.qpd");
        auto* a = dynamic_cast<spawn_no_cost_combat_assignee*>(r.p->activated_abilities.at(0));
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(1u, a->cell_conditions.size());
        // Not a may ability, so resolving it offers only the cells and no pass, as the combat
        // spawn test expects.
        EXPECT_FALSE(a->is_may_ability);
        EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, a->activation_type);
    }
    {
        piece_file_read r = read("splinterling.qpd");
        auto* a = dynamic_cast<splinter*>(r.p->triggered_abilities.at(0));
        ASSERT_NE(nullptr, a);
        EXPECT_EQ("Splinter", a->desc);
        EXPECT_EQ(EVENT_ID_PIECE_DISRUPTED_MOVED, a->trigger_event);
        EXPECT_NE(std::string::npos, a->desc_long.find("you may spawn a different Splinterling miniature from your "
                                                       "reserves into that cell without paying its spawn cost."));
        // Null until the trigger fires; after the piece is moved from C4 the Splinter test reads
        // C4 back here.
        EXPECT_EQ(nullptr, a->vacated_cell);
    }
    {
        piece_file_read marker = read("field_marker.qpd");
        auto* allow = dynamic_cast<spawnable_cells_modify*>(marker.p->static_abilities.at(0));
        ASSERT_NE(nullptr, allow);
        EXPECT_FALSE(allow->disallow);
        EXPECT_TRUE(allow->persistent);  // always_on defaults to true
        piece_file_read warden = read("field_warden.qpd");
        auto* deny = dynamic_cast<spawnable_cells_modify*>(warden.p->static_abilities.at(0));
        ASSERT_NE(nullptr, deny);
        EXPECT_TRUE(deny->disallow);
        // Not persistent, so the warden acts only while its piece is in play, unlike the always-on
        // marker.
        EXPECT_FALSE(deny->persistent);
        EXPECT_TRUE(deny->spawning_piece_conditions.empty());
    }
    {
        piece_file_read keeper = read("toll_keeper.qpd");
        auto* a = dynamic_cast<spawn_cost_modify*>(keeper.p->static_abilities.at(0));
        ASSERT_NE(nullptr, a);
        // Keeper is not persistent and not negated: a +2 that holds only in play, so a Sproutling
        // of cost 3 reads 5 with the keeper on C4 and 3 with it in reserves.
        EXPECT_FALSE(a->persistent);
        EXPECT_FALSE(a->negate_cost);
        EXPECT_TRUE(a->stackable);
        piece_file_read breaker = read("toll_breaker.qpd");
        auto* b = dynamic_cast<spawn_cost_modify*>(breaker.p->static_abilities.at(0));
        ASSERT_NE(nullptr, b);
        // Breaker is persistent and negated: a -4 that holds even from the reserves, and 3 - 4 is
        // clamped to 0.
        EXPECT_TRUE(b->persistent);
        EXPECT_TRUE(b->negate_cost);
        piece_file_read rally = read("rally_caller.qpd");
        auto* c = dynamic_cast<spawn_cost_modify_triggered*>(rally.p->triggered_abilities.at(0));
        ASSERT_NE(nullptr, c);
        // The triggered form's amount comes from this calculation; each new turn adds 1 to its
        // side's cost, stacking to 5, until the turn ends.
        EXPECT_NE(nullptr, c->spawn_points_calculation);
    }
    {
        piece_file_read r = read("spark_sprite.qpd");
        auto* a = dynamic_cast<spark*>(r.p->activated_abilities.at(0));
        ASSERT_NE(nullptr, a);
        EXPECT_EQ("Spark 2", a->desc);
        // The amount parameter drives both the short text and the long one; with 2 the text says
        // "points".
        EXPECT_EQ(0u, a->desc_long.find("Gain +2 spawn points"));
        EXPECT_EQ(2, a->gain->amount);
        EXPECT_FALSE(a->gain->one_shot);
        piece_file_read mote = read("spark_mote.qpd");
        auto* one = dynamic_cast<spark*>(mote.p->activated_abilities.at(0));
        ASSERT_NE(nullptr, one);
        EXPECT_EQ("Spark 1", one->desc);
        // With an amount of 1 the long text uses the singular "point." with its full stop.
        EXPECT_EQ(0u, one->desc_long.find("Gain +1 spawn point."));
    }
    {
        piece_file_read r = read("banner_bearer.qpd");
        auto* a = dynamic_cast<synergy_conquest*>(r.p->static_abilities.at(0));
        ASSERT_NE(nullptr, a);
        // The short text gives conquest then spawn, 2/1: two scoring cells held by other friendly
        // creatures take 1 off, so the bearer's cost of 3 becomes 2.
        EXPECT_EQ("Conquest Synergy 2/1", a->desc);
        EXPECT_EQ(1, a->spawn);
        EXPECT_EQ(2, a->conquest);
        EXPECT_TRUE(a->persistent);
        EXPECT_NE(std::string::npos, a->desc_long.find("2 scoring cells"));
        EXPECT_NE(std::string::npos, a->desc_long.find("(1 less)"));
    }
    {
        piece_file_read r = read("swarm_queen.qpd");
        auto* a = dynamic_cast<synergy_x*>(r.p->static_abilities.at(0));
        ASSERT_NE(nullptr, a);
        EXPECT_TRUE(a->persistent);
        // One condition counted over pieces in every zone of the game; in the cost test the queen
        // drops from 4 to 1 once a third Sproutling exists, matching "Costs 3 less".
        EXPECT_EQ(1u, a->synergy_x_conditions.size());
        EXPECT_NE(nullptr, a->num_spawn_calculation);
        EXPECT_NE(nullptr, a->x_amount_calculation);
    }
}

// Comparing typeid of the dereferenced pointers checks the copy keeps the source's most-derived
// class rather than a base; the owner must become the thief while desc and activation type carry
// over.
TEST(SpawningLoading, TheFreeSpawnsWithAnActivationAreCopiedForANewOwner) {
    piece_file_read seedwright = read("seedwright.qpd");
    piece_file_read herald = read("grave_herald.qpd");
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    for (activated_ability* source : {seedwright.p->activated_abilities.at(0), herald.p->activated_abilities.at(0)}) {
        auto* copy = dynamic_cast<activated_ability*>(clone_ability(&t.game, source, thief));
        ASSERT_NE(nullptr, copy) << source->desc;
        EXPECT_EQ(typeid(*source), typeid(*copy));
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
        EXPECT_EQ(source->activation_type, copy->activation_type);
    }
}

// Runs the program over the test data and looks for each text as a substring of its standard
// output, printing the whole output on a miss; a zero exit code and empty standard error are
// required as well.
TEST(SpawningLoading, ThePieceListingPrintsTheirTexts) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    for (const char* expected :
         {"Splinter - When this creature is disrupted", "Spark 2 - Gain +2 spawn points",
          "Spark 1 - Gain +1 spawn point.", "Conquest Synergy 2/1 - ", "Sow - You may spawn a Sproutling for no cost.",
          "Swarm - Costs 3 less", "Open Field - Sproutlings may be spawned", "Toll - While in play",
          "Rally - At the start of each turn", "Rise - From your reserves", "Root Call - At the start"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

}  // namespace spawning_loading
