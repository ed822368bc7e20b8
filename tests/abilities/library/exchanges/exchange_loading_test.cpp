// The exchanges and Chaos Drive load from their fixture files as their own
// classes with the values of the file, the piece listing prints them, and
// the activated exchanges and Chaos Drive are copied for another piece.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/exchanges/chaos_drive.h"
#include "abilities/library/exchanges/exchange_pieces_activated.h"
#include "abilities/library/exchanges/exchange_pieces_choose_cells_activated.h"
#include "abilities/library/exchanges/exchange_pieces_triggered.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace {

// Ends in a slash so fixture file names can be appended directly.
const std::string exchange_data = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/exchanges/";

TEST(ExchangeLoading, EachLoadsAsItsClassAndTheCopyableOnesAreCopied) {
    piece_file_read read = read_piece_file_capturing(exchange_data + "changeling.qpd");
    ASSERT_NE(nullptr, read.p);
    // printed is what loading wrote to standard output; it must be empty, so the file loaded with
    // no messages.
    EXPECT_EQ("", read.printed);
    // ASSERT stops the test before indices 0 to 2 are read from a shorter list.
    ASSERT_EQ(3u, read.p->activated_abilities.size());
    auto* swap = dynamic_cast<exchange_pieces_activated*>(read.p->activated_abilities[0]);
    ASSERT_NE(nullptr, swap);
    EXPECT_EQ("Swap", swap->desc);
    EXPECT_TRUE(swap->is_may_ability);
    EXPECT_EQ(1u, swap->piece_one_conditions.size());
    EXPECT_EQ(ABILITY_TYPE_DISRUPT_PIECE, swap->ability_category_type);
    auto* twin = dynamic_cast<exchange_pieces_activated*>(read.p->activated_abilities[1]);
    ASSERT_NE(nullptr, twin);
    EXPECT_FALSE(twin->is_may_ability);
    EXPECT_EQ(ABILITY_TYPE_TWIN, twin->ability_category_type);
    auto* shuffle = dynamic_cast<exchange_pieces_choose_cells_activated*>(read.p->activated_abilities[2]);
    ASSERT_NE(nullptr, shuffle);
    EXPECT_EQ(1u, shuffle->zone_one_conditions.size());
    EXPECT_TRUE(shuffle->zone_two_conditions.empty());
    EXPECT_TRUE(shuffle->piece_two_conditions.empty());
    // Shuffle's category is 0, while Swap is DISRUPT_PIECE and Twin is TWIN.
    EXPECT_EQ(0, shuffle->ability_category_type);
    ASSERT_EQ(1u, read.p->triggered_abilities.size());
    auto* trade = dynamic_cast<exchange_pieces_triggered*>(read.p->triggered_abilities[0]);
    ASSERT_NE(nullptr, trade);
    EXPECT_EQ(EVENT_ID_NEW_TURN, trade->trigger_event);
    EXPECT_EQ("Trade Places", trade->desc);

    piece_file_read runner = read_piece_file_capturing(exchange_data + "chaos_runner.qpd");
    ASSERT_NE(nullptr, runner.p);
    EXPECT_EQ("", runner.printed);
    // at(0) throws instead of reading past an empty list.
    auto* chaos = dynamic_cast<chaos_drive*>(runner.p->triggered_abilities.at(0));
    ASSERT_NE(nullptr, chaos);
    EXPECT_EQ("Chaos Drive", chaos->desc);
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, chaos->trigger_event);

    // A separate game supplies Thief, Gold's piece at C3, as the new owner of each copy.
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    // The casts give the initializer list one element type, ability*.
    for (ability* source : {static_cast<ability*>(swap), static_cast<ability*>(shuffle), static_cast<ability*>(chaos)}) {
        ability* copy = clone_ability(&t.game, source, thief);
        ASSERT_NE(nullptr, copy) << source->desc;
        // typeid of a dereferenced polymorphic pointer yields its dynamic type, so each copy must
        // have the source's most-derived class.
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
    }
}

TEST(ExchangeLoading, ThePieceListingPrintsTheirLabels) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    // "Changeling\n" checks that the piece name appears as a line of its own.
    for (const char* expected : {"Changeling\n", "Swap - You may swap the places of two creatures.",
                                 "Shuffle - You may swap the pieces of two cells.", "Chaos Drive - At the start"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace
