// Frightwave and Lead loaded from the Dread Herald's file: the roll and the
// pushes away from the owner, each creature once; the ally chosen and the
// two moves into one cell; the reports; the exact undo; and searches
// through both that allocate nothing once warm.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/push_pull/frightwave.h"
#include "abilities/library/push_pull/herald_board.h"
#include "abilities/library/push_pull/lead.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

const std::string push_resolved = std::to_string(EVENT_ID_ABILITY_RESOLVED);

std::vector<std::string> moves_of(const std::string& source, const std::string& name,
                                  const std::vector<std::string>& cells) {
    std::vector<std::string> out;
    for (const std::string& c : cells) out.push_back(source + ": Move " + name + " to [" + c + "]");
    return out;
}

struct Frightwave : herald_board {
    frightwave* wave() { return ability_at<frightwave>(0); }
};

TEST_F(Frightwave, ARollOfThreePushesTheCheapEnemiesAwayEachOnce) {
    const std::string before = dump_state(g);
    faces = {"3"};
    const int frame = activate(wave());
    // Cheap shares the owner's cell: every neighbour is further. Diag, on a
    // diagonal, has two cells further away. Dear costs 4; Corner in A5 has
    // no cell further away.
    std::vector<std::string> first = moves_of("Frightwave", "Cheap", {"C2", "C4", "B3", "D3"});
    for (const std::string& m : moves_of("Frightwave", "Diag", {"D5", "E4"})) first.push_back(m);
    EXPECT_EQ(first, next_offer());
    EXPECT_EQ(3, wave()->roll);
    take("Frightwave: Move Cheap to [C4]");
    EXPECT_TRUE(g.handle_damage_between_steps);
    // Cheap, now in C4, would qualify again but has been pushed.
    EXPECT_EQ(moves_of("Frightwave", "Diag", {"D5", "E4"}), next_offer());
    take("Frightwave: Move Diag to [E4]");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ("C4", cheap->zone->name);
    EXPECT_EQ("E4", diag->zone->name);
    EXPECT_EQ("C4", dear->zone->name);
    EXPECT_EQ("A5", corner->zone->name);
    EXPECT_EQ((std::vector<std::string>{push_resolved + " " + std::to_string(ABILITY_TYPE_FRIGHTWAVE) + " Cheap,Diag"}),
              reports());
    EXPECT_EQ((std::vector<piece*>{cheap, diag}), wave()->pushed);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_TRUE(wave()->pushed.empty());
}

TEST_F(Frightwave, ALowRollPushesNobodyAndReportsNoPiece) {
    faces = {"1"};
    activate(wave());
    // Only Corner costs 1, and it has nowhere further to go.
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ((std::vector<std::string>{push_resolved + " " + std::to_string(ABILITY_TYPE_FRIGHTWAVE)}), reports());
}

TEST_F(Frightwave, LeadMovesTheOwnerAndTheChosenAllyIntoOneCell) {
    lead* leading = ability_at<lead>(1);
    // An enemy creature in the cell: nothing at all happens.
    activate(leading);
    EXPECT_TRUE(next_offer().empty());
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ("C3", owner->zone->name);

    relocate(cheap, "ZONE_B1");
    const std::string before = dump_state(g);
    const int frame = activate(leading);
    EXPECT_EQ((std::vector<std::string>{"Lead: Choose Squire", "Pass on Dread Herald's \"may\" ability 'Lead : Select piece'"}),
              next_offer());
    take("Lead: Choose Squire");
    std::vector<std::string> both = moves_of("Lead", "Squire", {"C2", "C4", "B3", "D3"});
    for (const std::string& m : moves_of("Lead", "Dread Herald", {"C2", "C4", "B3", "D3"})) both.push_back(m);
    EXPECT_EQ(both, next_offer());
    take("Lead: Move Dread Herald to [B3]");
    // The second move follows the first, taken unasked.
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ("B3", owner->zone->name);
    EXPECT_EQ("B3", squire->zone->name);
    EXPECT_EQ((std::vector<std::string>{push_resolved + " " + std::to_string(ABILITY_TYPE_LEAD)}), reports());
    EXPECT_EQ(3, leading->state);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    // Passing moves the owner alone.
    heard.clear();
    activate(leading);
    next_offer();
    take("Pass on Dread Herald's \"may\" ability 'Lead : Select piece'");
    EXPECT_EQ(moves_of("Lead", "Dread Herald", {"C2", "C4", "B3", "D3"}), next_offer());
    take("Lead: Move Dread Herald to [C2]");
    EXPECT_EQ("C2", owner->zone->name);
    EXPECT_EQ("C3", squire->zone->name);
    EXPECT_EQ(1u, reports().size());
}

TEST_F(Frightwave, SearchesThroughFrightwaveAndLeadAreUndoneAndAllocateNothingOnceWarm) {
    relocate(cheap, "ZONE_B3");
    // The search reports to no recorder, and rolls its own dice.
    g.remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &hearing);
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    // Each use is played through to its pushes and moves.
    for (int at = 0; at < 2; ++at) {
        EXPECT_GT(search_step(g, [this, at](game_state&) { return activate(activated_at(at)); }, false), 0) << at;
    }
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace
