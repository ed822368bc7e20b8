/*
 * Tests the ability that repeats one piece action, such as banish, sacrifice, disrupt, destroy or
 * remove, on up to a counted number of enemy pieces in play. Each case builds the ability on a
 * piece_action_board, activates it for the Seer, plays choices by their offered texts, then checks
 * the counters, the reports and the damage flag. The activated form is checked for its count
 * rules, its decline, its behaviour with no candidate, and repeated disruption of one piece. The
 * triggered form is checked acting for its player. Undoing to the activation is checked to restore
 * every counter, the actioned list and the flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/framework/action_multiple_activated.h"
#include "abilities/framework/action_multiple_triggered.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"

namespace {

// The id the abilities report under.
const int cull_category = 10556;

// The fixture is both the test and the board. Its conditions live as long as the test, so they
// outlive any ability that make returns.
struct ActionMultiple : ::testing::Test, piece_action_board {
    piece_in_play in_play;
    piece_is_enemy enemy;

    std::unique_ptr<action_multiple_activated> make(int kind, int count, bool may) {
        return std::unique_ptr<action_multiple_activated>(
            new action_multiple_activated(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, kind,
                                          {&enemy, &in_play}, amount(count), cull_category, may, "Cull", "Cull them."));
    }
};

TEST_F(ActionMultiple, ActsUntilTheCountIsReachedOrNoCandidateIsLeft) {
    struct count_case {
        const char* name;
        int count;
        std::vector<std::string> script;
        std::string report;
        bool flag_while_resolving;
    };
    // Brute, Stalker and Sentry are the enemies in play. With a count of -1, 0 or -2 the use goes
    // on until all three are acted on, and the last one is taken without a choice. Only a positive
    // count stops early. The damage flag is set after the first choice only for counts 2 and -1.
    const std::vector<count_case> cases = {
        {"one", 1, {"Cull: Banish piece Brute"}, "10556 Brute", false},
        {"two", 2, {"Cull: Banish piece Brute", "Cull: Banish piece Stalker"}, "10556 Brute Stalker", true},
        {"no limit", -1, {"Cull: Banish piece Stalker", "Cull: Banish piece Brute"}, "10556 Stalker Brute Sentry",
         true},
        {"zero", 0, {"Cull: Banish piece Sentry", "Cull: Banish piece Brute"}, "10556 Sentry Brute Stalker", false},
        {"below -1", -2, {"Cull: Banish piece Sentry", "Cull: Banish piece Brute"}, "10556 Sentry Brute Stalker",
         false},
    };
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses a fresh board of its own rather than the fixture's, so every count starts
        // from the same pieces.
        piece_action_board t;
        piece_in_play playing;
        piece_is_enemy foe;
        action_multiple_activated cull(t.b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, ACTION_BANISH,
                                       {&foe, &playing}, t.amount(c.count), cull_category, false, "Cull", "");
        t.activate(&cull);
        t.play({});
        // The count is stored as it was given, even 0 or -2, although those act like no limit.
        EXPECT_EQ(c.count, cull.num_to_action);
        t.choose(c.script.front());
        EXPECT_EQ(1, cull.num_actioned);
        // The flag is read between two piece actions: it is set while more are still to come, and
        // is still false in the case of a count of 1.
        EXPECT_EQ(c.flag_while_resolving, t.g.handle_damage_between_steps);
        t.play(std::vector<std::string>(c.script.begin() + 1, c.script.end()));
        EXPECT_EQ(std::vector<std::string>{c.report}, t.reports);
        EXPECT_TRUE(t.offered().empty());
    }
}

TEST_F(ActionMultiple, TheDeclineComesWithTheFirstCandidatesOnlyAndEndsTheUse) {
    const std::string pass = "Pass on Seer's \"may\" ability 'Cull'";
    // A count of 2 with a decline offered.
    std::unique_ptr<action_multiple_activated> cull = make(ACTION_SACRIFICE, 2, true);
    activate(cull.get());
    play({});
    EXPECT_EQ((std::vector<std::string>{"Cull: Choose to sacrifice piece Sentry",
                                        "Cull: Choose to sacrifice piece Brute",
                                        "Cull: Choose to sacrifice piece Stalker", pass}),
              offered());
    // The frame of this choice is kept, so the undo below returns to the first offer with its
    // pass.
    const int first = choose("Cull: Choose to sacrifice piece Brute");
    // The ability's next step is itself offered as a choice, and must be chosen before the second
    // offer appears.
    choose("Cull");  // the next step
    // The second offer has no pass, and Brute, already sacrificed, is gone from it.
    EXPECT_EQ((std::vector<std::string>{"Cull: Choose to sacrifice piece Sentry",
                                        "Cull: Choose to sacrifice piece Stalker"}),
              offered());

    g.undo_to_frame(first);
    choose(pass);
    // The state the ability is left in after the decline. The further execution below offers and
    // reports nothing more.
    EXPECT_EQ(3, cull->state);
    EXPECT_EQ(std::vector<std::string>{"10556 untargeted"}, reports);
    // Its next execution neither offers nor reports.
    EXPECT_EQ(std::vector<std::string>{"Cull"}, offered());
    choose("Cull");
    EXPECT_TRUE(offered().empty());
    EXPECT_EQ(std::vector<std::string>{"10556 untargeted"}, reports);
}

// In each case no enemy can be acted on. The ability reports with no target and offers nothing,
// not even the pass, although it is a may ability.
TEST_F(ActionMultiple, WithNoCandidateItReportsAtOnceWithoutAsking) {
    struct none_case {
        const char* name;
        int kind;
        bool protect;  // no enemy may be disrupted or destroyed
    };
    const std::vector<none_case> cases = {
        {"disrupt, protected", ACTION_DISRUPT, true},
        {"destroy, protected", ACTION_DESTROY, true},
        {"not a piece action", 5, false},
    };
    for (const none_case& c : cases) {
        SCOPED_TRACE(c.name);
        piece_action_board t;
        hook_keeper hooks;
        if (c.protect) {
            // A restrict-layer hook that writes false and claims the answer, refusing every check
            // it is added to.
            auto refuse = [](bool* out, auto&&...) {
                *out = false;
                return true;
            };
            hooks.add(t.g.can_be_disrupted_checks, HOOK_LAYER_RESTRICT, refuse);
            hooks.add(t.g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, refuse);
        }
        piece_in_play playing;
        piece_is_enemy foe;
        action_multiple_activated cull(t.b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, c.kind,
                                       {&foe, &playing}, t.amount(2), cull_category, true, "Cull", "");
        t.activate(&cull);
        t.play({});
        EXPECT_TRUE(t.offered().empty());
        EXPECT_EQ(std::vector<std::string>{"10556"}, t.reports);
    }
}

// A disruption counts once it is done; its destination is the disrupting
// player's own choice.
TEST_F(ActionMultiple, EachDisruptionCountsOnce) {
    // Two destinations, so the second disruption can choose a different cell from the first.
    g.cells_by_eval_score[1] = {b.at("A1"), b.at("B1")};
    std::unique_ptr<action_multiple_activated> cull = make(ACTION_DISRUPT, 2, false);
    activate(cull.get());
    // Brute is disrupted twice, first to A1 and then to B1. Each completed disruption counts
    // toward the 2, so the report names Brute twice.
    play({"Disrupt Brute", "Disrupt Brute to [A1]", "Disrupt Brute", "Disrupt Brute to [B1]"});
    EXPECT_EQ(b.at("B1"), b.brute->zone);
    EXPECT_EQ(std::vector<std::string>{"10556 Brute Brute"}, reports);
}

TEST_F(ActionMultiple, TheTriggeredFormActsForItsPlayer) {
    action_multiple_triggered cull(b.seer, EVENT_ID_PHASE_ENTER, {}, ACTION_REMOVE_FROM_GAME, {&enemy, &in_play},
                                   amount(1), cull_category, false, "Cull", "");
    // Taken before anything happens, so the undo below reaches back past the trigger and the
    // resolution.
    const int frame = g.frame_counter + 1;  // the frame the next action closes
    cull.player = &b.silver;
    b.seer->triggered_abilities.push_back(&cull);
    // Binding hooks the ability into the game, so the undo and the pop below must both happen
    // before the local cull goes away.
    cull.bind(&g, g.all_pieces);
    event_entity::notify_event(EVENT_ID_PHASE_ENTER, &g, nullptr);
    // The result is not needed. The call builds the offers, which moves the queued resolution onto
    // the stack before the play.
    offered();  // the queued resolution goes onto the stack
    play({"Cull: Remove piece Sentry from the game"});
    EXPECT_EQ(std::vector<std::string>{"10556 Sentry"}, reports);
    // Exactly one piece is recorded as actioned, matching the count of 1.
    EXPECT_EQ(1u, cull.actioned_pieces.size());
    // Unbound before it goes.
    g.undo_to_frame(frame);
    // Taken off the Seer only after the undo, so the Seer holds no pointer to the local ability
    // once the test ends.
    b.seer->triggered_abilities.pop_back();
}

TEST_F(ActionMultiple, UndoingToTheActivationRestoresTheCountsTheListAndTheFlag) {
    std::unique_ptr<action_multiple_activated> cull = make(ACTION_SACRIFICE, -1, false);
    const std::string before = dump_state(g);
    const int frame = activate(cull.get());
    play({});
    choose("Cull: Choose to sacrifice piece Brute");
    // Unlimited count: after Brute, the next step offers the remaining enemies, and Sentry is
    // taken second.
    choose("Cull");  // the next step
    choose("Cull: Choose to sacrifice piece Sentry");
    // ASSERT, since the undo checks below mean nothing unless the flag and the count were really
    // changed first.
    ASSERT_TRUE(g.handle_damage_between_steps);
    ASSERT_EQ(2, cull->num_actioned);

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_FALSE(g.handle_damage_between_steps);
    EXPECT_EQ(0, cull->num_actioned);
    EXPECT_EQ(0, cull->num_to_action);
    EXPECT_TRUE(cull->actioned_pieces.empty());
    EXPECT_EQ(1, cull->state);
}

}  // namespace
