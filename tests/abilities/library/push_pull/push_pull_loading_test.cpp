// Frightwave, Gloom, the Insubordination abilities and Lead load from their
// fixture files as their own classes, the piece listing prints their
// labels, and Lead is copied for another piece.

#include <gtest/gtest.h>

#include <string>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/push_pull/frightwave.h"
#include "abilities/library/push_pull/gloom.h"
#include "abilities/library/push_pull/insubordination_assembly.h"
#include "abilities/library/push_pull/insubordination_energy.h"
#include "abilities/library/push_pull/insubordination_entry.h"
#include "abilities/library/push_pull/insubordination_reinforcement.h"
#include "abilities/library/push_pull/lead.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace {

// OSKELMOOR_TEST_DATA is a compile-time path; the trailing slash lets fixture file names be
// appended directly.
const std::string push_pull_data = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/push_pull/";

TEST(PushPullLoading, EachLoadsAsItsClassAndTheCopyableOnesAreCopied) {
    piece_file_read herald = read_piece_file_capturing(push_pull_data + "dread_herald.qpd");
    ASSERT_NE(nullptr, herald.p);
    // An empty capture means the loader printed no warning or skip message for this file.
    EXPECT_EQ("", herald.printed);
    // at() throws on a short list, and dynamic_cast gives null for any other class, which the
    // ASSERT stops on before the pointer is used.
    auto* wave = dynamic_cast<frightwave*>(herald.p->activated_abilities.at(0));
    ASSERT_NE(nullptr, wave);
    EXPECT_EQ("Frightwave", wave->desc);
    EXPECT_EQ(1, wave->state);
    EXPECT_EQ(0, wave->roll);
    auto* leading = dynamic_cast<lead*>(herald.p->activated_abilities.at(1));
    ASSERT_NE(nullptr, leading);
    EXPECT_NE(nullptr, leading->piece_condition);
    EXPECT_EQ("Lead : Select piece", leading->select_text);

    piece_file_read caller = read_piece_file_capturing(push_pull_data + "gloom_caller.qpd");
    ASSERT_NE(nullptr, caller.p);
    // Gloom is read from the triggered list, unlike Frightwave and Lead, which are activated.
    auto* dark = dynamic_cast<gloom*>(caller.p->triggered_abilities.at(0));
    ASSERT_NE(nullptr, dark);
    EXPECT_EQ(EVENT_ID_NEW_TURN, dark->trigger_event);
    EXPECT_EQ(1, dark->pass);
    EXPECT_EQ("Gloom", dark->desc);

    piece_file_read rebel = read_piece_file_capturing(push_pull_data + "insubordinate.qpd");
    ASSERT_NE(nullptr, rebel.p);
    EXPECT_EQ("", rebel.printed);
    // The size is asserted first because the unchecked [] indexing below relies on four entries.
    ASSERT_EQ(4u, rebel.p->triggered_abilities.size());
    EXPECT_NE(nullptr, dynamic_cast<insubordination_entry*>(rebel.p->triggered_abilities[0]));
    EXPECT_NE(nullptr, dynamic_cast<insubordination_assembly*>(rebel.p->triggered_abilities[1]));
    EXPECT_NE(nullptr, dynamic_cast<insubordination_reinforcement*>(rebel.p->triggered_abilities[2]));
    auto* energy = dynamic_cast<insubordination_energy*>(rebel.p->triggered_abilities[3]);
    ASSERT_NE(nullptr, energy);
    EXPECT_EQ(2, energy->amount);
    EXPECT_EQ("Insubordination (Energy 2)", energy->desc);
    // Every one of the four must trigger on the new turn with no extra conditions; desc is
    // streamed so a failure names the ability.
    for (triggered_ability* a : rebel.p->triggered_abilities) {
        EXPECT_TRUE(a->trigger_conditions.empty()) << a->desc;
        EXPECT_EQ(EVENT_ID_NEW_TURN, a->trigger_event) << a->desc;
    }

    // A separate test game supplies the game state and a new owner for the copy.
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    // Lead is copied with the same condition object.
    lead* copy = dynamic_cast<lead*>(clone_ability(&t.game, leading, thief));
    ASSERT_NE(nullptr, copy);
    // The copy belongs to the new piece, not to the herald it was taken from.
    EXPECT_EQ(thief, copy->owner);
    EXPECT_EQ(leading->piece_condition, copy->piece_condition);
    // The copy also keeps how it is activated, as well as its condition.
    EXPECT_EQ(leading->activation_type, copy->activation_type);
}

TEST(PushPullLoading, ThePieceListingPrintsTheirLabels) {
    // The listing is run over the whole ability_pieces folder, so the labels of these fixtures
    // must appear among the others.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    // Entries ending in " - " check only the label and its separator; the Gloom and Lead entries
    // also check the start of their rules text.
    for (const char* expected :
         {"Frightwave - ", "Gloom - At the start of each turn", "Lead - Move with an ally", "Insubordination (Entry) - ",
          "Insubordination (Assembly) - ", "Insubordination (Reinforcement) - ", "Insubordination (Energy 2) - "})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace
