// The rewards of the abilities that reward a piece action in the same step
// as its report: conquest points, spawn points and victory points.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/framework/action_and_gain_conquest_points.h"
#include "abilities/framework/action_and_gain_spawn_points.h"
#include "abilities/framework/action_and_victory_points.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_test_support.h"
#include "players/spawn_pool.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"

namespace {

const int spawn = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;

// Every score the rewards can change, Silver's before Gold's.
std::string scores(const game_state& g) {
    std::ostringstream out;
    out << "conquest " << g.bonus_conquest[0] << "/" << g.bonus_conquest[1] << ", pools "
        << g.spawn_pools[0]->points << "/" << g.spawn_pools[1]->points << ", bonus spawn "
        << g.bonus_spawn_points[0] << "/" << g.bonus_spawn_points[1] << ", victory " << g.victory_points[0] << "/"
        << g.victory_points[1];
    return out.str();
}

const char* const unchanged = "conquest 0/0, pools 0/0, bonus spawn 0/0, victory 0/0";
// What destroying an enemy creature earns by the rules alone: a conquest
// point for the destroyer's side, bonus spawn points for the piece's owner.
const char* const destroyed_brute = "conquest 1/0, pools 0/0, bonus spawn 0/2, victory 0/0";

struct reward_case {
    const char* name;
    // Makes the Seer's ability on the board.
    std::function<activated_ability*(piece_action_board&)> make;
    std::vector<std::string> script;
    std::string scores;
    std::vector<std::string> reports;
};

piece_in_play in_play;
piece_is_enemy enemy;
piece_is_creature creature;
piece_name_equals squire_only("Squire");
piece_name_equals sentry_only("Sentry");

TEST(ActionAndRewards, EachRewardGoesToItsPlayerOnceThePieceActionTookPlace) {
    const std::string pass = "Pass on Seer's \"may\" ability 'Reap'";
    const std::vector<reward_case> cases = {
        {"conquest for the owner's controller",
         [](piece_action_board& t) {
             return new action_and_gain_conquest_points(t.b.seer, {&enemy, &in_play}, ACTION_SACRIFICE, t.amount(2),
                                                        true, false, spawn, 0, "Reap", "");
         },
         {"Reap: Choose to sacrifice piece Brute"}, "conquest 2/0, pools 0/0, bonus spawn 0/0, victory 0/0",
         {"10035 Brute"}},
        {"conquest for the opponent, whoever controls the actioned piece",
         [](piece_action_board& t) {
             return new action_and_gain_conquest_points(t.b.seer, {&squire_only}, ACTION_SACRIFICE, t.amount(2),
                                                        false, true, spawn, 0, "Reap", "");
         },
         {}, "conquest 0/2, pools 0/0, bonus spawn 0/0, victory 0/0", {"10035 Squire"}},
        {"a missing calculation counts as 0",
         [](piece_action_board& t) {
             return new action_and_gain_conquest_points(t.b.seer, {&squire_only}, ACTION_SACRIFICE, nullptr, false,
                                                        false, spawn, 0, "Reap", "");
         },
         {}, unchanged, {"10035 Squire"}},
        {"declined",
         [](piece_action_board& t) {
             return new action_and_gain_conquest_points(t.b.seer, {&enemy, &in_play}, ACTION_SACRIFICE, t.amount(2),
                                                        true, false, spawn, 0, "Reap", "");
         },
         {pass}, unchanged, {"10035 untargeted"}},
        {"spawn points into the actioned piece's controller's pool",
         [](piece_action_board& t) {
             return new action_and_gain_spawn_points(t.b.seer, {&enemy, &in_play}, ACTION_BANISH, t.amount(2), false,
                                                     false, true, spawn, 0, "Reap", "");
         },
         {"Reap: Banish piece Stalker"}, "conquest 0/0, pools 0/2, bonus spawn 0/0, victory 0/0",
         {"10028 Stalker"}},
        {"spawn points into the owner's controller's pool",
         [](piece_action_board& t) {
             return new action_and_gain_spawn_points(t.b.seer, {&enemy, &in_play}, ACTION_BANISH, t.amount(2), false,
                                                     false, false, spawn, 0, "Reap", "");
         },
         {"Reap: Banish piece Stalker"}, "conquest 0/0, pools 2/0, bonus spawn 0/0, victory 0/0",
         {"10028 Stalker"}},
        {"bonus spawn points",
         [](piece_action_board& t) {
             return new action_and_gain_spawn_points(t.b.seer, {&enemy, &in_play}, ACTION_DESTROY, t.amount(3), false,
                                                     true, false, spawn, 0, "Reap", "");
         },
         {"Destroy Sentry"}, "conquest 1/0, pools 0/0, bonus spawn 3/2, victory 0/0", {"10028 Sentry"}},
        {"victory points for the opponent of the actioned piece's controller",
         [](piece_action_board& t) {
             return new action_and_victory_points(t.b.seer, ACTION_DESTROY, false, false, {&enemy, &in_play},
                                                  {&creature}, t.amount(3), "Reap", "", spawn, 0);
         },
         {"Destroy Brute"}, "conquest 1/0, pools 0/0, bonus spawn 0/2, victory 3/0", {"10034 Brute"}},
        {"victory points for the actioned piece's controller",
         [](piece_action_board& t) {
             return new action_and_victory_points(t.b.seer, ACTION_REMOVE_FROM_GAME, true, true, {&enemy, &in_play},
                                                  {}, t.amount(1), "Reap", "", spawn, 0);
         },
         {"Reap: Remove piece Brute from the game"}, "conquest 0/0, pools 0/0, bonus spawn 0/0, victory 0/1",
         {"10034 Brute"}},
        {"no victory points for a piece the victory conditions reject",
         [](piece_action_board& t) {
             return new action_and_victory_points(t.b.seer, ACTION_DESTROY, false, false, {&enemy, &in_play},
                                                  {&sentry_only}, t.amount(3), "Reap", "", spawn, 0);
         },
         {"Destroy Brute"}, destroyed_brute, {"10034 Brute"}},
    };
    for (const reward_case& c : cases) {
        SCOPED_TRACE(c.name);
        piece_action_board t;
        std::unique_ptr<activated_ability> reap(c.make(t));
        t.activate(reap.get());
        t.play(c.script);
        EXPECT_TRUE(t.offered().empty());
        EXPECT_EQ(c.scores, scores(t.g));
        EXPECT_EQ(c.reports, t.reports);
    }
}

TEST(ActionAndRewards, PointsEnteringAPoolAreAnnouncedOutsideASearchOnly) {
    for (bool searching : {false, true}) {
        SCOPED_TRACE(searching ? "searching" : "not searching");
        piece_action_board t;
        action_and_gain_spawn_points reap(t.b.seer, {&sentry_only}, ACTION_SACRIFICE, t.amount(2), false, false,
                                          true, spawn, 0, "Reap", "");
        t.activate(&reap);
        t.b.silver.is_searching = searching;
        t.play({});
        std::vector<std::string> announced;
        for (const event_recorder::entry& e : t.texts.heard) {
            if (e.id == 603) announced.push_back(e.text);
        }
        EXPECT_EQ(searching ? std::vector<std::string>{}
                            : std::vector<std::string>{"Adding 2 spawn point(s) to pool gold_spawn_pool"},
                  announced);
        EXPECT_EQ(2, t.g.spawn_pools[1]->points);
    }
}

// The disruption reports first, without an outcome; the destination chosen
// then reports that it took place, with the reward.
TEST(ActionAndRewards, ADisruptionRewardsOnceItsDestinationIsChosen) {
    piece_action_board t;
    t.g.cells_by_eval_score[1] = {t.b.at("A1"), t.b.at("B1")};
    action_and_gain_conquest_points reap(t.b.seer, {&enemy, &in_play}, ACTION_DISRUPT, t.amount(2), false, false,
                                         spawn, 0, "Reap", "");
    t.activate(&reap);
    t.play({"Disrupt Brute"});
    EXPECT_EQ(std::vector<std::string>{"10035 Brute"}, t.reports);
    EXPECT_EQ(unchanged, scores(t.g));

    t.play({"Disrupt Brute to [B1]"});
    EXPECT_EQ(t.b.at("B1"), t.b.brute->zone);
    EXPECT_EQ("conquest 2/0, pools 0/0, bonus spawn 0/0, victory 0/0", scores(t.g));
    EXPECT_EQ((std::vector<std::string>{"10035 Brute", "10035 Brute"}), t.reports);
}

TEST(ActionAndRewards, APieceActionThatDidNotTakePlaceRewardsNothingAndNamesItsPiece) {
    piece_action_board t;
    t.g.cells_by_eval_score[0].clear();
    t.g.cells_by_eval_score[1].clear();
    action_and_gain_conquest_points reap(t.b.seer, {&enemy, &in_play}, ACTION_DISRUPT, t.amount(2), false, false,
                                         spawn, 0, "Reap", "");
    t.activate(&reap);
    t.play({"Disrupt Brute"});  // no cell to go to: destroyed instead
    EXPECT_EQ(t.g.gold_graveyard, t.b.brute->zone);
    EXPECT_EQ(destroyed_brute, scores(t.g));
    EXPECT_EQ(std::vector<std::string>{"10035 Brute"}, t.reports);
}

TEST(ActionAndRewards, SpawnPointsHaveATargetWhenAPieceMeetsTheConditionsWhateverItsProtection) {
    piece_action_board t;
    hook_keeper hooks;
    hooks.add(t.g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, [](bool* out, auto&&...) {
        *out = false;
        return true;
    });
    action_and_gain_spawn_points sentry(t.b.seer, {&sentry_only}, ACTION_DESTROY, t.amount(1), false, false, false,
                                        spawn, 0, "Reap", "");
    piece_name_equals nobody("Nobody");
    action_and_gain_spawn_points none(t.b.seer, {&nobody}, ACTION_DESTROY, t.amount(1), false, false, false, spawn,
                                      0, "Reap", "");
    EXPECT_TRUE(sentry.has_valid_target(&t.g));
    EXPECT_FALSE(none.has_valid_target(&t.g));

    // A computer player is not offered a spawn ability without a target.
    t.b.silver.is_human = false;
    sentry.player = none.player = &t.b.silver;
    EXPECT_TRUE(sentry.can_use(&t.g));
    EXPECT_FALSE(none.can_use(&t.g));
}

TEST(ActionAndRewards, UndoingToTheActivationTakesTheRewardBack) {
    piece_action_board t;
    action_and_victory_points reap(t.b.seer, ACTION_SACRIFICE, false, true, {&enemy, &in_play}, {}, t.amount(2),
                                   "Reap", "", spawn, 0);
    const std::string before = dump_state(t.g);
    const int frame = t.activate(&reap);
    t.play({"Reap: Choose to sacrifice piece Stalker"});
    ASSERT_EQ("conquest 0/0, pools 0/0, bonus spawn 0/0, victory 2/0", scores(t.g));

    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
    EXPECT_EQ(nullptr, reap.context_piece);
    EXPECT_EQ(nullptr, reap.context_zone);
    EXPECT_EQ(nullptr, reap.activating_action);
}

}  // namespace
