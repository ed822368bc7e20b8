// Warden's limits keep chosen (or all matching) pieces from attacking or
// shifting until an event; Mind Seer's Mindstrike rolls typed attack dice
// against a creature in the opponent's reserves, and Mindthief trades a
// creature of the opponent's reserves for one of its own graveyard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/chosen_piece/limit_can_shift_and_attack.h"
#include "abilities/library/chosen_piece/mindstrike.h"
#include "abilities/library/chosen_piece/mindthief.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/ability_piece_board.h"
#include "support/state_dump.h"

namespace limits_and_mind_tests {

using texts = std::vector<std::string>;

// The loaded piece for Silver in C3 beside Knight; Gold's Brute in C3, Ogre
// in D4 and Imp in Gold's reserves. Reports and information lines are
// heard as lines.
struct chosen_piece_board : ability_piece_board {
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_C3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_D4");
    piece* imp = t.add_piece(&t.gold, "Imp", "ZONE_GOLD_RESERVES");

    std::vector<std::string> heard;
    event_listener hearing;

    explicit chosen_piece_board(const std::string& file) : ability_piece_board(file) {}

    void begin(const std::vector<piece*>& locations = {}) {
        hearing = [this](int id, game_state*, const std::string& text, void* data) {
            if (id == EVENT_ID_INFO && text.find("activated") != std::string::npos) return;
            heard.push_back(ability_report_line(id, text, data));
        };
        for (int id : {int(EVENT_ID_INFO), int(EVENT_ID_ABILITY_RESOLVED), int(EVENT_ID_PIECE_DESTROYED),
                       int(EVENT_ID_PIECE_MOVED)})
            g.add_event_listener(id, &hearing);
        start("ZONE_C3", locations, true, {});
    }
    std::size_t filed_under(int event_id) const {
        auto it = g.expiring_effects.find(event_id);
        return it == g.expiring_effects.end() || it->second == nullptr ? 0 : it->second->size();
    }
    bool can_attack(piece* p) { return run_legal_attackers_checks(g.legal_attackers_checks, &g, {p}, 1); }
    bool can_shift(piece* p) { return run_can_shift_checks(g.can_shift_checks, &g, p->controller, p); }
    // Ends the event's effects as the game does, in a frame of its own.
    void raise(int event_id) {
        event_entity::raise_event(event_id, &g, "", nullptr);
        g.commit_frame(nullptr);
    }
};

struct WardenTest : chosen_piece_board {
    WardenTest() : chosen_piece_board("chosen_piece/warden.qpd") {}
};

// Each limit: what is offered, what is taken, which pieces end up limited
// and how, what is filed under which event and what is reported.
struct limit_case {
    std::size_t ability;
    texts offer;
    std::string pick;  // empty: nothing to pick
    int expire_id;
    std::size_t filed;
    // Brute shares C3 with Silver's pieces, so it never shifts; Ogre stands
    // alone in D4.
    bool brute_attacks, brute_shifts, ogre_attacks, ogre_shifts;
    texts reports;
};

TEST_F(WardenTest, EachLimitActsOnTheChosenOrEveryMatchingPieceUntilItsEvent) {
    const std::string pass_root = "Pass on Warden's \"may\" ability 'Root'";
    const std::vector<limit_case> cases = {
        // Chosen, not optional, attack only: no pass.
        {0, {"Stay Blade: Choose Brute", "Stay Blade: Choose Ogre", "Stay Blade: Choose Imp"},
         "Stay Blade: Choose Brute", EVENT_ID_TURN_ENDED, 1, false, false, true, true, {"1004 11111 Brute"}},
        // Chosen, optional, shift only: the pass comes last.
        {1, {"Root: Choose Brute", "Root: Choose Ogre", "Root: Choose Imp", pass_root}, "Root: Choose Ogre",
         EVENT_ID_PHASE_EXIT, 1, true, false, true, false, {"1004 11111 Ogre"}},
        {1, {"Root: Choose Brute", "Root: Choose Ogre", "Root: Choose Imp", pass_root}, pass_root,
         EVENT_ID_PHASE_EXIT, 0, true, false, true, true, {"1004 11111"}},
        // Every matching piece at once, both limits: no choice, no report,
        // and no pass although the ability is optional.
        {2, {}, "", EVENT_ID_TURN_ENDED, 4, false, false, false, false, {}},
        // Optional but no candidate: no pass either.
        {3, {}, "", EVENT_ID_TURN_ENDED, 0, true, false, true, true, {}},
    };
    begin();
    const std::string before = dump_state(g);
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.ability);
        SCOPED_TRACE(c.pick);
        heard.clear();
        const std::size_t filed = filed_under(c.expire_id);
        const int frame = activate(activated_at(c.ability));
        EXPECT_EQ(c.offer, next_offer());
        if (!c.pick.empty()) {
            take(c.pick);
            EXPECT_EQ(texts{}, next_offer());
        }
        EXPECT_EQ(filed + c.filed, filed_under(c.expire_id));
        EXPECT_EQ(c.brute_attacks, can_attack(brute));
        EXPECT_EQ(c.brute_shifts, can_shift(brute));
        EXPECT_EQ(c.ogre_attacks, can_attack(ogre));
        EXPECT_EQ(c.ogre_shifts, can_shift(ogre));
        EXPECT_TRUE(can_attack(knight));
        EXPECT_EQ(c.reports, heard);
        // The event lifts the limits.
        raise(c.expire_id);
        EXPECT_TRUE(can_attack(brute) && can_attack(ogre));
        EXPECT_EQ(filed, filed_under(c.expire_id));
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
    }
}

TEST_F(WardenTest, SearchStepsAreUndoneAndAllocateNothingOnceWarm) {
    start("ZONE_C3", {}, true, {});
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    expect_ability_searches_undone_and_allocation_free();
}

// Mind Seer; Gold's reserves also hold Tower, a location, and Silver's
// reserves Page, Silver's graveyard Squire.
struct MindSeerTest : chosen_piece_board {
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_GOLD_RESERVES");
    piece* page = t.add_piece(&t.silver, "Page", "ZONE_SILVER_RESERVES");
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_SILVER_GRAVEYARD");
    std::vector<std::string> typed;
    int rolls_asked = 0;

    MindSeerTest() : chosen_piece_board("chosen_piece/mind_seer.qpd") {
        imp->life = 3;
        type_dice([this]() {
            ++rolls_asked;
            std::string next = typed.empty() ? std::string("MM") : typed.front();
            if (!typed.empty()) typed.erase(typed.begin());
            return next;
        });
    }
    void begin() { chosen_piece_board::begin({tower}); }
};

TEST_F(MindSeerTest, MindstrikeMovesTheCreatureToTheGraveyardWhenTheDiceReachItsLife) {
    begin();
    EXPECT_EQ("Mindstrike 2", owner->activated_abilities[0]->desc);
    const std::string before = dump_state(g);
    typed = {"3B"};
    const int frame = activate(ability_at<mindstrike>(0));
    // Only the creature of the opponent's reserves: not Tower, not Page.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.gold.graveyard, imp->zone);
    EXPECT_EQ(1, rolls_asked);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ("1 Mindstrike 2: Rolled 3B", heard.front());
    EXPECT_EQ("1004 11209 Imp", heard.back());
    for (const std::string& line : heard) EXPECT_EQ(std::string::npos, line.find("3002")) << line;
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    heard.clear();
    typed = {"1B"};
    activate(ability_at<mindstrike>(0));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.gold.reserves, imp->zone);
    EXPECT_EQ((texts{"1 Mindstrike 2: Rolled 1B", "1004 11209 Imp"}), heard);
}

TEST_F(MindSeerTest, WithSeveralCreaturesTheChoiceComesFirstAndMindstrikeZeroRollsNothing) {
    g.move_piece(ogre, ogre->zone, t.gold.reserves, false, nullptr);
    begin();
    activate(ability_at<mindstrike>(1));
    EXPECT_EQ((texts{"Mindstrike 0: Choose Imp", "Mindstrike 0: Choose Ogre"}), next_offer());
    take("Mindstrike 0: Choose Ogre");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(0, rolls_asked);
    EXPECT_EQ(t.gold.reserves, ogre->zone);
    EXPECT_EQ((texts{"1 Mindstrike 0: Rolled ", "1004 11209 Ogre"}), heard);
}

TEST_F(MindSeerTest, MindstrikeWithoutACreatureResolvesAtOnceWithoutATarget) {
    g.move_piece(imp, imp->zone, t.gold.graveyard, false, nullptr);
    begin();
    activate(ability_at<mindstrike>(0));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(0, rolls_asked);
    EXPECT_EQ(texts{"1004 11209"}, heard);
}

TEST_F(MindSeerTest, MindthiefTakesFromTheOpponentThenReportsThenGivesBack) {
    g.move_piece(ogre, ogre->zone, t.gold.reserves, false, nullptr);
    begin();
    const std::string before = dump_state(g);
    const int frame = activate(ability_at<mindthief>(2));
    // The opponent chooses among its reserve creatures; Tower is not one.
    EXPECT_EQ((texts{"Mindthief: Move Imp to [Gold Graveyard]", "Mindthief: Move Ogre to [Gold Graveyard]"}), next_offer());
    for (action* a : g.legal_actions) EXPECT_EQ(&t.gold, a->player);
    heard.clear();
    take("Mindthief: Move Ogre to [Gold Graveyard]");
    // Squire, the only creature of Silver's graveyard, comes back unasked,
    // after the report.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.gold.graveyard, ogre->zone);
    EXPECT_EQ(t.gold.reserves, imp->zone);
    EXPECT_EQ(t.silver.reserves, squire->zone);
    ASSERT_GE(heard.size(), 2u);
    std::size_t report = heard.size(), squire_moved = heard.size();
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (heard[i] == "1004 11210") report = i;
        if (heard[i].find("Squire was moved") != std::string::npos) squire_moved = i;
    }
    EXPECT_LT(report, squire_moved);
    EXPECT_LT(squire_moved, heard.size());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(MindSeerTest, MindthiefSkipsAnEmptySide) {
    g.move_piece(imp, imp->zone, t.gold.graveyard, false, nullptr);
    g.move_piece(squire, squire->zone, t.silver.reserves, false, nullptr);
    begin();
    activate(ability_at<mindthief>(2));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(t.gold.graveyard, imp->zone);
    EXPECT_EQ(texts{"1004 11210"}, heard);
}

TEST_F(MindSeerTest, SearchStepsAreUndoneAndAllocateNothingOnceWarm) {
    start("ZONE_C3", {tower}, true, {});
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace limits_and_mind_tests
