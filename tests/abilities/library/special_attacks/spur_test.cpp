// Spur on Skirmisher's board: one choice per ally beside a targetable enemy
// and one choice of no piece per cell without such an ally; the chosen
// ally's power as the dice of an attack on an enemy of its cell, reported
// before the attack runs; the triggered form; and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/spur_activated.h"
#include "abilities/library/special_attacks/spur_triggered.h"
#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "skirmisher_board.h"
#include "support/state_dump.h"

namespace {

struct SpurTest : skirmisher_board {};

// Each cell once, for the first enemy of Gold's pieces in it; each of its
// allies once; never the owner; the reserves never.
const std::vector<std::string> spur_choices = {
    "Spur: Choose Squire",   "Spur targetting Sentry: Choose no piece", "Spur: Choose Scout",
    "Spur targetting Cat: Choose no piece", "Spur targetting Dog: Choose no piece",
    "Spur targetting Eel: Choose no piece"};

TEST_F(SpurTest, TheChosenAllysPowerAttacksAnEnemyOfItsCellAfterTheReport) {
    spur_activated* spur = this->spur();
    ASSERT_NE(nullptr, spur);
    const std::string before = dump_state(g);
    const int frame = activate(spur);
    EXPECT_EQ(spur_choices, next_offer());
    for (action* a : g.legal_actions) EXPECT_EQ(&t.silver, a->player);
    EXPECT_TRUE(heard_ids().empty());

    take("Spur: Choose Scout");
    EXPECT_EQ(scout, spur->chosen_ally);
    EXPECT_EQ(2, spur->state);
    EXPECT_EQ((std::vector<std::string>{"Skirmisher: Spur: Attack in D4 against Ant",
                                        "Skirmisher: Spur: Attack in D4 against Bee"}),
              next_offer());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
    for (action_special_attack* a : offered_attacks()) {
        EXPECT_EQ(4, a->num_attack_dice);
        EXPECT_EQ(std::vector<piece*>{skirmisher}, a->attackers);
        EXPECT_EQ(c3, a->cell);
        EXPECT_EQ(nullptr, a->parent);
    }
    take("Skirmisher: Spur: Attack in D4 against Bee");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ((std::vector<std::string>{"Skirmisher: Spur starting in [D4]: number of attack dice 4"}),
              dice_counts());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(nullptr, spur->chosen_ally);
}

TEST_F(SpurTest, TheChoiceOfNoPieceEndsWithTheReportAndNoAttack) {
    const int frame = activate(spur());
    next_offer();
    take("Spur targetting Sentry: Choose no piece");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
    EXPECT_TRUE(g.resolution_stack.empty());
    g.undo_to_frame(frame);
}

// The ally's cell has lost its enemies by the time of the attack; and with
// no targetable enemy on the board nothing is offered at all.
TEST_F(SpurTest, WithoutAnEnemyLeftNothingIsAttacked) {
    zone* a1 = g.get_zone_by_name("ZONE_A1");
    activate(spur());
    next_offer();
    take("Spur: Choose Squire");
    g.move_piece(brute, c3, a1, false, nullptr);
    EXPECT_TRUE(next_offer().empty());
    EXPECT_TRUE(dice_counts().empty());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());

    for (piece* p : t.gold.pieces) {
        if (is_board_cell(p->zone)) g.move_piece(p, p->zone, g.get_zone_by_name("ZONE_GOLD_GRAVEYARD"), false, nullptr);
    }
    g.commit_frame(nullptr);
    events.heard.clear();
    activate(spur());
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
}

TEST_F(SpurTest, TheTriggeredFormOffersTheSameChoicesOnItsEvent) {
    spur_triggered* spur = spur_on_phase();
    ASSERT_NE(nullptr, spur);
    bind(spur);
    const std::string before = dump_state(g);
    const int frame = g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_PHASE_ENTER, &g, nullptr);
    g.commit_frame(nullptr);
    EXPECT_EQ(spur_choices, next_offer());
    take("Spur: Choose Squire");
    // The one attack is taken unasked.
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ((std::vector<std::string>{"Skirmisher: Spur starting in [C3]: number of attack dice 2"}),
              dice_counts());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
