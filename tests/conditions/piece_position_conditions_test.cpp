#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_at_end_of_row.h"
#include "conditions/piece_in_same_column.h"
#include "conditions/piece_in_same_row.h"
#include "conditions/piece_is_adjacent.h"
#include "conditions/piece_is_local.h"
#include "conditions/piece_is_local_or_adjacent.h"
#include "conditions/piece_is_non_local.h"
#include "conditions/piece_is_x_cells_away.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/condition_board.h"

namespace {

typedef std::vector<std::string> names;

const names in_c3 = {"Seer", "Squire", "Beacon", "Bastion"};
const names off_board_pieces = {"Recruit", "Fallen", "Exile", "Lurker", "Ghoul", "Banished"};

names joined(names a, const names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Seer, the ability's piece, stands in C3: Scout in C4, Raider and Sentry in
// C5, Brute in D4, Stalker in E3, six pieces off the board.
TEST(PiecePositionConditions, WhereEachPieceStandsFromTheAbilityPieceInC3) {
    struct position_case {
        const char* name;
        std::shared_ptr<condition> made;
        names expected;
    };
    const position_case cases[] = {
        {"local", std::make_shared<piece_is_local>(), in_c3},
        {"non local", std::make_shared<piece_is_non_local>(), {"Scout", "Raider", "Sentry", "Brute", "Stalker"}},
        {"adjacent", std::make_shared<piece_is_adjacent>(), {"Scout"}},
        {"local or adjacent", std::make_shared<piece_is_local_or_adjacent>(),
         {"Seer", "Squire", "Beacon", "Scout", "Bastion"}},
        {"same column", std::make_shared<piece_in_same_column>(),
         {"Seer", "Squire", "Beacon", "Scout", "Raider", "Bastion", "Sentry"}},
        {"same row", std::make_shared<piece_in_same_row>(), joined(in_c3, {"Stalker"})},
        {"end of row", std::make_shared<piece_at_end_of_row>(), {"Stalker"}},
        {"0 away", std::make_shared<piece_is_x_cells_away>(0), in_c3},
        {"1 away", std::make_shared<piece_is_x_cells_away>(1), {"Scout"}},
        {"2 away", std::make_shared<piece_is_x_cells_away>(2), {"Raider", "Sentry", "Brute", "Stalker"}},
        // Off-board zones sit at row and column -1.
        {"6 away", std::make_shared<piece_is_x_cells_away>(6), off_board_pieces},
        {"-1 away", std::make_shared<piece_is_x_cells_away>(-1), {}},
    };
    for (const position_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        EXPECT_EQ(c.expected, b.passing(*c.made, &b.seer_ability));
    }
}

// From a graveyard: the same graveyard is local and in the same row and
// column, every cell is non-local, nothing is adjacent, every off-board
// zone is 0 away.
TEST(PiecePositionConditions, FromTheAbilityPieceInAGraveyard) {
    condition_board b;
    b.move(b.seer, "ZONE_SILVER_GRAVEYARD");
    const names in_cells = {"Squire", "Beacon", "Scout", "Raider", "Bastion", "Sentry", "Brute", "Stalker"};
    piece_is_local local;
    piece_is_non_local non_local;
    piece_is_adjacent adjacent;
    piece_in_same_column column;
    piece_in_same_row row;
    piece_is_x_cells_away none_away(0);
    EXPECT_EQ(names({"Seer", "Fallen"}), b.passing(local, &b.seer_ability));
    EXPECT_EQ(in_cells, b.passing(non_local, &b.seer_ability));
    EXPECT_EQ(names(), b.passing(adjacent, &b.seer_ability));
    EXPECT_EQ(names({"Seer", "Fallen"}), b.passing(column, &b.seer_ability));
    EXPECT_EQ(names({"Seer", "Fallen"}), b.passing(row, &b.seer_ability));
    EXPECT_EQ(names({"Seer", "Recruit", "Fallen", "Exile", "Lurker", "Ghoul", "Banished"}),
              b.passing(none_away, &b.seer_ability));
}

// Each zone of the game holds one piece in turn: only the ten cells of
// letters A and E are at the end of a row, for either side and any ability.
TEST(PiecePositionConditions, EndOfRowHoldsOnLettersAAndEOnly) {
    condition_board b;
    piece_at_end_of_row end_of_row;
    for (zone* z : b.game.all_zones) {
        SCOPED_TRACE(z->name);
        b.move(b.brute, z);
        const bool edge = (z->id >= ZONE_A1 && z->id <= ZONE_A5) || (z->id >= ZONE_E1 && z->id <= ZONE_E5);
        EXPECT_EQ(edge, end_of_row.test_piece(&b.game, &b.seer_ability, b.brute));
        EXPECT_EQ(edge, end_of_row.test_piece(&b.game, nullptr, b.brute));
    }
    EXPECT_EQ(31u, b.game.all_zones.size());
}

}  // namespace
