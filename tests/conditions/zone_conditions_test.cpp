// The zone conditions on the shared condition board: which of the 31 zones
// each one accepts, for the piece, ability and player it is asked about.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_location.h"
#include "conditions/zone_any.h"
#include "conditions/zone_has_match_pieces.h"
#include "conditions/zone_is_ability_piece_current_zone.h"
#include "conditions/zone_is_adjacent_to_target.h"
#include "conditions/zone_is_backward.h"
#include "conditions/zone_is_clockwise.h"
#include "conditions/zone_is_closer.h"
#include "conditions/zone_is_closer_to_match_cell.h"
#include "conditions/zone_is_closer_to_match_piece.h"
#include "conditions/zone_is_closer_to_specific_cell.h"
#include "conditions/zone_is_controllers_reserves.h"
#include "conditions/zone_is_counter_clockwise.h"
#include "conditions/zone_is_current_combat_cell.h"
#include "conditions/zone_is_forward.h"
#include "conditions/zone_is_further_away.h"
#include "conditions/zone_is_in_oskelscape.h"
#include "conditions/zone_is_in_same_column_as_reference.h"
#include "conditions/zone_is_in_spawn_row_of_ability_owners_controller.h"
#include "conditions/zone_is_local_or_adjacent_to_reference.h"
#include "conditions/zone_is_local_to_reference.h"
#include "conditions/zone_is_non_portal.h"
#include "conditions/zone_is_not_ability_piece_current_zone.h"
#include "conditions/zone_is_not_occupied_by.h"
#include "conditions/zone_is_not_scoring_cell.h"
#include "conditions/zone_is_occupied_by.h"
#include "conditions/zone_is_other_end_of_row.h"
#include "conditions/zone_is_scoring_cell.h"
#include "conditions/zone_is_targets_graveyard.h"
#include "conditions/zone_is_targets_graveyard_or_reserves.h"
#include "conditions/zone_is_targets_oop.h"
#include "conditions/zone_is_targets_reserves.h"
#include "conditions/zone_is_to_left.h"
#include "conditions/zone_is_where_ability_activated.h"
#include "conditions/zone_is_x_cells_away.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"
#include "support/scoring_cells.h"
#include "support/test_abilities.h"

namespace {

// Zone names as passing_zones reports them, such as "C3" or "Silver Reserves".
typedef std::vector<std::string> names;

// What a zone condition is asked with. The board's defaults: Seer's ability,
// Seer as reference and subject, Silver as the player.
struct zone_args {
    // May be set to null by a case to test the no-ability path.
    ability* source;
    piece* reference;
    piece* subject;
    // May be set to null, or to the opponent, by a case.
    player* pl;
};

// One checked condition: how to build it, how to prepare the board and arguments, and what it must
// accept.
struct zone_case {
    const char* name;
    // Called once per case; check takes ownership of the result through a unique_ptr.
    std::function<condition*()> make;
    std::function<void(condition_board&, zone_args&)> setup;
    // With exact, the accepted zones are passes, in id order. Otherwise
    // passes are among them and fails are not.
    names passes;
    names fails;
    // When true, the accepted list must equal passes exactly, order included; fails is then left
    // empty.
    bool exact;
};

// Builds an exact case; the full accepted list, in zone id order, must match passes.
zone_case exactly(const char* name, std::function<condition*()> make,
                  std::function<void(condition_board&, zone_args&)> setup, names passes) {
    return zone_case{name, make, setup, passes, names(), true};
}

// Builds a partial case, for conditions whose full accepted set is long. Only the named passes and
// fails are checked.
zone_case among(const char* name, std::function<condition*()> make,
                std::function<void(condition_board&, zone_args&)> setup, names passes, names fails) {
    return zone_case{name, make, setup, passes, fails, false};
}

// The six off-board zones, listed in the order they come in zone id order, ahead of the 25 cells.
const names off_board_zones = {"Silver Reserves", "Gold Reserves",  "Silver Out of Play",
                         "Gold Out of Play", "Silver Graveyard", "Gold Graveyard"};

// Letter outer, number inner: A1..A5, then B1..B5, up to E5, which is the cells' id order.
names all_cells() {
    names cells;
    for (char letter = 'A'; letter <= 'E'; ++letter) {
        for (char number = '1'; number <= '5'; ++number) cells.push_back(std::string{letter, number});
    }
    return cells;
}

// All 31 zones, matching the order passing_zones returns.
names all_zones() {
    names zones = off_board_zones;
    for (const std::string& cell : all_cells()) zones.push_back(cell);
    return zones;
}

// Every zone (in id order) but the ones named.
names all_but(const names& left_out, const names& from = all_zones()) {
    // Keeps the order of from, so the result can be compared exactly with passing_zones. For
    // example, all_but({"C3"}, all_cells()) is the 24 other cells.
    names kept;
    for (const std::string& z : from) {
        if (std::find(left_out.begin(), left_out.end(), z) == left_out.end()) kept.push_back(z);
    }
    return kept;
}

// Every case on a fresh board: the accepted zones as the case expects, and,
// in the sanitizer build, asking about all 31 zones once more allocates
// nothing.
void check(const std::vector<zone_case>& cases) {
    // Each case gets a fresh board, so no setup carries over to the next case.
    for (const zone_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        // Default arguments: Seer's ability, Seer as reference and subject, Silver as player.
        // Setup may change any of them.
        zone_args args{&b.seer_ability, b.seer, b.seer, &b.silver};
        // Setup runs before the condition is built, so arguments and board changes are in place
        // before the first test_zone.
        c.setup(b, args);
        std::unique_ptr<condition> made(c.make());
        const names accepted = b.passing_zones(*made, args.source, args.reference, args.subject, args.pl);
        if (c.exact) {
            EXPECT_EQ(c.passes, accepted);
        } else {
            auto found = [&accepted](const std::string& z) {
                return std::find(accepted.begin(), accepted.end(), z) != accepted.end();
            };
            for (const std::string& z : c.passes) EXPECT_TRUE(found(z)) << z;
            for (const std::string& z : c.fails) EXPECT_FALSE(found(z)) << z;
        }
        // The allocation pass runs only in the build that can count allocations; other builds
        // check the accepted zones alone.
        if (!allocation_counting_available()) continue;
        // The zones are gathered before counting starts, so only test_zone's own work is counted.
        zone* zones[ZONE_COUNT];
        for (int id = 0; id < ZONE_COUNT; ++id) zones[id] = b.game.zones_by_id[id];
        std::size_t again = 0;
        start_counting_allocations();
        for (zone* z : zones) {
            // Each accepting call adds one. For example, a case accepting {"C2"} must sum to 1
            // here.
            again += made->test_zone(&b.game, args.source, args.reference, args.subject, args.pl, z);
        }
        EXPECT_EQ(0, stop_counting_allocations());
        // The second pass must accept as many zones as the first, so repeat calls agree.
        EXPECT_EQ(accepted.size(), again);
    }
}

// Keeps the board's placement, with Seer on C3 as the subject.
auto as_placed = [](condition_board&, zone_args&) {};

// Places the subject (Seer unless another is given) on a cell.
std::function<void(condition_board&, zone_args&)> subject_on(const std::string& cell,
                                                            piece* condition_board::*who = &condition_board::seer) {
    // Captures the cell name and the member pointer by value. The lambda outlives this call, so it
    // cannot hold references.
    return [cell, who](condition_board& b, zone_args& a) {
        // Picks the board's piece named by the member pointer. The default is Seer.
        a.subject = b.*who;
        // Cell names may also be off-board zone names such as "ZONE_SILVER_RESERVES".
        b.move(a.subject, cell);
    };
}

// Places the reference piece (Stalker, Gold's, unless another is given).
std::function<void(condition_board&, zone_args&)> reference_on(
    const std::string& cell, piece* condition_board::*who = &condition_board::stalker) {
    return [cell, who](condition_board& b, zone_args& a) {
        a.reference = b.*who;
        b.move(a.reference, cell);
    };
}

// Runs first and then second, so second sees and can override what first set. For example,
// both(scoring_cells, gold_player) sets up scoring and then switches the player.
std::function<void(condition_board&, zone_args&)> both(std::function<void(condition_board&, zone_args&)> first,
                                                      std::function<void(condition_board&, zone_args&)> second) {
    return [first, second](condition_board& b, zone_args& a) {
        first(b, a);
        second(b, a);
    };
}

// Seer on a1 and Brute on c1, every other piece in its owner's reserves.
void only_seer_and_brute(condition_board& b, zone_args& a) {
    // Clears the board except Seer and Brute, so closer_to_match_piece has one other piece to
    // match.
    for (piece* p : b.game.all_pieces) {
        if (p != b.seer && p != b.brute) b.move(p, p->owner->reserves);
    }
    b.move(b.seer, "A1");
    b.move(b.brute, "C1");
    a.subject = b.seer;
    // The reference is Stalker, now in Gold's reserves.
    a.reference = b.stalker;
}

// Each call to the returned function builds a new condition from copies of the arguments, so every
// case owns its own instance.
template <typename C, typename... A>
std::function<condition*()> make(A... arguments) {
    return [=]() -> condition* { return new C(arguments...); };
}

// The one-step links follow the subject's controller at the time of the
// test, never the player argument (the subject's opponent here); distances
// are Manhattan and strict, with the board guard.
TEST(ZoneConditions, DirectionAndDistance) {
    // The player handed on is always the other side, which no test of this
    // kind reads.
    auto gold_on = [](const std::string& cell) { return subject_on(cell, &condition_board::brute); };
    // Nested in closer_to_match_cell, where it is asked with the test's own pieces. It matches the
    // reference's cell, E5 in those cases.
    zone_is_local_to_reference local;
    // With the subject on A1, its owner's reserves are off the board, so no cell matches and the
    // condition accepts nothing.
    zone_is_targets_reserves reserves_of_subject;
    // Only Seer and Brute remain on the board and neither passes it, so the
    // closer-to-matching-piece case has nothing to match.
    piece_is_location location;
    // Worked distances: from A1 to E5 is 4+4=8, so B1 and A2 at 7 pass and A1 at 8 does not. For
    // the piece on C1, A1 is 2 away: B1 at 1 and C1 at 0 pass, and A2 at 3 fails. From a reserves
    // reference at (-1,-1), A1 at (0,0) is 1+1=2 away.
    const std::vector<zone_case> cases = {
        exactly("Silver forward from c3", make<zone_is_forward>(), subject_on("C3"), {"C2"}),
        exactly("Silver backward from c3", make<zone_is_backward>(), subject_on("C3"), {"C4"}),
        exactly("Silver left from c3", make<zone_is_to_left>(), subject_on("C3"), {"D3"}),
        exactly("Gold forward from c3", make<zone_is_forward>(), gold_on("C3"), {"C4"}),
        exactly("Gold backward from c3", make<zone_is_backward>(), gold_on("C3"), {"C2"}),
        exactly("Gold left from c3", make<zone_is_to_left>(), gold_on("C3"), {"B3"}),
        exactly("Silver forward from b1", make<zone_is_forward>(), subject_on("B1"), {}),
        exactly("Silver backward from b1", make<zone_is_backward>(), subject_on("B1"), {"B2"}),
        exactly("Gold forward from b1", make<zone_is_forward>(), gold_on("B1"), {"B2"}),
        exactly("Gold backward from b1", make<zone_is_backward>(), gold_on("B1"), {}),
        exactly("Gold left from a4", make<zone_is_to_left>(), gold_on("A4"), {}),
        exactly("forward for the side that controls the subject now", make<zone_is_forward>(),
                both(subject_on("C3"), [](condition_board& b, zone_args&) { b.seer->controller = &b.gold; }),
                {"C4"}),
        exactly("forward from reserves", make<zone_is_forward>(), subject_on("ZONE_SILVER_RESERVES"), {}),
        exactly("clockwise from a5", make<zone_is_clockwise>(), subject_on("A5"), {"B5"}),
        exactly("counter-clockwise from a5", make<zone_is_counter_clockwise>(), subject_on("A5"), {"A4"}),
        exactly("clockwise from e1", make<zone_is_clockwise>(), subject_on("E1"), {"D1"}),
        exactly("counter-clockwise from e1", make<zone_is_counter_clockwise>(), subject_on("E1"), {"E2"}),
        exactly("clockwise from b4", make<zone_is_clockwise>(), subject_on("B4"), {"C4"}),
        exactly("counter-clockwise from b4", make<zone_is_counter_clockwise>(), subject_on("B4"), {"B3"}),
        exactly("clockwise from c3", make<zone_is_clockwise>(), subject_on("C3"), {}),
        exactly("counter-clockwise from c3", make<zone_is_counter_clockwise>(), subject_on("C3"), {}),
        exactly("clockwise from reserves", make<zone_is_clockwise>(), subject_on("ZONE_SILVER_RESERVES"), {}),
        exactly("counter-clockwise from the graveyard", make<zone_is_counter_clockwise>(),
                subject_on("ZONE_SILVER_GRAVEYARD"), {}),
        exactly("other end of row from a3", make<zone_is_other_end_of_row>(), subject_on("A3"), {"E3"}),
        exactly("other end of row from e3", make<zone_is_other_end_of_row>(), subject_on("E3"), {"A3"}),
        exactly("other end of row from c3", make<zone_is_other_end_of_row>(), subject_on("C3"), {}),
        exactly("adjacent to a subject on c3", make<zone_is_adjacent_to_target>(), subject_on("C3"),
                {"B3", "C2", "C4", "D3"}),
        exactly("adjacent to a subject in reserves", make<zone_is_adjacent_to_target>(),
                subject_on("ZONE_SILVER_RESERVES"), {}),
        exactly("local to a reference on d4", make<zone_is_local_to_reference>(), reference_on("D4"), {"D4"}),
        exactly("local to a reference in reserves", make<zone_is_local_to_reference>(),
                reference_on("ZONE_SILVER_RESERVES"), {"Silver Reserves"}),
        exactly("local or adjacent to a reference on a1", make<zone_is_local_or_adjacent_to_reference>(),
                reference_on("A1"), {"A1", "A2", "B1"}),
        exactly("local or adjacent to a reference in reserves", make<zone_is_local_or_adjacent_to_reference>(),
                reference_on("ZONE_SILVER_RESERVES"), {"Silver Reserves"}),
        exactly("same column as a reference on b4", make<zone_is_in_same_column_as_reference>(),
                reference_on("B4"), {"B1", "B2", "B3", "B4", "B5"}),
        exactly("same column as a reference in a graveyard", make<zone_is_in_same_column_as_reference>(),
                reference_on("ZONE_GOLD_GRAVEYARD"), {"Gold Graveyard"}),
        among("closer from a1 to e5", make<zone_is_closer>(), both(subject_on("A1"), reference_on("E5")),
              {"B1", "A2", "D5", "E5"}, {"A1", "Silver Reserves"}),
        exactly("closer from reserves", make<zone_is_closer>(),
                both(subject_on("ZONE_SILVER_RESERVES"), reference_on("E5")), {}),
        exactly("closer to a reference in reserves", make<zone_is_closer>(),
                both(subject_on("A1"), reference_on("ZONE_GOLD_RESERVES")), {}),
        exactly("further away, both on c3", make<zone_is_further_away>(),
                both(subject_on("C3"), reference_on("C3")), all_but({"C3"}, all_cells())),
        among("further away from e5", make<zone_is_further_away>(), both(subject_on("D4"), reference_on("E5")),
              {"C4", "A1"}, {"D4", "E4", "D5", "E5", "Silver Reserves"}),
        exactly("0 cells away", make<zone_is_x_cells_away>(0), reference_on("B2"), {"B2"}),
        exactly("1 cell away", make<zone_is_x_cells_away>(1), reference_on("B2"), {"A2", "B1", "B3", "C2"}),
        // An off-board reference stands at row and column -1.
        exactly("2 cells away from reserves", make<zone_is_x_cells_away>(2), reference_on("ZONE_GOLD_RESERVES"),
                {"A1"}),
        among("closer to c3 from a1", make<zone_is_closer_to_specific_cell>(ZONE_C3), subject_on("A1"),
              {"B1", "A2", "C3"}, {"A1", "Silver Reserves"}),
        exactly("closer to c3 from reserves", make<zone_is_closer_to_specific_cell>(ZONE_C3),
                subject_on("ZONE_SILVER_RESERVES"), {}),
        exactly("closer to an off-board zone", make<zone_is_closer_to_specific_cell>(ZONE_SILVER_OUT_OF_PLAY),
                subject_on("A1"), {}),
        exactly("closer to id 31", make<zone_is_closer_to_specific_cell>(31), subject_on("A1"), {}),
        exactly("closer to id -1", make<zone_is_closer_to_specific_cell>(-1), subject_on("A1"), {}),
        among("closer to a piece on c1", make<zone_is_closer_to_match_piece>(condition_list()), only_seer_and_brute,
              {"B1", "C1"}, {"A1", "A2", "Silver Reserves"}),
        exactly("closer to a matching piece, none matches",
                make<zone_is_closer_to_match_piece>(condition_list{&location}), only_seer_and_brute, {}),
        exactly("closer to a matching piece, the subject alone on the board",
                make<zone_is_closer_to_match_piece>(condition_list()),
                both(only_seer_and_brute,
                     [](condition_board& b, zone_args&) { b.move(b.brute, "ZONE_GOLD_RESERVES"); }),
                {}),
        // The nested filter is asked with the test's own pieces: the matched
        // cell is the reference piece's.
        among("closer to the reference's cell from the subject's",
              make<zone_is_closer_to_match_cell>(condition_list{&local}, false),
              both(subject_on("A1"), reference_on("E5")), {"B1", "A2", "E5"}, {"A1", "Silver Reserves"}),
        exactly("closer to the reference's cell from the reference's",
                make<zone_is_closer_to_match_cell>(condition_list{&local}, true),
                both(subject_on("A1"), reference_on("E5")), {}),
        exactly("closer to a matching cell, none matches",
                make<zone_is_closer_to_match_cell>(condition_list{&reserves_of_subject}, false),
                both(subject_on("A1"), reference_on("E5")), {}),
    };
    // Taken by copy, so the wrapped setup does not change the shared case list.
    for (zone_case c : cases) {
        // The player handed on is the subject's opponent.
        auto setup = c.setup;
        // Wraps the case's own setup so the player override always runs last, after the subject is
        // placed.
        c.setup = [setup](condition_board& b, zone_args& a) {
            setup(b, a);
            // Read from the subject after setup, so a case that gives Seer to Gold gets Silver as
            // the player.
            a.pl = a.subject->controller->opponent;
        };
        // Checked one at a time, so each case still gets the opponent rule on a fresh board.
        check({c});
    }
}

// Asks about a cell id outside the 31 zones.
TEST(ZoneConditions, ClosenessToAMissingCellLeavesTheZoneMapAlone) {
    condition_board b;
    // Id 99 is no zone, so there is no target to be closer to.
    zone_is_closer_to_specific_cell nowhere(99);
    b.move(b.seer, "A1");
    EXPECT_TRUE(b.passing_zones(nowhere, &b.seer_ability, b.seer, b.seer, &b.silver).empty());
    // The lookup for id 99 must not add an entry to the zone map; its size stays ZONE_COUNT.
    EXPECT_EQ(static_cast<std::size_t>(ZONE_COUNT), b.game.zones_by_id.size());
}

// Scoring cells: C3 scores for Silver, D4 for Gold; C3 is worth 2 to Silver
// and D4 1 to either side, every other zone 0.
void scoring_cells(condition_board& b, zone_args&) {
    // Replaces the board's scoring cells with a known layout, so the scoring cases do not depend
    // on its defaults.
    zone* c3 = b.at("C3");
    zone* d4 = b.at("D4");
    clear_scoring_cells(b.game);
    // Zeroes both sides' conquest values on every cell first, so only C3 and D4 carry a value.
    for (zone* cell : b.game.cells) cell->conquest_value[0] = cell->conquest_value[1] = 0;
    // Index 0 is Silver and 1 is Gold here, matching the Silver and Gold scoring cases.
    set_rules_scoring_cell(b.game, c3, 0);
    set_rules_scoring_cell(b.game, d4, 1);
    // C3 is worth 2 to Silver and 0 to Gold. So zone_is_scoring_cell(0) still accepts C3, through
    // Gold's 0, while D4 at 1 for both is the only zone left out.
    c3->conquest_value[0] = 2;
    d4->conquest_value[0] = d4->conquest_value[1] = 1;
}

TEST(ZoneConditions, IdentityOwnershipAndOccupancy) {
    piece_is_enemy enemy;
    piece_is_ability_owner owner;
    // Built with no owner; the one case that uses it sets Seer as owner.
    test_static_ability static_one(nullptr);
    // The unique_ptr keeps the attack alive for the whole test. The lambdas hold only the raw
    // pointer strike.
    std::unique_ptr<action_regular_attack> attack(new action_regular_attack());
    action_regular_attack* strike = attack.get();
    const condition_list none;
    const condition_list enemies{&enemy};
    const condition_list the_owner{&owner};
    // C3 holds four pieces and C5 at least two, as the piece-count cases expect. Every off-board
    // zone holds some piece.
    const names occupied = {"Silver Reserves", "Gold Reserves", "Silver Out of Play", "Gold Out of Play",
                            "Silver Graveyard", "Gold Graveyard", "C3", "C4", "C5", "D4", "E3"};
    // Gold's Bastion in C3 is a location, not an enemy creature.
    const names with_an_enemy = {"Gold Reserves", "Gold Out of Play", "Gold Graveyard", "C5", "D4", "E3"};
    // Changes only the controller; the owner stays Silver.
    auto gold_controls_seer = [](condition_board& b, zone_args&) { b.seer->controller = &b.gold; };
    auto no_ability = [](condition_board&, zone_args& a) { a.source = nullptr; };
    auto no_subject = [](condition_board&, zone_args& a) { a.subject = nullptr; };
    auto no_player = [](condition_board&, zone_args& a) { a.pl = nullptr; };
    // Assumes the default Silver player is set; it switches to Gold.
    auto gold_player = [](condition_board&, zone_args& a) { a.pl = a.pl->opponent; };
    // Sentry is Gold's, controlled by Silver.
    auto sentry_changed_sides = [](condition_board& b, zone_args& a) {
        b.sentry->controller = &b.silver;
        a.subject = b.sentry;
    };
    // Each case runs on its own fresh board from check.
    const std::vector<zone_case> cases = {
        exactly("any zone", make<zone_any>(), as_placed, all_zones()),
        exactly("in the oskelscape", make<zone_is_in_oskelscape>(), as_placed, all_cells()),
        // A5 and E1 by the rules; the board adds C1 and C5.
        exactly("not a portal", make<zone_is_non_portal>(), as_placed, all_but({"A5", "C1", "C5", "E1"})),
        exactly("Silver's scoring cells", make<zone_is_scoring_cell>(-1), scoring_cells, {"C3"}),
        exactly("Gold's scoring cells", make<zone_is_scoring_cell>(-1), both(scoring_cells, gold_player), {"D4"}),
        // A claim adds a cell to the masks for conquest only.
        exactly("a cell only the masks claim does not count", make<zone_is_scoring_cell>(-1),
                both(scoring_cells, [](condition_board& b, zone_args&) {
                    // Silver's mask gains E5, but the scoring-cell case still accepts only C3, so
                    // the condition is not reading this mask.
                    b.game.scoring_cell_masks[0] |= b.at("E5")->mask;
                }),
                {"C3"}),
        exactly("scoring cells of no player", make<zone_is_scoring_cell>(-1), both(scoring_cells, no_player), {}),
        exactly("conquest value 0 for either side", make<zone_is_scoring_cell>(0), scoring_cells, all_but({"D4"})),
        exactly("conquest value 2", make<zone_is_scoring_cell>(2), both(scoring_cells, gold_player), {"C3"}),
        exactly("not Silver's scoring cells", make<zone_is_not_scoring_cell>(), scoring_cells, all_but({"C3"})),
        exactly("not a scoring cell of no player", make<zone_is_not_scoring_cell>(), both(scoring_cells, no_player),
                {}),
        exactly("combat cell without a strike", make<zone_is_current_combat_cell>(), as_placed, {}),
        exactly("combat cell of a strike on d4", make<zone_is_current_combat_cell>(),
                [strike](condition_board& b, zone_args&) { b.game.start_strike(b.at("D4"), strike); }, {"D4"}),
        exactly("combat cell of an attack outside a strike", make<zone_is_current_combat_cell>(),
                [strike](condition_board& b, zone_args&) { strike->target_cell = b.at("D4"); }, {}),
        exactly("the ability's piece's zone", make<zone_is_ability_piece_current_zone>(), as_placed, {"C3"}),
        exactly("the ability's piece's zone in reserves", make<zone_is_ability_piece_current_zone>(),
                subject_on("ZONE_SILVER_RESERVES"), {"Silver Reserves"}),
        exactly("not the ability's piece's zone", make<zone_is_not_ability_piece_current_zone>(), as_placed,
                all_but({"C3"})),
        exactly("not the ability's piece's zone in reserves", make<zone_is_not_ability_piece_current_zone>(),
                subject_on("ZONE_SILVER_RESERVES"), all_but({"Silver Reserves"})),
        exactly("where never activated", make<zone_is_where_ability_activated>(), as_placed, {}),
        exactly("where activated, the piece moved on", make<zone_is_where_ability_activated>(),
                [](condition_board& b, zone_args&) {
                    // The recorded zone is C3 while the piece ends on D4; only C3 passes, so the
                    // recorded zone is what counts.
                    b.seer_ability.activation_zone = b.at("C3");
                    b.move(b.seer, "D4");
                },
                {"C3"}),
        exactly("where a static ability was activated", make<zone_is_where_ability_activated>(),
                [&static_one](condition_board& b, zone_args& a) {
                    // A static ability with an owner but no activation zone; the case expects no
                    // zone to pass.
                    static_one.owner = b.seer;
                    a.source = &static_one;
                },
                {}),
        exactly("Silver's spawn row", make<zone_is_in_spawn_row_of_ability_owners_controller>(), as_placed,
                {"B5", "C5", "D5", "E5"}),
        exactly("Gold's spawn row once Gold controls the piece",
                make<zone_is_in_spawn_row_of_ability_owners_controller>(), gold_controls_seer,
                {"A1", "B1", "C1", "D1"}),
        exactly("the controller's reserves", make<zone_is_controllers_reserves>(), as_placed, {"Silver Reserves"}),
        exactly("the new controller's reserves", make<zone_is_controllers_reserves>(), gold_controls_seer,
                {"Gold Reserves"}),
        exactly("the owner's reserves", make<zone_is_targets_reserves>(), sentry_changed_sides, {"Gold Reserves"}),
        exactly("the owner's graveyard", make<zone_is_targets_graveyard>(), sentry_changed_sides,
                {"Gold Graveyard"}),
        exactly("the owner's out-of-play zone", make<zone_is_targets_oop>(), sentry_changed_sides,
                {"Gold Out of Play"}),
        exactly("the owner's graveyard or reserves", make<zone_is_targets_graveyard_or_reserves>(),
                sentry_changed_sides, {"Gold Reserves", "Gold Graveyard"}),
        exactly("controller's reserves without an ability", make<zone_is_controllers_reserves>(), no_ability, {}),
        exactly("piece's zone without an ability", make<zone_is_ability_piece_current_zone>(), no_ability, {}),
        exactly("not the piece's zone without an ability", make<zone_is_not_ability_piece_current_zone>(),
                no_ability, {}),
        exactly("where activated without an ability", make<zone_is_where_ability_activated>(),
                both([](condition_board& b, zone_args&) { b.seer_ability.activation_zone = b.at("C3"); },
                     no_ability),
                {}),
        exactly("spawn row without an ability", make<zone_is_in_spawn_row_of_ability_owners_controller>(),
                no_ability, {}),
        exactly("the owner's reserves without a subject", make<zone_is_targets_reserves>(), no_subject, {}),
        exactly("the owner's graveyard without a subject", make<zone_is_targets_graveyard>(), no_subject, {}),
        exactly("the owner's out-of-play zone without a subject", make<zone_is_targets_oop>(), no_subject, {}),
        exactly("the owner's graveyard or reserves without a subject", make<zone_is_targets_graveyard_or_reserves>(),
                no_subject, {}),
        exactly("occupied", make<zone_is_occupied_by>(none), as_placed, occupied),
        exactly("not occupied", make<zone_is_not_occupied_by>(none), as_placed, all_but(occupied)),
        exactly("occupied by an enemy", make<zone_is_occupied_by>(enemies), as_placed, with_an_enemy),
        exactly("not occupied by an enemy", make<zone_is_not_occupied_by>(enemies), as_placed, all_but(with_an_enemy)),
        exactly("occupied by the ability's owner", make<zone_is_occupied_by>(the_owner), as_placed, {"C3"}),
        // The filter gets the ability as it came.
        exactly("occupied by the owner of no ability", make<zone_is_occupied_by>(the_owner), no_ability, {}),
        exactly("at least 0 pieces", make<zone_has_match_pieces>(0, false, none), as_placed, all_zones()),
        exactly("exactly 0 pieces", make<zone_has_match_pieces>(0, true, none), as_placed, all_but(occupied)),
        exactly("exactly 0 enemies", make<zone_has_match_pieces>(0, true, enemies), as_placed,
                all_but(with_an_enemy)),
        exactly("exactly 4 pieces", make<zone_has_match_pieces>(4, true, none), as_placed, {"C3"}),
        exactly("at least 2 pieces", make<zone_has_match_pieces>(2, false, none), as_placed, {"C3", "C5"}),
        exactly("exactly 1 enemy", make<zone_has_match_pieces>(1, true, enemies), as_placed, with_an_enemy),
    };
    // All cases share one call; each runs on a fresh board and under its own trace name.
    check(cases);
}

}  // namespace
