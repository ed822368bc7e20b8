// Exchanging the pieces of two chosen cells, loaded from the Changeling's
// file (and the triggered form, which no file makes, built here): the cell
// pairs offered, the one-step swap that waives stacking and leaves pieces
// that fail a check in place, the report of both cells' pieces, the
// decline, and the exact undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/exchanges/changeling_board.h"
#include "abilities/library/exchanges/exchange_pieces_choose_cells_activated.h"
#include "abilities/library/exchanges/exchange_pieces_choose_cells_triggered.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/state_dump.h"

namespace {

const std::string cell_exchange_resolved = std::to_string(EVENT_ID_ABILITY_RESOLVED);

struct CellExchange : changeling_board {
    exchange_pieces_choose_cells_activated* shuffle() {
        return ability_at<exchange_pieces_choose_cells_activated>(2);
    }
};

TEST_F(CellExchange, TheMatchingPiecesOfBothCellsSwapAtOnceWaivingStacking) {
    const int saved_limit = stacking_limit_creatures;
    stacking_limit_creatures = 1;
    event_recorder moves(g, {EVENT_ID_PIECE_ENTERED_CELL});
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    const int frame = activate(shuffle());
    // The first cell is the Changeling's or a neighbour of it, and not
    // empty: only C3 qualifies; the second is any other non-empty cell.
    EXPECT_EQ((std::vector<std::string>{"Shuffle: Choose [C3 and D4]",
                                        "Pass on Changeling's \"may\" ability 'Shuffle'"}),
              next_offer());
    take("Shuffle: Choose [C3 and D4]");
    // The Tower fails the first cell's creature condition and stays.
    for (piece* p : {owner, knight, ogre}) EXPECT_EQ("D4", where(p)) << p->name;
    EXPECT_EQ("C3", where(brute));
    EXPECT_EQ("C3", where(tower));
    EXPECT_EQ(4u, moves.heard.size());
    // An unknown category type name counts as 0.
    EXPECT_EQ((std::vector<std::string>{cell_exchange_resolved + " 0 Changeling,Knight,Ogre,Brute"}), reports());
    stacking_limit_creatures = saved_limit;
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(CellExchange, PiecesThatMayNotMoveStayAndTheOthersStillSwap) {
    hook_keeper hooks;
    piece* held = knight;
    hooks.add(g.can_move_checks, HOOK_LAYER_RESTRICT, [held](bool* out, game_state*, player*, piece* p) {
        if (p != held) return false;
        *out = false;
        return true;
    });
    activate(shuffle());
    next_offer();
    take("Shuffle: Choose [C3 and D4]");
    EXPECT_EQ("C3", where(knight));
    EXPECT_EQ("D4", where(owner));
    EXPECT_EQ((std::vector<std::string>{cell_exchange_resolved + " 0 Changeling,Ogre,Brute"}), reports());

    // Declining reports no target.
    heard.clear();
    activate(shuffle());
    next_offer();
    take("Pass on Changeling's \"may\" ability 'Shuffle'");
    EXPECT_EQ((std::vector<std::string>{cell_exchange_resolved + " 0"}), reports());
}

TEST_F(CellExchange, TheTriggeredFormSwapsWhenItsEventComes) {
    const condition_list none;
    exchange_pieces_choose_cells_triggered swapping(owner, none, none, none, none, EVENT_ID_NEW_TURN, none,
                                                    ABILITY_TYPE_DISRUPT_PIECE, false, "Rotate", "Swap two cells.");
    EXPECT_EQ(ABILITY_TYPE_EXCHANGE_PIECES_CHOOSE_CELLS_TRIGGERED, swapping.type_id);
    owner->triggered_abilities.push_back(&swapping);
    swapping.player = &t.silver;
    swapping.bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    const int frame = g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_NEW_TURN, &g, nullptr);
    g.commit_frame(nullptr);
    // One unordered pair of non-empty cells, no pass: taken unasked. With
    // no piece conditions the Tower goes too.
    EXPECT_TRUE(next_offer().empty());
    for (piece* p : {owner, knight, ogre, tower}) EXPECT_EQ("D4", where(p)) << p->name;
    EXPECT_EQ("C3", where(brute));
    EXPECT_EQ((std::vector<std::string>{cell_exchange_resolved + " " + std::to_string(ABILITY_TYPE_DISRUPT_PIECE) +
                                        " Changeling,Knight,Ogre,Tower,Brute"}),
              reports());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    g.remove_event_listener(EVENT_ID_NEW_TURN, &swapping.trigger_callback);
    owner->triggered_abilities.pop_back();
}

}  // namespace
