// Mesmerist's Lure heard through play: Silver leaves its action phase by the
// real phase-advancing action, the phase exit triggers Lure, and the may
// choice takes control of Brute for the turn (reported as it happens) or
// passes; the whole sequence is undone exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/library/control/take_control_of_piece_triggered.h"
#include "abilities/library/push_pull/triggered_board.h"
#include "actions/action_goto_next_phase.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/state_dump.h"

namespace {

using texts = std::vector<std::string>;

// The event that reports a change of control.
const int lure_control_taken_event = 1502;

// Mesmerist for Silver in C3; Gold's Brute in D4 and Ogre in C3. Lure is
// armed; the change-of-control report is heard too.
struct LureTest : triggered_board {
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_D4");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_C3");
    take_control_of_piece_triggered* lure = nullptr;

    LureTest() : triggered_board("control/mesmerist.qpd", "ZONE_C3") {
        g.add_event_listener(lure_control_taken_event, &hearing);
        g.commit_frame(nullptr);
        lure = dynamic_cast<take_control_of_piece_triggered*>(arm(0));
    }

    // Silver proceeds to the next phase through the real action; answers
    // its frame.
    int leave_the_phase() {
        action_goto_next_phase* go = g.take_pooled<action_goto_next_phase>();
        go->init(&t.silver);
        return g.execute_action(go);
    }

    std::size_t filed_under(int event_id) const {
        auto it = g.expiring_effects.find(event_id);
        return it == g.expiring_effects.end() || it->second == nullptr ? 0 : it->second->size();
    }
};

TEST_F(LureTest, LeavingThePhaseOffersBruteOrAPassAndTakesControlForTheTurnUndoneExactly) {
    ASSERT_NE(nullptr, lure);
    const std::string before = dump_state(g);
    const std::size_t filed = filed_under(EVENT_ID_TURN_ENDED);
    const int phase_before = g.phases->current_index();
    EXPECT_EQ(&t.gold, brute->controller);

    const int frame = leave_the_phase();
    // Only Brute answers the piece condition: Ogre is not offered.
    EXPECT_EQ((texts{"Take control of piece 'Brute'", "Pass on Mesmerist's \"may\" ability 'Lure'"}), next_offer());
    take("Take control of piece 'Brute'");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(&t.silver, brute->controller);
    EXPECT_EQ(&t.gold, brute->owner);
    EXPECT_EQ(&t.gold, ogre->controller);
    EXPECT_EQ("D4", brute->zone->name);
    EXPECT_EQ(filed + 1, filed_under(EVENT_ID_TURN_ENDED));
    EXPECT_NE(phase_before, g.phases->current_index());
    const texts heard_lines = lines();
    EXPECT_NE(heard_lines.end(),
              std::find(heard_lines.begin(), heard_lines.end(), "1502 Lure: Taking control of 'Brute'"))
        << ::testing::PrintToString(heard_lines);
    EXPECT_EQ("1004 11921 Brute", heard_lines.back());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(&t.gold, brute->controller);
    EXPECT_EQ(phase_before, g.phases->current_index());

    // Played again, the pass leaves Brute with Gold and reports no target.
    heard.clear();
    leave_the_phase();
    next_offer();
    take("Pass on Mesmerist's \"may\" ability 'Lure'");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(&t.gold, brute->controller);
    EXPECT_EQ(filed, filed_under(EVENT_ID_TURN_ENDED));
    EXPECT_EQ(texts{"1004 11921"}, lines());
}

}  // namespace
