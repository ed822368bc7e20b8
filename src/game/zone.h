#pragma once

#include <string>
#include <vector>

class piece;

// Ids of the 31 zones. The six off-board zones come first; a cell's id is
// 6 + 5 * column + row, so a zone is on the board exactly when its id is
// greater than ZONE_GOLD_GRAVEYARD. Ids stop at 30, so a set of zones fits
// in one 32-bit mask (bit id).
enum zone_id {
    ZONE_SILVER_RESERVES = 0,
    ZONE_GOLD_RESERVES = 1,
    ZONE_SILVER_OUT_OF_PLAY = 2,
    ZONE_GOLD_OUT_OF_PLAY = 3,
    ZONE_SILVER_GRAVEYARD = 4,
    ZONE_GOLD_GRAVEYARD = 5,
    ZONE_A1 = 6, ZONE_A2, ZONE_A3, ZONE_A4, ZONE_A5,
    ZONE_B1, ZONE_B2, ZONE_B3, ZONE_B4, ZONE_B5,
    ZONE_C1, ZONE_C2, ZONE_C3, ZONE_C4, ZONE_C5,
    ZONE_D1, ZONE_D2, ZONE_D3, ZONE_D4, ZONE_D5,
    ZONE_E1, ZONE_E2, ZONE_E3, ZONE_E4, ZONE_E5,
    ZONE_COUNT
};

// One place a piece can be: a cell of the board or one of a player's three
// zones beside it. Every relation between cells is computed once by
// create_zones and stored here, so that play-time queries are plain reads.
// Per-side arrays hold Silver's entry at index 0 and Gold's at index 1.
class zone {
public:
    zone(int id, int mask, const std::string& name, int row, int column);

    int id;
    int mask;
    std::string name;
    // The pieces now in the zone, in entry order; changed only through the
    // journal. The zone does not own them.
    std::vector<piece*> pieces;
    // Orthogonal neighbours in the fixed order in which choices built from
    // them are offered.
    std::vector<zone*> adjacent;
    std::vector<zone*> same_letter;
    std::vector<zone*> same_number;
    bool portal[2];
    bool scoring_cell[2];
    int conquest_value[2];
    int row;
    int column;
    bool edge_letter;
    zone* other_end_of_row;
    zone* forward[2];
    zone* backward[2];
    zone* right[2];
    zone* left[2];
    zone* ring_next;
    zone* ring_prev;
};

// True for one of the 25 cells of the board, false for an off-board zone or
// no zone at all.
inline bool is_board_cell(const zone* z) { return z != nullptr && z->id > ZONE_GOLD_GRAVEYARD; }
