/*
 * Creates the six off-board zones and the 25 board cells of a game state, then links each cell to
 * the others. Every link is looked up through game->zones_by_id, so all zones are created and
 * filed there before the second pass over the cells reads them. That pass sets neighbours from a
 * fixed table, the same-letter and same-number lines, per-side directions, the row ends, portal
 * flags, rule values and scoring masks. The two rings around C3 are linked next, and the
 * name-to-id map is filled last.
 */
#include "game/zone_creation.h"

#include <cstdio>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/zone.h"

namespace {

// Orthogonal neighbours of each cell, A1 to E5 in id order. The order is
// the order in which choices built from a cell's neighbours are offered.
const char* const adjacency_table[25][4] = {
    {"B1", "A2"},             {"B2", "A3", "A1"},       {"B3", "A2", "A4"},
    {"B4", "A3", "A5"},       {"B5", "A4"},
    {"B2", "C1", "A1"},       {"C2", "B3", "B1", "A2"}, {"C3", "B2", "B4", "A3"},
    {"C4", "B3", "B5", "A4"}, {"B4", "C5", "A5"},
    {"C2", "B1", "D1"},       {"C3", "B2", "D2", "C1"}, {"C2", "C4", "B3", "D3"},
    {"C3", "B4", "D4", "C5"}, {"C4", "B5", "D5"},
    {"D2", "C1", "E1"},       {"C2", "D3", "E2", "D1"}, {"C3", "D2", "D4", "E3"},
    {"C4", "D3", "D5", "E4"}, {"D4", "C5", "E5"},
    {"D1", "E2"},             {"D2", "E1", "E3"},       {"D3", "E2", "E4"},
    {"D4", "E3", "E5"},       {"D5", "E4"},
};

// The two rings around C3, clockwise as the board is seen with number 1 at
// the bottom and letter A on the left.
const char* const inner_ring[] = {"B2", "B3", "B4", "C4", "D4", "D3", "D2", "C2"};
const char* const outer_ring[] = {"A1", "A2", "A3", "A4", "A5", "B5", "C5", "D5",
                                  "E5", "E4", "E3", "E2", "E1", "D1", "C1", "B1"};

// Ids run column by column from ZONE_A1, so A1 to A5 are consecutive and B1 is ZONE_A1+5; for
// example C2 (column 2, row 1) is ZONE_A1+11.
int cell_id(int column, int row) { return ZONE_A1 + 5 * column + row; }

// Reads only the letter and the digit, so "C3" gives column 2, row 2, which is ZONE_A1+12; the
// name is not range-checked.
int cell_id_of_name(const char* name) {
    return cell_id(name[0] - 'A', name[1] - '1');
}

// Returns null off the board, so a direction link, line entry or row end that would leave the 5x5
// grid is null.
zone* cell_at(game_state* game, int column, int row) {
    if (column < 0 || column > 4 || row < 0 || row > 4) return nullptr;
    return game->zones_by_id[cell_id(column, row)];
}

// Links each ring entry to the next and previous entries, wrapping around; adding N before the
// modulo keeps i-1 from underflowing at i=0, so in the 8-cell inner ring B2's previous cell is
// ring[7], C2.
template <size_t N>
void link_ring(game_state* game, const char* const (&ring)[N]) {
    for (size_t i = 0; i < N; ++i) {
        zone* z = game->zones_by_id[cell_id_of_name(ring[i])];
        z->ring_next = game->zones_by_id[cell_id_of_name(ring[(i + 1) % N])];
        z->ring_prev = game->zones_by_id[cell_id_of_name(ring[(i + N - 1) % N])];
    }
}

}  // namespace

// Empties the zone containers first, so the registries end up holding only the zones built by this
// call.
std::vector<zone*> create_zones(game_state* game) {
    game->zones_by_id.clear();
    game->zone_ids_by_name.clear();
    game->all_zones.clear();
    game->cells.clear();
    game->cells_by_eval_score[0].clear();
    game->cells_by_eval_score[1].clear();

    struct off_board { zone** member; int id; const char* name; const char* enum_name; };
    const off_board off_board_zones[] = {
        {&game->silver_reserves, ZONE_SILVER_RESERVES, "Silver Reserves", "ZONE_SILVER_RESERVES"},
        {&game->gold_reserves, ZONE_GOLD_RESERVES, "Gold Reserves", "ZONE_GOLD_RESERVES"},
        {&game->silver_graveyard, ZONE_SILVER_GRAVEYARD, "Silver Graveyard", "ZONE_SILVER_GRAVEYARD"},
        {&game->gold_graveyard, ZONE_GOLD_GRAVEYARD, "Gold Graveyard", "ZONE_GOLD_GRAVEYARD"},
        {&game->silver_out_of_play, ZONE_SILVER_OUT_OF_PLAY, "Silver Out of Play", "ZONE_SILVER_OUT_OF_PLAY"},
        {&game->gold_out_of_play, ZONE_GOLD_OUT_OF_PLAY, "Gold Out of Play", "ZONE_GOLD_OUT_OF_PLAY"},
    };
    // Off-board zones get row and column -1 and come first in all_zones, ahead of the cells; each
    // mask is the single bit 1 << id.
    for (const off_board& o : off_board_zones) {
        *o.member = new zone(o.id, 1 << o.id, o.name, -1, -1);
        game->all_zones.push_back(*o.member);
        game->zones_by_id[o.id] = *o.member;
    }

    // Cells number by number, letter by letter within a number.
    for (int row = 0; row < 5; ++row) {
        // Row outer and column inner puts game->cells in the order A1, B1 ... E1, A2, which
        // differs from id order.
        for (int column = 0; column < 5; ++column) {
            int id = cell_id(column, row);
            // For example column 3, row 1 builds "D2".
            char name[3] = {static_cast<char>('A' + column), static_cast<char>('1' + row), 0};
            zone* z = new zone(id, 1 << id, name, row, column);
            game->cells.push_back(z);
            game->zones_by_id[id] = z;
        }
    }
    // Appends the cells in id order (A1, A2 ... A5, B1) rather than in the order of game->cells.
    for (int id = ZONE_A1; id <= ZONE_E5; ++id) game->all_zones.push_back(game->zones_by_id[id]);

    // Runs only after every cell exists, because the neighbour, line and direction lookups read
    // zones_by_id.
    for (zone* z : game->cells) {
        const int c = z->column;
        const int r = z->row;

        // Clears both flags first, then sets the flag of a cell whose name matches a portal string
        // from the rules config.
        z->portal[0] = z->portal[1] = false;
        if (z->name == silver_portal_string) {
            z->portal[0] = true;
        } else if (z->name == gold_portal_string) {
            z->portal[1] = true;
        }

        // cell_rules is indexed by the id offset from ZONE_A1, so it follows id order rather than
        // the order of game->cells.
        const cell_rule& rule = cell_rules[z->id - ZONE_A1];
        for (int side = 0; side < 2; ++side) {
            z->conquest_value[side] = rule.conquest_value[side];
            z->scoring_cell[side] = rule.scoring_cell[side];
        }

        // A table row shorter than four leaves null entries at its end, and these are skipped;
        // corner A1 gets two neighbours.
        for (const char* neighbour : adjacency_table[z->id - ZONE_A1]) {
            if (neighbour) z->adjacent.push_back(game->zones_by_id[cell_id_of_name(neighbour)]);
        }
        // Each line gets the four other cells of the column or row; for example B3's same_letter
        // is B1, B2, B4 and B5.
        for (int other = 0; other < 5; ++other) {
            if (other != r) z->same_letter.push_back(cell_at(game, c, other));
            if (other != c) z->same_number.push_back(cell_at(game, other, r));
        }

        // Silver faces toward number 1 with its right hand toward letter A;
        // Gold faces the other way.
        z->forward[0] = cell_at(game, c, r - 1);
        z->backward[0] = cell_at(game, c, r + 1);
        z->right[0] = cell_at(game, c - 1, r);
        z->left[0] = cell_at(game, c + 1, r);
        // Gold's links mirror Silver's, with forward and backward swapped and left and right
        // swapped; for C3, Silver's right is B3 and Gold's right is D3.
        z->forward[1] = cell_at(game, c, r + 1);
        z->backward[1] = cell_at(game, c, r - 1);
        z->right[1] = cell_at(game, c + 1, r);
        z->left[1] = cell_at(game, c - 1, r);

        // Only columns A and E count as edge letters; the other end of A2's row is E2.
        if (c == 0 || c == 4) {
            z->edge_letter = true;
            z->other_end_of_row = cell_at(game, 4 - c, r);
        }

        // The masks are ORed in, bit by bit, for each side's scoring cells.
        if (z->scoring_cell[0]) game->scoring_cell_masks[0] |= z->mask;
        if (z->scoring_cell[1]) game->scoring_cell_masks[1] |= z->mask;
    }
    // C3 belongs to neither ring, so its ring links stay as the zone constructor left them.
    link_ring(game, inner_ring);
    link_ring(game, outer_ring);

    for (const off_board& o : off_board_zones) game->zone_ids_by_name[o.enum_name] = o.id;
    for (const std::string& name : cell_zone_names()) {
        // Skipping the five characters of "ZONE_" leaves "C3", which then maps to its cell id.
        game->zone_ids_by_name[name] = cell_id_of_name(name.c_str() + 5);
    }
    return game->all_zones;
}

// Number outer and letter inner gives the order ZONE_A1, ZONE_B1 ... ZONE_E5, the same as
// game->cells; each name fits easily in the 32-byte buffer.
std::vector<std::string> cell_zone_names() {
    std::vector<std::string> names;
    names.reserve(25);
    for (int number = 1; number <= 5; ++number) {
        for (char letter = 'A'; letter <= 'E'; ++letter) {
            char text[32];
            std::snprintf(text, sizeof text, "ZONE_%c%d", letter, number);
            names.push_back(text);
        }
    }
    return names;
}
