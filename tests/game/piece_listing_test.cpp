/*
 * Checks print_piece, which writes a piece's card text line by line to standard output; listing
 * captures that text for an exact match. Which lines appear depends on the piece's kind, cost,
 * lineages and uniqueness.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "game/piece_listing.h"
#include "support/piece_directory_scope.h"

namespace {

std::string listing(const piece& p)
{
    testing::internal::CaptureStdout();
    print_piece(&p);
    return testing::internal::GetCapturedStdout();
}

TEST(PieceListing, PrintsTheBlockOfAPieceFile)
{
    piece_directory_scope scope(fixture_pieces_directory());
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(load_piece_by_name("Brass Sentinel"));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(p, nullptr);
    // The lines are name, unique name, lineage, cost, power with defense|life, flavor text, set
    // and rarity.
    EXPECT_EQ(listing(*p), "Brass Sentinel\n"
                           "Unique Brass Sentinel\n"
                           "Ixilar\n"
                           "3VMM\n"
                           "4 3|2\n"
                           "It has kept the gate since before the gate.\n"
                           "Custom\n"
                           "Rare\n");
}

TEST(PieceListing, LinesFollowTheKindAndTheValues)
{
    // Set, rarity and lineage names come from the name tables, so these are built before printing.
    init_name_tables();
    struct row {
        const char* what;
        bool creature;
        bool location;
        int spawn_cost;
        std::vector<int> lineages;
        const char* expected;
    };
    // Spawn cost 0 with no aspects prints an empty cost line and -1 prints "*". A creature adds
    // the "power defense|life" line, a location the "Location" line, and a piece of neither kind
    // gets neither.
    const row rows[] = {
        {"plain creature", true, false, 1, {}, "Grub\n1\n0 1|1\nUnknown\nUnknown\n"},
        {"free creature", true, false, 0, {}, "Grub\n\n0 1|1\nUnknown\nUnknown\n"},
        {"location", false, true, -1, {}, "Grub\n*\nLocation\nUnknown\nUnknown\n"},
        {"both kinds", true, true, 2, {}, "Grub\n2\n0 1|1\nLocation\nUnknown\nUnknown\n"},
        {"neither kind", false, false, 2, {}, "Grub\n2\nUnknown\nUnknown\n"},
        {"no lineage named", true, false, 1, {LINEAGE_NONE}, "Grub\nNo lineage\n1\n0 1|1\nUnknown\nUnknown\n"},
        {"two lineages", true, false, 1, {LINEAGE_ORVITH, LINEAGE_KESSEL},
         "Grub\nOrvith\nKessel\n1\n0 1|1\nUnknown\nUnknown\n"},
    };
    for (const row& r : rows) {
        piece p("Grub");
        p.is_creature = r.creature;
        p.is_location = r.location;
        p.spawn_cost = r.spawn_cost;
        p.lineages = r.lineages;
        EXPECT_EQ(listing(p), r.expected) << r.what;
    }
}

TEST(PieceListing, NamesAreTextNotFormats)
{
    init_name_tables();
    piece p("%s%n%d");
    p.is_unique = true;
    p.unique_name = "%n%n";
    p.flavor_text = "100% %s";
    // Set 999 and rarity -3 lie outside the tables and print as Unknown.
    p.set = 999;
    p.rarity = -3;
    EXPECT_EQ(listing(p), "%s%n%d\nUnique %n%n\n1\n0 1|1\n100% %s\nUnknown\nUnknown\n");
}

} // namespace
