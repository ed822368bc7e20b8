// The rewards of the abilities that reward a piece action in the same step
// as its report: conquest points, spawn points and victory points. Then the
// whole family, and the multiple piece actions, in a search: a warm step
// through any of them allocates nothing and undoes exactly.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/framework/action_and_activated_ability.h"
#include "abilities/framework/action_and_add_to_combat_damage.h"
#include "abilities/framework/action_and_assign_damage_activated.h"
#include "abilities/framework/action_and_gain_conquest_points.h"
#include "abilities/framework/action_and_gain_spawn_points.h"
#include "abilities/framework/action_and_no_damage_assign.h"
#include "abilities/framework/action_and_put_all_matching.h"
#include "abilities/framework/action_and_victory_points.h"
#include "abilities/framework/action_multiple_activated.h"
#include "actions/action_regular_attack.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_name_equals.h"
#include "conditions/zone_is_local_to_reference.h"
#include "calculations/discrete_value.h"
#include "journal/events/event_ids.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/hook_test_support.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "support/game_with_copies.h"
#include "support/piece_action_board.h"
#include "support/random_chooser.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// The activation type every ability in the reward cases shares, so that the cases differ only in
// their piece action, their conditions and their reward.
const int spawn = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;

// Every score the rewards can change, Silver's before Gold's.
std::string scores(const game_state& g) {
    // Index 0 is Silver's and 1 is Gold's in every array read here. The spawn pools are read
    // through pointers, so both must exist on the board before this is called.
    std::ostringstream out;
    out << "conquest " << g.bonus_conquest[0] << "/" << g.bonus_conquest[1] << ", pools "
        << g.spawn_pools[0]->points << "/" << g.spawn_pools[1]->points << ", bonus spawn "
        << g.bonus_spawn_points[0] << "/" << g.bonus_spawn_points[1] << ", victory " << g.victory_points[0] << "/"
        << g.victory_points[1];
    return out.str();
}

// The expected scores where nothing is earned: a declined use, a missing calculation, or a piece
// action whose rules give no reward.
const char* const unchanged = "conquest 0/0, pools 0/0, bonus spawn 0/0, victory 0/0";
// What destroying an enemy creature earns by the rules alone: a conquest
// point for the destroyer's side, bonus spawn points for the piece's owner.
const char* const destroyed_brute = "conquest 1/0, pools 0/0, bonus spawn 0/2, victory 0/0";

// One reward case: the ability to build, the choices to play after activating it, and the scores
// and reports expected afterwards.
struct reward_case {
    const char* name;
    // Makes the Seer's ability on the board.
    std::function<activated_ability*(piece_action_board&)> make;
    // Offered texts to choose, in order, after the activation. The list is empty where the ability
    // needs no choice, for instance when only one piece meets its conditions.
    std::vector<std::string> script;
    std::string scores;
    std::vector<std::string> reports;
};

// The conditions are at namespace scope so that the capture-less make lambdas can point at them,
// and so that they outlive every ability built from them.
piece_in_play in_play;
piece_is_enemy enemy;
piece_is_creature creature;
piece_name_equals squire_only("Squire");
piece_name_equals sentry_only("Sentry");

TEST(ActionAndRewards, EachRewardGoesToItsPlayerOnceThePieceActionTookPlace) {
    const std::string pass = "Pass on Seer's \"may\" ability 'Reap'";
    // The rules' own rewards add to the ability's. In the bonus-spawn case, destroying Gold's
    // Sentry gives Silver 1 conquest and Gold 2 bonus spawn, as destroyed_brute does for Brute,
    // and the ability adds 3 to Silver's bonus spawn, giving conquest 1/0 and bonus spawn 3/2.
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
             // Only the Squire meets squire_only, so nothing is offered and the script is empty.
             // The 2 points still go to Gold, index 1, the opponent of the Seer's side.
             return new action_and_gain_conquest_points(t.b.seer, {&squire_only}, ACTION_SACRIFICE, t.amount(2),
                                                        false, true, spawn, 0, "Reap", "");
         },
         {}, "conquest 0/2, pools 0/0, bonus spawn 0/0, victory 0/0", {"10035 Squire"}},
        {"a missing calculation counts as 0",
         [](piece_action_board& t) {
             // A null amount earns nothing, yet the ability still reports the Squire, so the piece
             // action took place.
             return new action_and_gain_conquest_points(t.b.seer, {&squire_only}, ACTION_SACRIFICE, nullptr, false,
                                                        false, spawn, 0, "Reap", "");
         },
         {}, unchanged, {"10035 Squire"}},
        {"declined",
         [](piece_action_board& t) {
             // The same ability as the first case, passed on: no score moves, and the report
             // carries no target.
             return new action_and_gain_conquest_points(t.b.seer, {&enemy, &in_play}, ACTION_SACRIFICE, t.amount(2),
                                                        true, false, spawn, 0, "Reap", "");
         },
         {pass}, unchanged, {"10035 untargeted"}},
        {"spawn points into the actioned piece's controller's pool",
         [](piece_action_board& t) {
             // This case and the next differ in a single boolean. It decides whether Stalker's
             // controller or the Seer's side gets the 2 pool points: 0/2 here, 2/0 below.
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
             // Destroying Brute earns the rules' rewards plus 3 victory points for Silver, Brute's
             // controller's opponent.
             return new action_and_victory_points(t.b.seer, ACTION_DESTROY, false, false, {&enemy, &in_play},
                                                  {&creature}, t.amount(3), "Reap", "", spawn, 0);
         },
         {"Destroy Brute"}, "conquest 1/0, pools 0/0, bonus spawn 0/2, victory 3/0", {"10034 Brute"}},
        {"victory points for the actioned piece's controller",
         [](piece_action_board& t) {
             // Removing a piece from the game earns no conquest and no bonus spawn by the rules,
             // so only the victory point shows, and it goes to Gold, Brute's controller.
             return new action_and_victory_points(t.b.seer, ACTION_REMOVE_FROM_GAME, true, true, {&enemy, &in_play},
                                                  {}, t.amount(1), "Reap", "", spawn, 0);
         },
         {"Reap: Remove piece Brute from the game"}, "conquest 0/0, pools 0/0, bonus spawn 0/0, victory 0/1",
         {"10034 Brute"}},
        {"no victory points for a piece the victory conditions reject",
         [](piece_action_board& t) {
             // The victory conditions accept only Sentry, so destroying Brute earns just what the
             // rules give.
             return new action_and_victory_points(t.b.seer, ACTION_DESTROY, false, false, {&enemy, &in_play},
                                                  {&sentry_only}, t.amount(3), "Reap", "", spawn, 0);
         },
         {"Destroy Brute"}, destroyed_brute, {"10034 Brute"}},
    };
    for (const reward_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh board, so no score or report leaks from one case into the next.
        piece_action_board t;
        // The unique_ptr owns the ability that make allocates. It is declared after the board, so
        // it is destroyed before the board.
        std::unique_ptr<activated_ability> reap(c.make(t));
        t.activate(reap.get());
        t.play(c.script);
        // Once the script has been played, nothing may be left to choose. A pending choice would
        // mean the ability did not finish.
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
        // The flag is set between the activation and the play, so only the resolution runs under
        // it.
        t.b.silver.is_searching = searching;
        t.play({});
        std::vector<std::string> announced;
        for (const event_recorder::entry& e : t.texts.heard) {
            // Of everything the recorder heard, only texts under id 603 are kept. The expected
            // pool message arrives under that id.
            if (e.id == 603) announced.push_back(e.text);
        }
        EXPECT_EQ(searching ? std::vector<std::string>{}
                            : std::vector<std::string>{"Adding 2 spawn point(s) to pool gold_spawn_pool"},
                  announced);
        // Sentry is Gold's, and the 2 points reach Gold's pool whether or not a search runs. Only
        // the message differs.
        EXPECT_EQ(2, t.g.spawn_pools[1]->points);
    }
}

// The ability hears nothing of the disruption until its destination is
// chosen; then it hears once that it took place, and rewards.
TEST(ActionAndRewards, ADisruptionRewardsAndReportsOnceItsDestinationIsChosen) {
    piece_action_board t;
    // The two cells offered as destinations for the disrupted piece.
    t.g.cells_by_eval_score[1] = {t.b.at("A1"), t.b.at("B1")};
    action_and_gain_conquest_points reap(t.b.seer, {&enemy, &in_play}, ACTION_DISRUPT, t.amount(2), false, false,
                                         spawn, 0, "Reap", "");
    t.activate(&reap);
    // This choice only picks the piece. With no destination yet, nothing is reported and no score
    // changes.
    t.play({"Disrupt Brute"});
    EXPECT_TRUE(t.reports.empty());
    EXPECT_EQ(unchanged, scores(t.g));

    // Choosing B1 completes the disruption: Brute moves there, Silver gets the 2 conquest points
    // and the single report follows.
    t.play({"Disrupt Brute to [B1]"});
    EXPECT_EQ(t.b.at("B1"), t.b.brute->zone);
    EXPECT_EQ("conquest 2/0, pools 0/0, bonus spawn 0/0, victory 0/0", scores(t.g));
    EXPECT_EQ(std::vector<std::string>{"10035 Brute"}, t.reports);
}

TEST(ActionAndRewards, APieceActionThatDidNotTakePlaceRewardsNothingAndNamesItsPiece) {
    piece_action_board t;
    // Emptying both destination lists leaves the disruption nowhere to send Brute.
    t.g.cells_by_eval_score[0].clear();
    t.g.cells_by_eval_score[1].clear();
    action_and_gain_conquest_points reap(t.b.seer, {&enemy, &in_play}, ACTION_DISRUPT, t.amount(2), false, false,
                                         spawn, 0, "Reap", "");
    t.activate(&reap);
    t.play({"Disrupt Brute"});  // no cell to go to: destroyed instead
    EXPECT_EQ(t.g.gold_graveyard, t.b.brute->zone);
    // Only the rules' destroy rewards appear; the ability's 2 conquest points are withheld, while
    // its report still names Brute.
    EXPECT_EQ(destroyed_brute, scores(t.g));
    EXPECT_EQ(std::vector<std::string>{"10035 Brute"}, t.reports);
}

TEST(ActionAndRewards, SpawnPointsHaveATargetWhenAPieceMeetsTheConditionsWhateverItsProtection) {
    piece_action_board t;
    hook_keeper hooks;
    // A restrict-layer hook that refuses every destruction. has_valid_target still counts Sentry,
    // so it looks only at the ability's conditions.
    hooks.add(t.g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, [](bool* out, auto&&...) {
        *out = false;
        return true;
    });
    action_and_gain_spawn_points sentry(t.b.seer, {&sentry_only}, ACTION_DESTROY, t.amount(1), false, false, false,
                                        spawn, 0, "Reap", "");
    // A name no piece on the board has, so this ability has no target at all.
    piece_name_equals nobody("Nobody");
    action_and_gain_spawn_points none(t.b.seer, {&nobody}, ACTION_DESTROY, t.amount(1), false, false, false, spawn,
                                      0, "Reap", "");
    EXPECT_TRUE(sentry.has_valid_target(&t.g));
    EXPECT_FALSE(none.has_valid_target(&t.g));

    // A computer player is not offered a spawn ability without a target.
    t.b.silver.is_human = false;
    // can_use is checked for a player, so both abilities need one set before the calls.
    sentry.player = none.player = &t.b.silver;
    EXPECT_TRUE(sentry.can_use(&t.g));
    EXPECT_FALSE(none.can_use(&t.g));
}

TEST(ActionAndRewards, UndoingToTheActivationTakesTheRewardBack) {
    piece_action_board t;
    action_and_victory_points reap(t.b.seer, ACTION_SACRIFICE, false, true, {&enemy, &in_play}, {}, t.amount(2),
                                   "Reap", "", spawn, 0);
    // Dumped before the activation, so the undo below must return to exactly this state.
    const std::string before = dump_state(t.g);
    const int frame = t.activate(&reap);
    t.play({"Reap: Choose to sacrifice piece Stalker"});
    // ASSERT stops here if the reward did not land, since an undo check would then prove nothing.
    // Stalker is Gold's, so the victory points went to Silver, index 0.
    ASSERT_EQ("conquest 0/0, pools 0/0, bonus spawn 0/0, victory 2/0", scores(t.g));

    t.g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(t.g));
    // Besides the game state, the ability's own context pointers must go back to null, or a later
    // use would start from a stale piece, zone or action.
    EXPECT_EQ(nullptr, reap.context_piece);
    EXPECT_EQ(nullptr, reap.context_zone);
    EXPECT_EQ(nullptr, reap.activating_action);
}

// How many of the lines hold the text.
std::size_t lines_holding(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    // Counts matching lines, not matches: a line holding the text twice adds 1.
    for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

struct warm_case {
    const char* name;
    bool in_combat;  // a strike of Silver's runs in C3
    std::function<activated_ability*(piece_action_board&)> make;
};

// At namespace scope, like the conditions above, so the warm cases' capture-less lambdas can use
// them.
piece_is_ally warm_ally;
zone_is_local_to_reference warm_seer_cell;

// A search uses the Seer's ability over and over, each time taking the first
// or the last of every offer (the pass, where there is one), and takes each
// use back: once warm, a use allocates nothing and undoes exactly.
TEST(ActionAndInASearch, AWarmUseAllocatesNothingAndUndoesExactly) {
    const int spawn_type = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
    const std::vector<warm_case> cases = {
        {"conquest points for a disruption", false,
         [](piece_action_board& t) {
             // With this ability the whole first and last choices include the destination cells
             // set below, so both cells get used across the rounds.
             return new action_and_gain_conquest_points(t.b.seer, {&enemy, &in_play}, ACTION_DISRUPT, t.amount(2),
                                                        true, false, spawn_type, 0, "Reap", "");
         }},
        {"spawn points into a pool", false,
         [](piece_action_board& t) {
             return new action_and_gain_spawn_points(t.b.seer, {&enemy, &in_play}, ACTION_BANISH, t.amount(2), true,
                                                     false, true, spawn_type, 0, "Reap", "");
         }},
        {"victory points", false,
         [](piece_action_board& t) {
             return new action_and_victory_points(t.b.seer, ACTION_DESTROY, false, true, {&enemy, &in_play},
                                                  {&creature}, t.amount(3), "Reap", "", spawn_type, 0);
         }},
        {"a follow-up ability", false,
         [](piece_action_board& t) {
             return new action_and_activated_ability(t.b.seer, {&enemy, &in_play}, ACTION_SACRIFICE, true,
                                                     t.b.ability_of(t.b.seer), spawn_type, 0, "Feed", "");
         }},
        {"a damage ban until the combat ends", false,
         [](piece_action_board& t) {
             return new action_and_no_damage_assign(t.b.seer, spawn_type, 0, ACTION_SACRIFICE, {&enemy, &in_play},
                                                    {&warm_ally}, {&warm_seer_cell}, "Shelter", "");
         }},
        {"combat damage taken away", true,
         [](piece_action_board& t) {
             return new action_and_add_to_combat_damage(t.b.seer, t.amount(2), false, true, 1, {&enemy, &in_play},
                                                        ACTION_SACRIFICE, "Fury", "", spawn_type, 0);
         }},
        {"a mass move", false,
         [](piece_action_board& t) {
             return new action_and_put_all_matching(t.b.seer, ACTION_BANISH, {&enemy, &in_play}, {&warm_ally, &creature},
                                                    {&warm_seer_cell}, true, spawn_type, 0, "Rally", "");
         }},
        {"damage to the saved cell's enemies", false,
         [](piece_action_board& t) {
             return new action_and_assign_damage_activated(t.b.seer, {&enemy, &in_play}, t.amount(2), 10555,
                                                           ACTION_SACRIFICE, "Blast", "", spawn_type, 0);
         }},
        {"as many piece actions as there are candidates", false,
         [](piece_action_board& t) {
             return new action_multiple_activated(t.b.seer, spawn_type, 0, ACTION_DESTROY, {&enemy, &in_play},
                                                  t.amount(-1), 10556, true, "Cull", "");
         }},
        {"two disruptions in combat", true,
         [](piece_action_board& t) {
             return new action_multiple_activated(t.b.seer, spawn_type, 0, ACTION_DISRUPT, {&enemy, &in_play},
                                                  t.amount(2), 10556, false, "Cull", "");
         }},
    };
    for (const warm_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board per case, so one ability's warm-up cannot warm another's pools.
        piece_action_board t;
        // Brute and Stalker stand in the Seer's cell, sturdy enough to take
        // damage; the disrupted go to A1 or B1.
        t.b.move(t.b.brute, "C3");
        t.b.move(t.b.stalker, "C3");
        for (piece* p : {t.b.brute, t.b.stalker}) p->life = p->defense = 9;
        t.g.cells_by_eval_score[1] = {t.b.at("A1"), t.b.at("B1")};
        // Reports are counted, announcements ignored, without allocating.
        int reported = 0;
        t.report_listener = [&reported](int, game_state*, const std::string&, void*) { ++reported; };
        t.texts.listener = [](int, game_state*, const std::string&, void*) {};
        // Combat starts before the ability is built and before the baseline dump, so the dump
        // includes the running combat.
        if (c.in_combat) t.start_combat();
        std::unique_ptr<activated_ability> used(c.make(t));
        player* silver = &t.b.silver;
        begin_searching(t.g, *silver);
        // Both come before the dump, so the baseline is the state with the search already set up.
        give_action_groups_room(t.g);
        const std::string before = dump_state(t.g);

        // Each use activates the ability unpaid, so repeated uses in one turn are not refused for
        // their cost.
        auto use_once = [&](game_state& game) { return activate_unpaid(game, silver, used.get()); };
        int played = 0;
        auto round = [&] { played += search_step_both_ways(t.g, use_once, 100); };
        // Twenty rounds fill the pools and buffers a use needs. After that, each round must undo
        // back to the baseline.
        for (int warm = 0; warm < 20; ++warm) round();
        EXPECT_EQ(before, dump_state(t.g));
        // Each use offered something to choose and reported.
        EXPECT_GE(played, 20 * 2 * 2);
        EXPECT_GE(reported, 20 * 2);
        // continue, not a skip, so the remaining cases still have their undo checked. The skip
        // comes once, after the loop.
        if (!allocation_counting_available()) continue;
        // Once warm, further rounds must allocate nothing and still leave the dump unchanged.
        EXPECT_EQ(0, allocations_of(10, round));
        EXPECT_EQ(before, dump_state(t.g));
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
}

// The piece-action abilities one game (the main game or a worker copy) gets
// after its setup, each for nothing once a turn. Silver's first Grub can
// disrupt an enemy for a conquest point (Reap), banish every enemy it may
// (Cull) or disrupt one to spare its allies in its cell in the next combat
// (Shelter); Gold's first Grub can banish an enemy and gather its creatures
// in its cell (Rally) or disrupt one and damage the enemies of its cell
// (Blast).
struct piece_action_kit {
    // Members initialize in declaration order, so both grubs are set by the constructor's init
    // list before any ability below reads them. The conditions and amounts are built before the
    // abilities that point at them.
    piece* silver_grub;
    piece* gold_grub;
    piece_in_play playing;
    piece_is_enemy foe;
    piece_is_ally friend_piece;
    piece_is_creature living;
    zone_is_local_to_reference own_cell;
    discrete_value one{1};
    discrete_value every{-1};
    // Declared before the abilities because their initializers read it.
    const int spawn_type = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
    action_and_gain_conquest_points reap{silver_grub, {&foe, &playing}, ACTION_DISRUPT, &one, true, false,
                                         spawn_type, 0, "Reap", ""};
    action_multiple_activated cull{silver_grub, spawn_type, 0, ACTION_BANISH, {&foe, &playing}, &every, 10556, true,
                                   "Cull", ""};
    action_and_no_damage_assign shelter{silver_grub, spawn_type, 0, ACTION_DISRUPT, {&foe, &playing},
                                        {&friend_piece}, {&own_cell}, "Shelter", ""};
    action_and_put_all_matching rally{gold_grub, ACTION_BANISH, {&foe, &playing}, {&friend_piece, &living},
                                      {&own_cell}, true, spawn_type, 0, "Rally", ""};
    action_and_assign_damage_activated blast{gold_grub, {&foe, &playing}, &one, 10555, ACTION_DISRUPT, "Blast", "",
                                             spawn_type, 0};

    // Each game gets its own kit built against that game's warbands, so the main game and every
    // copy hold separate abilities.
    explicit piece_action_kit(game_state& game)
        : silver_grub(game.silver_warband[0]), gold_grub(game.gold_warband[0]) {
        for (activated_ability* a : std::vector<activated_ability*>{&reap, &cull, &shelter})
            silver_grub->activated_abilities.push_back(a);
        for (activated_ability* a : std::vector<activated_ability*>{&rally, &blast})
            gold_grub->activated_abilities.push_back(a);
        for (activated_ability* a : std::vector<activated_ability*>{&reap, &cull, &shelter, &rally, &blast}) {
            // Each ability acts for the player that owns its grub, so Reap, Cull and Shelter act
            // for Silver and Rally and Blast for Gold.
            a->player = a->owner->owner;
            // Binding to this game comes last, after the ability is on its piece and has its
            // player.
            a->bind(&game, game.all_pieces);
        }
    }
};

struct played_piece_actions {
    game_with_copies::outcome outcome;
    // The reports of the kit's abilities, "<id> <target>...", in order.
    std::vector<std::string> reports;
    int turn = 0;
};

played_piece_actions play_with_piece_actions(int seed) {
    // Declared before played, so it is destroyed after the games that hold pointers into the kits.
    std::vector<std::unique_ptr<piece_action_kit>> kits;  // outlive the games
    // The setup runs once for the main game and once for each copy, and each run that succeeds
    // adds one kit.
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new piece_action_kit(game));
        return true;
    });
    game_state* game = played.game.get();
    // Fixed seeds for both choosers, so a second run with the same game seed makes the same
    // choices.
    random_chooser pickers[2] = {random_chooser(81), random_chooser(82)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_PASS_ON_MAY,
                   EVENT_ID_GAME_OVER});
    played_piece_actions result;
    event_listener reported = [&result](int, game_state*, const std::string&, void* data) {
        // The resolved event passes its details through the void pointer, so they are cast back to
        // read the type id and the targets.
        const event_info_ability_resolved* info = static_cast<event_info_ability_resolved*>(data);
        std::string line = std::to_string(info->ability_type_id);
        for (const piece* p : info->targets) line += " " + p->name;
        result.reports.push_back(line);
    };
    game->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &reported);
    // The copies listen too, so that their listener lists match; what they
    // hear is not kept.
    event_listener ignored = [](int, game_state*, const std::string&, void*) {};
    for (const auto& copy : played.copies) copy->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &ignored);

    game->run_game();

    played.record(result.outcome);
    result.turn = game->turn;
    // Both listeners are locals whose addresses were registered, so they are removed before
    // returning, while they still exist.
    game->remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &reported);
    for (const auto& copy : played.copies) copy->remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &ignored);
    return result;
}

TEST(ActionAndSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    // Seed 67 is played twice. The first run is checked on its own, then the second must match it
    // line for line.
    const played_piece_actions first = play_with_piece_actions(67);
    EXPECT_TRUE(first.outcome.over);
    ASSERT_GT(first.turn, 3);
    // The abilities were used and their piece actions took place.
    for (const char* used : {"'Reap' activated", "'Cull' activated", "'Shelter' activated", "'Rally' activated",
                             "'Blast' activated"}) {
        // Each of the five abilities must have been activated at least once, or the replay check
        // would not cover it.
        EXPECT_GT(lines_holding(first.outcome.lines, used), 0u) << used;
    }
    EXPECT_FALSE(first.reports.empty());
    // Every worker copy must end in the same state as the main game.
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const played_piece_actions again = play_with_piece_actions(67);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.reports, again.reports);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
