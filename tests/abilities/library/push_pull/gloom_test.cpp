// Gloom loaded from its fixture file: four passes from the creatures
// nearest their own spawn row outward, friend and foe alike, each moved
// once, a piece of a later pass following into the cell an earlier one
// left; an empty board walks the passes offering nothing; the exact undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/push_pull/gloom.h"
#include "abilities/library/push_pull/triggered_board.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/saved_rules.h"
#include "support/state_dump.h"

namespace {

struct Gloom : triggered_board {
    // Silver Runner in row index 3 and Walker behind it in row index 2 of
    // the same column; Gold Brute in row index 1 and Raider in Silver's
    // spawn row.
    piece* runner = t.add_piece(&t.silver, "Runner", "ZONE_C4");
    piece* walker = t.add_piece(&t.silver, "Walker", "ZONE_C3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_B2");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_A5");
    Gloom() : triggered_board("push_pull/gloom_caller.qpd", "ZONE_E5") {}

    gloom* the_gloom() { return dynamic_cast<gloom*>(owner->triggered_abilities.at(0)); }
    // The ability's own pass and moved list, which the state dump does not
    // hold.
    std::string own_fields() {
        std::string text = "pass " + std::to_string(the_gloom()->pass) + " moved";
        for (const piece* p : the_gloom()->moved) text += " " + p->display_name;
        return text;
    }
};

TEST_F(Gloom, CreaturesMoveBackPassByPassTheRearmostFirst) {
    // Put back however the test ends.
    const saved_rules rules;
    stacking_limit_creatures = 1;
    arm(0);
    const std::string before = dump_state(g);
    const std::string before_fields = own_fields();
    const int frame = raise(EVENT_ID_NEW_TURN);
    const std::string label = "Resolve Gloom Caller's ability 'Gloom'";
    // Pass 1: Brute and Runner, in cell order; the player picks the order.
    const std::vector<std::string> first = next_offer();
    ASSERT_EQ(2u, first.size());
    EXPECT_NE(first.end(), std::find(first.begin(), first.end(), label + ": Move Runner to [C5]"));
    EXPECT_NE(first.end(), std::find(first.begin(), first.end(), label + ": Move Brute to [B1]"));
    take(label + ": Move Runner to [C5]");
    // Brute then moves unasked; Walker follows into C4 in pass 2 (Silver's
    // limit of one creature held it back until Runner left); Raider, in the
    // enemy's spawn row, goes last. The owner stays in its own spawn row.
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ("C5", runner->zone->name);
    EXPECT_EQ("B1", brute->zone->name);
    EXPECT_EQ("C4", walker->zone->name);
    EXPECT_EQ("A4", raider->zone->name);
    EXPECT_EQ("E5", owner->zone->name);
    EXPECT_EQ((std::vector<piece*>{runner, brute, walker, raider}), the_gloom()->moved);
    EXPECT_EQ(4, the_gloom()->pass);
    EXPECT_TRUE(g.handle_damage_between_steps);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(before_fields, own_fields());
}

TEST_F(Gloom, AFullBackwardCellHoldsACreatureInPlace) {
    const saved_rules rules;
    stacking_limit_creatures = 1;
    relocate(walker, "ZONE_C5");
    arm(0);
    raise(EVENT_ID_NEW_TURN);
    next_offer();
    EXPECT_EQ("C4", runner->zone->name);
    EXPECT_EQ("B1", brute->zone->name);
}

TEST_F(Gloom, AnEmptyBoardWalksThePassesOfferingNothing) {
    for (piece* p : {runner, walker}) relocate(p, "ZONE_SILVER_RESERVES");
    for (piece* p : {brute, raider}) relocate(p, "ZONE_GOLD_RESERVES");
    gloom* dark = the_gloom();
    dark->reset(&g, nullptr);
    std::vector<bool> steps;
    for (int i = 0; i < 4; ++i) {
        steps.push_back(dark->resolve(&g));
        EXPECT_TRUE(dark->pending_actions.empty());
    }
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), steps);
}

}  // namespace
