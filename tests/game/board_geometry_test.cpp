/*
 * Checks the board layout a game_state builds. It is a 5 by 5 grid of cells named ZONE_ plus a
 * letter from A to E and a number from 1 to 5, along with off-board zones such as reserves and
 * graveyards. The direction helpers take a piece and read its zone and the side of its controller.
 * The distance and comparison helpers take zones. Rings, neighbour lists, lines and row ends are
 * fields stored on each cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

namespace {

class BoardGeometry : public ::testing::Test {
protected:
    // Only is_silver is set on the players; one piece is then moved and handed from side to side
    // by assigning its zone and controller.
    BoardGeometry() : game(true), silver("Silver"), gold("Gold"), p("Scout") {
        silver.is_silver = true;
        gold.is_silver = false;
    }

    zone* cell(const std::string& name) { return game.get_zone_by_name("ZONE_" + name); }

    // The name of a zone, or "-" for none.
    static std::string name_of(const zone* z) { return z ? z->name : "-"; }

    game_state game;
    player silver;
    player gold;
    piece p;
};

TEST_F(BoardGeometry, DirectionsAsSeenByEachSide) {
    struct direction_case {
        const char* cell;
        bool silver;
        const char* forward;
        const char* backward;
        const char* right;
        const char* left;
    };
    // Silver's forward points towards number 1 and its right towards letter A; gold's are the
    // reverse. For the same cell the two sides therefore swap forward with backward and right with
    // left.
    const direction_case cases[] = {
        {"B2", true, "B1", "B3", "A2", "C2"},
        {"B2", false, "B3", "B1", "C2", "A2"},
        {"C1", true, "-", "C2", "B1", "D1"},   // Silver on number 1: nothing forward
        {"C5", false, "-", "C4", "D5", "B5"},  // Gold on number 5: nothing forward
        {"C5", true, "C4", "-", "B5", "D5"},   // Silver's own back row
        {"C1", false, "C2", "-", "D1", "B1"},  // Gold's own back row
        {"A3", true, "A2", "A4", "-", "B3"},
        {"E3", false, "E4", "E2", "-", "D3"},
    };
    // The one piece is reused for every case by reassigning its zone and controller.
    for (const direction_case& c : cases) {
        p.zone = cell(c.cell);
        p.controller = c.silver ? &silver : &gold;
        SCOPED_TRACE(std::string(c.cell) + (c.silver ? " silver" : " gold"));
        EXPECT_EQ(c.forward, name_of(forward_zone(&p)));
        EXPECT_EQ(c.backward, name_of(backward_zone(&p)));
        EXPECT_EQ(c.right, name_of(right_zone(&p)));
        EXPECT_EQ(c.left, name_of(left_zone(&p)));
    }
}

TEST_F(BoardGeometry, OffBoardPiecesHaveNoNeighbours) {
    // Three different off-board zones under both controllers; none of them has a neighbour in any
    // direction.
    for (zone* z : {game.silver_reserves, game.gold_graveyard, game.silver_out_of_play}) {
        for (player* controller : {&silver, &gold}) {
            p.zone = z;
            p.controller = controller;
            EXPECT_EQ(nullptr, forward_zone(&p));
            EXPECT_EQ(nullptr, backward_zone(&p));
            EXPECT_EQ(nullptr, right_zone(&p));
            EXPECT_EQ(nullptr, left_zone(&p));
        }
    }
}

TEST_F(BoardGeometry, Distances) {
    // Distance adds the letter and number differences: A1 to E5 is 4 + 4 = 8, and B2 to C4 is 1 +
    // 2 = 3.
    EXPECT_EQ(8, zone_distance(cell("A1"), cell("E5")));
    EXPECT_EQ(0, zone_distance(cell("C3"), cell("C3")));
    EXPECT_EQ(3, zone_distance(cell("B2"), cell("C4")));
    // Off-board zones enter with row and column -1.
    EXPECT_EQ(2, zone_distance(game.silver_reserves, cell("A1")));
    // Two off-board zones share the position -1, -1, so their distance is 0.
    EXPECT_EQ(0, zone_distance(game.gold_reserves, game.silver_out_of_play));
}

TEST_F(BoardGeometry, CloserAndFurther) {
    struct case_ {
        const char* from;
        const char* to;
        const char* ref;
        bool closer;
        bool further;
    };
    // closer means the to cell is nearer the reference than the from cell, and further the
    // reverse. A1 is 8 from E5 and B1 is 7, so that move is closer. A2 and B1 are both 7 away, so
    // neither answer holds.
    const case_ cases[] = {
        {"A1", "B1", "E5", true, false},
        {"B1", "A1", "E5", false, true},
        {"A2", "B1", "E5", false, false},  // equal distances
        {"C3", "C3", "C3", false, false},
    };
    for (const case_& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "->" + c.to + " ref " + c.ref);
        EXPECT_EQ(c.closer, zone_closer_than(cell(c.from), cell(c.to), cell(c.ref)));
        EXPECT_EQ(c.further, zone_further_than(cell(c.from), cell(c.to), cell(c.ref)));
    }
    // Any off-board zone makes both answers false.
    EXPECT_FALSE(zone_closer_than(game.silver_reserves, cell("A1"), cell("A2")));
    EXPECT_FALSE(zone_further_than(cell("A2"), game.gold_graveyard, cell("A1")));
    EXPECT_FALSE(zone_closer_than(cell("E5"), cell("A1"), game.silver_out_of_play));
}

TEST_F(BoardGeometry, Rings) {
    struct ring_case {
        const char* cell;
        const char* next;
        const char* prev;
    };
    // The outer ring runs from A1 up to A5, across to E5, down to E1 and back along row 1. The
    // inner ring around C3 runs the same way, and C3 itself is on no ring.
    const ring_case cases[] = {
        {"A5", "B5", "A4"}, {"E1", "D1", "E2"}, {"D2", "C2", "D3"}, {"C3", "-", "-"},
        {"A1", "A2", "B1"}, {"B1", "A1", "C1"}, {"C2", "B2", "D2"}, {"B2", "B3", "C2"},
        {"E5", "E4", "D5"},
    };
    for (const ring_case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(c.next, name_of(cell(c.cell)->ring_next));
        EXPECT_EQ(c.prev, name_of(cell(c.cell)->ring_prev));
    }
    // Following ring_next around each ring visits all its cells and comes
    // back; ring_prev undoes each step.
    for (const char* start : {"B2", "A1"}) {
        zone* z = cell(start);
        // steps caps the walk at 30, so a broken ring fails the count instead of looping for ever.
        int steps = 0;
        do {
            EXPECT_EQ(z, z->ring_next->ring_prev);
            z = z->ring_next;
            ++steps;
        } while (z != cell(start) && steps < 30);
        // The inner ring around C3 has 8 cells and the outer ring has 16.
        EXPECT_EQ(std::string(start) == "B2" ? 8 : 16, steps);
    }
}

TEST_F(BoardGeometry, AdjacencyInOfferOrder) {
    struct adjacency_case {
        const char* cell;
        const char* neighbours;
    };
    // Neighbour order is fixed for each cell and compared exactly; corners such as A1 and E5 have
    // two neighbours, edge cells three, and inner cells four.
    const adjacency_case cases[] = {
        {"A1", "B1 A2"},       {"A2", "B2 A3 A1"},    {"B1", "B2 C1 A1"},
        {"B2", "C2 B3 B1 A2"}, {"C3", "C2 C4 B3 D3"}, {"D2", "C2 D3 E2 D1"},
        {"C4", "C3 B4 D4 C5"}, {"E5", "D5 E4"},       {"D5", "D4 C5 E5"},
    };
    for (const adjacency_case& c : cases) {
        std::string names;
        for (zone* z : cell(c.cell)->adjacent) names += (names.empty() ? "" : " ") + z->name;
        EXPECT_EQ(c.neighbours, names) << c.cell;
    }
    // Every neighbour is one step away and the relation is symmetric.
    for (zone* z : game.cells) {
        EXPECT_GE(z->adjacent.size(), 2u);
        for (zone* n : z->adjacent) {
            EXPECT_EQ(1, zone_distance(z, n));
            int back = 0;
            for (zone* m : n->adjacent) back += m == z;
            EXPECT_EQ(1, back) << z->name << " " << n->name;
        }
    }
}

TEST_F(BoardGeometry, LinesAndRowEnds) {
    auto names = [](const std::vector<zone*>& zones) {
        std::string text;
        for (zone* z : zones) text += z->name;
        return text;
    };
    // Line lists leave out the cell itself and run in letter or number order.
    EXPECT_EQ("B1B2B4B5", names(cell("B3")->same_letter));
    EXPECT_EQ("A3C3D3E3", names(cell("B3")->same_number));
    // Only cells on letters A and E have an other end of their row: the cell with the same number
    // on the opposite edge letter. A middle cell such as C3 has none.
    EXPECT_EQ(cell("E1"), cell("A1")->other_end_of_row);
    EXPECT_EQ(cell("A1"), cell("E1")->other_end_of_row);
    EXPECT_EQ(cell("A4"), cell("E4")->other_end_of_row);
    EXPECT_TRUE(cell("A3")->edge_letter);
    EXPECT_TRUE(cell("E2")->edge_letter);
    EXPECT_FALSE(cell("C3")->edge_letter);
    EXPECT_EQ(nullptr, cell("C3")->other_end_of_row);
    EXPECT_FALSE(game.silver_reserves->edge_letter);
    EXPECT_TRUE(game.silver_reserves->adjacent.empty());
    EXPECT_TRUE(game.silver_reserves->same_letter.empty());
}

}  // namespace
