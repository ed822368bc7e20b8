/*
 * Tests for action_and_activated_ability, an ability that offers a piece action on pieces matching
 * its conditions and then runs a follow-up activated ability. Each test activates the ability on
 * the piece_action_board fixture and drives it through play and choose. It then checks four
 * things: the choice texts offered, the reports list, what bonus_follow_up recorded when it
 * resolved, and the ability's state field. The follow-up runs only after the piece action has
 * taken place and the conditions still hold, and it runs for the same player without its cost
 * being paid. Undoing to the activation frame must restore both the game dump and the ability's
 * journaled fields.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "abilities/framework/action_and_activated_ability.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_test_support.h"
#include "players/spawn_pool.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// The follow-up: one bonus conquest point for its player; notes how it was
// set up when it resolved.
class bonus_follow_up : public activated_ability {
public:
    // Counts resolve calls, so a test can show the follow-up ran exactly once or not at all.
    int resolved = 0;
    ::player* resolved_for = nullptr;
    ::zone* resolved_from = nullptr;
    action* activated_by = nullptr;

    // The cost is 3 spawn points, so a spawn pool still at 0 after resolution shows that the
    // wrapper ran it unpaid.
    explicit bonus_follow_up(piece* owner)
        : activated_ability(19201, owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                            ACTIVATED_ABILITY_ACTIVATION_COST_3_SPAWN_POINTS) {
        desc = "Bonus";
    }
    // Copies player, activation_zone and activating_action as they stand at resolution, so tests
    // see what the wrapper set before calling it; it also gives its player one bonus conquest
    // point as visible proof that it ran.
    bool resolve(game_state* game) override {
        ++resolved;
        resolved_for = player;
        resolved_from = activation_zone;
        activated_by = activating_action;
        game->add_bonus_conquest(player, 1);
        return false;
    }
};

// piece_action_board is a base, so its board b exists before follow_up is built from b.seer.
struct ActionAndActivatedAbility : ::testing::Test, piece_action_board {
    piece_in_play in_play;
    piece_is_enemy enemy;
    bonus_follow_up follow_up{b.seer};

    // Every ability made here shares the fixture's follow_up, at a cost of one spawn point and
    // with the text "Feed".
    action_and_activated_ability make(int kind, bool may, condition_list conditions) {
        return action_and_activated_ability(b.seer, conditions, kind, may, &follow_up,
                                            ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                            ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT, "Feed", "Feed it.");
    }
};

// The ability's journaled fields, as text.
std::string fields_of(const action_and_activated_ability& a) {
    // The fields go in a fixed order, so two captures of the same ability compare equal as plain
    // strings.
    std::ostringstream out;
    out << a.state << " " << a.player << " " << a.context_piece << " " << a.context_zone << " "
        << a.activating_action << " " << a.activation_zone;
    return out.str();
}

TEST_F(ActionAndActivatedAbility, OffersOnePieceActionPerAcceptedPieceInBoardOrderAndThePassLast) {
    struct offer_case {
        const char* name;
        int kind;
        bool may;
        bool protect_brute;  // Brute may be neither disrupted nor destroyed
        std::vector<std::string> offered;
    };
    // Only abilities built with may set to true end their list with this pass choice.
    const std::string pass = "Pass on Seer's \"may\" ability 'Feed'";
    // Kinds 5 and -1 are not piece actions, so those rows expect nothing offered; with Brute
    // protected, the disrupt and destroy rows drop Brute and keep the board order of the rest.
    const std::vector<offer_case> cases = {
        {"sacrifice", ACTION_SACRIFICE, false, false,
         {"Feed: Choose to sacrifice piece Sentry", "Feed: Choose to sacrifice piece Brute",
          "Feed: Choose to sacrifice piece Stalker"}},
        {"banish, may", ACTION_BANISH, true, false,
         {"Feed: Banish piece Sentry", "Feed: Banish piece Brute", "Feed: Banish piece Stalker", pass}},
        {"disrupt", ACTION_DISRUPT, false, false, {"Disrupt Sentry", "Disrupt Brute", "Disrupt Stalker"}},
        {"disrupt, protected", ACTION_DISRUPT, true, true, {"Disrupt Sentry", "Disrupt Stalker", pass}},
        {"destroy, protected", ACTION_DESTROY, false, true, {"Destroy Sentry", "Destroy Stalker"}},
        {"remove, may", ACTION_REMOVE_FROM_GAME, true, false,
         {"Feed: Remove piece Sentry from the game", "Feed: Remove piece Brute from the game",
          "Feed: Remove piece Stalker from the game", pass}},
        {"not a piece action", 5, true, false, {}},
        {"no piece action kind", -1, true, false, {}},
    };
    for (const offer_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case keeps hooks and moves from leaking between rows.
        piece_action_board board;
        hook_keeper hooks;
        piece* brute = board.b.brute;
        if (c.protect_brute) {
            // Returning false leaves every other piece to the remaining checks; only Brute gets a
            // refusal.
            auto refuse_brute = [brute](bool* out, game_state*, piece* p) {
                if (p != brute) return false;
                *out = false;
                return true;
            };
            hooks.add(board.g.can_be_disrupted_checks, HOOK_LAYER_RESTRICT, refuse_brute);
            hooks.add(board.g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, refuse_brute);
        }
        bonus_follow_up follow(board.b.seer);
        // Unlike make, this builds its own follow-up on the fresh board and passes a cost of 0.
        action_and_activated_ability feed(board.b.seer, {&enemy, &in_play}, c.kind, c.may, &follow,
                                          ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Feed", "Feed it.");
        board.activate(&feed);
        // Activation first offers the ability itself by name; the piece actions appear only after
        // it is chosen.
        EXPECT_EQ(std::vector<std::string>{"Feed"}, board.offered());
        board.play({});
        // Nothing offered: the ability is finished at once and reports
        // nothing, not even a pass.
        EXPECT_EQ(c.offered, board.offered());
        EXPECT_TRUE(board.reports.empty());
        // No piece action was chosen, so the follow-up cannot have run.
        EXPECT_EQ(0, follow.resolved);
    }
}

TEST_F(ActionAndActivatedAbility, AnEmptyConditionListOffersEveryPieceWherever) {
    // With no conditions at all, every piece on the board is a target, whether or not it is in
    // play.
    action_and_activated_ability feed = make(ACTION_BANISH, false, {});
    activate(&feed);
    play({});
    std::vector<std::string> expected;
    // The expected list follows b.all_names(), so the offers come in that order.
    for (const std::string& name : b.all_names()) expected.push_back("Feed: Banish piece " + name);
    EXPECT_EQ(expected, offered());
}

TEST_F(ActionAndActivatedAbility, ThePieceActionRunsTheFollowUpForTheSamePlayerUnpaid) {
    action_and_activated_ability feed = make(ACTION_SACRIFICE, true, {&enemy, &in_play});
    // Building the wrapper links the follow-up back to it through parent_ability.
    EXPECT_EQ(&feed, follow_up.parent_ability);
    activate(&feed);
    play({"Feed: Choose to sacrifice piece Brute"});

    EXPECT_EQ(g.gold_graveyard, b.brute->zone);
    EXPECT_EQ(1, follow_up.resolved);
    EXPECT_EQ(&b.silver, follow_up.resolved_for);
    // The follow-up resolves from C3, the Seer's cell, and no action activated it.
    EXPECT_EQ(b.at("C3"), follow_up.resolved_from);
    EXPECT_EQ(nullptr, follow_up.activated_by);
    // Slot 0 belongs to Silver here: the point comes from add_bonus_conquest for Silver, the
    // follow-up's player.
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(0, g.spawn_pools[0]->points);  // no cost paid
    // The follow-up is not marked as used, because it was run by the wrapper and not activated.
    EXPECT_FALSE(g.was_ability_used(&follow_up));
    EXPECT_EQ(std::vector<std::string>{"10029 Brute"}, reports);
    EXPECT_EQ(b.brute, feed.context_piece);
    // context_zone keeps D4, where Brute stood, and not the graveyard it went to.
    EXPECT_EQ(b.at("D4"), feed.context_zone);  // the zone the sacrifice left
    EXPECT_TRUE(g.resolution_stack.empty());
}

TEST_F(ActionAndActivatedAbility, NoFollowUpWhenTheConditionsFailOnceThePieceActionIsDone) {
    fixed_situation holds(true);
    action_and_activated_ability feed = make(ACTION_SACRIFICE, false, {&enemy, &in_play});
    // This extra condition can be flipped between the two steps.
    feed.conditions.push_back(&holds);
    activate(&feed);
    play({});
    choose("Feed: Choose to sacrifice piece Brute");
    // State 2: the sacrifice has been chosen, but the follow-up step has not run yet.
    EXPECT_EQ(2, feed.state);
    // Turning the condition false makes the second step find the conditions failing.
    holds.answer = false;
    play({});

    EXPECT_EQ(0, follow_up.resolved);
    // Not even the sacrifice is reported, so the report belongs to the follow-up step and not to
    // the piece action.
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(g.resolution_stack.empty());
}

TEST_F(ActionAndActivatedAbility, ANullFollowUpRunsNothing) {
    // A null follow-up is allowed: the piece action and its report still happen.
    action_and_activated_ability feed(b.seer, {&enemy, &in_play}, ACTION_SACRIFICE, false, nullptr,
                                      ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Feed", "Feed it.");
    activate(&feed);
    play({"Feed: Choose to sacrifice piece Brute"});
    EXPECT_EQ(g.gold_graveyard, b.brute->zone);
    EXPECT_EQ(std::vector<std::string>{"10029 Brute"}, reports);
    EXPECT_TRUE(g.resolution_stack.empty());
}

TEST_F(ActionAndActivatedAbility, APassReportsUntargetedAndRunsNothing) {
    action_and_activated_ability feed = make(ACTION_SACRIFICE, true, {&enemy, &in_play});
    activate(&feed);
    play({"Pass on Seer's \"may\" ability 'Feed'"});

    // A pass takes the ability to state 3 and reports the category with "untargeted" instead of a
    // piece name.
    EXPECT_EQ(3, feed.state);
    EXPECT_EQ(std::vector<std::string>{"10029 untargeted"}, reports);
    EXPECT_EQ(0, follow_up.resolved);
    EXPECT_EQ("Silver passed on Seer's 'may' ability Feed", texts.texts().back());
    EXPECT_TRUE(g.resolution_stack.empty());
}

// The ability hears nothing of the disruption until its destination is
// chosen; the destination then reports, once, that it took place, and the
// follow-up runs.
TEST_F(ActionAndActivatedAbility, ADisruptionIntoAnEmptyCellReportsOnceAndRunsTheFollowUp) {
    // Index 1 lists the cells Silver may send a disrupted piece to; here they are A1 and B1.
    g.cells_by_eval_score[1] = {b.at("A1"), b.at("B1")};  // Silver's choice
    action_and_activated_ability feed = make(ACTION_DISRUPT, false, {&enemy, &in_play});
    activate(&feed);
    play({"Disrupt Brute"});
    EXPECT_TRUE(reports.empty());
    // Still at state 1: the disruption waits for its destination before anything reports.
    EXPECT_EQ(1, feed.state);

    play({"Disrupt Brute to [A1]"});
    EXPECT_EQ(b.at("A1"), b.brute->zone);
    EXPECT_EQ(1, follow_up.resolved);
    EXPECT_EQ(std::vector<std::string>{"10029 Brute"}, reports);
}

// With no empty cell the piece is destroyed by an action that does not
// report to the ability: the disruption did not take place.
TEST_F(ActionAndActivatedAbility, ADisruptionWithNoCellToGoToRewardsNothing) {
    // With both cell lists empty, the disrupted piece has nowhere to go.
    g.cells_by_eval_score[0].clear();
    g.cells_by_eval_score[1].clear();
    action_and_activated_ability feed = make(ACTION_DISRUPT, false, {&enemy, &in_play});
    activate(&feed);
    play({"Disrupt Brute"});

    EXPECT_EQ(g.gold_graveyard, b.brute->zone);
    EXPECT_EQ(0, follow_up.resolved);
    // Brute is still reported, but the follow-up does not run, because the disruption itself never
    // took place.
    EXPECT_EQ(std::vector<std::string>{"10029 Brute"}, reports);
    EXPECT_TRUE(g.resolution_stack.empty());
}

TEST_F(ActionAndActivatedAbility, UndoingToTheActivationRestoresEverything) {
    action_and_activated_ability feed = make(ACTION_SACRIFICE, true, {&enemy, &in_play});
    // The board and the ability's fields are captured before activation, so the undo must reach
    // back past the whole use.
    const std::string before = dump_state(g);
    const std::string fields = fields_of(feed);
    const int frame = activate(&feed);
    play({"Feed: Choose to sacrifice piece Brute"});
    ASSERT_EQ(1, follow_up.resolved);

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(fields, fields_of(feed));
    // Brute is back at D4, out of the graveyard.
    EXPECT_EQ(b.at("D4"), b.brute->zone);
}

}  // namespace
