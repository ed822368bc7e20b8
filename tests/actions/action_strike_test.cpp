/*
 * Tests the strike action: it starts a battle in a cell, offers its side's pieces there as
 * attacker declarations, and then starts a regular attack with the chosen ones. The fixture puts
 * Silver's Crow, Ash and Bone and Gold's Dusk in C3, and lettered names make the order of the
 * offers visible. offered() runs the strike's first two steps and returns the texts of the last
 * group offered. Tests cover which sets each kind of chooser sees, a strike with nothing to
 * attack, the attack built from a declaration and the undo back to the offer, an attack reused
 * from the pool, and equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_declare_attackers.h"
#include "actions/action_regular_attack.h"
#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "support/runner_game.h"
#include "players/position_evaluation.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"

namespace {

// Gives the display text of each action, in order.
std::vector<std::string> texts(const std::vector<action*>& actions) {
    std::vector<std::string> out;
    for (const action* a : actions) out.push_back(a->to_string());
    return out;
}

// Silver's Crow, Ash and Bone (listed in that order in the cell) face Gold's
// Dusk in C3.
struct Strike : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    piece* crow = g.creature(&g.silver, "Crow", "C3");
    piece* ash = g.creature(&g.silver, "Ash", "C3");
    piece* bone = g.creature(&g.silver, "Bone", "C3");
    piece* dusk = g.creature(&g.gold, "Dusk", "C3");
    event_recorder events;
    // Collects every group the strike offers. offered() reads only the last one.
    action_group_list out;
    action_strike strike;

    void SetUp() override {
        ash->set_name("Ash (A)");
        bone->set_name("Bone (B)");
        crow->set_name("Crow (C)");
        dusk->set_name("Dusk (D)");
        // A human Silver is offered every set. Computers and searches get fewer, as the second
        // test shows.
        g.silver.is_human = true;
        game->first_player = &g.silver;
        game->second_player = &g.gold;
        g.set_phase(PHASE_ID_ACTION1_P1);
        events.listen(*game, {EVENT_ID_INFO, EVENT_ID_COMBAT_STARTED, EVENT_ID_DECLARED_ATTACKERS});
        // The baseline frame that undo_to_frame and undo_open_changes return to.
        game->commit_frame(nullptr);
        strike.init(&g.silver, &g.silver, g.cell("C3"));
    }

    // Runs the first two steps and answers the alternatives offered.
    std::vector<std::string> offered() {
        // The first step picks the cell and starts the battle, and the second offers the
        // declarations. Both report that the strike goes on.
        EXPECT_TRUE(strike.execute(game, out));
        EXPECT_TRUE(strike.execute(game, out));
        if (out.empty()) return {};
        return texts(*out.back());
    }
};

// Seven nonempty subsets of the three are offered. Their order matches a count down from 7 to 1
// with Crow as the high bit, Bone the middle bit and Ash the low bit, so 6 is Bone and Crow. Each
// text lists the names sorted.
TEST_F(Strike, APersonChoosesAmongEverySubsetWholeSetFirstFirstCreatureAloneLast) {
    EXPECT_EQ("[C3]: Declare strike", strike.to_string());
    EXPECT_EQ((std::vector<std::string>{
                  "[C3]: Declare Ash (A), Bone (B), Crow (C) as attackers",
                  "[C3]: Declare Bone (B), Crow (C) as attackers",
                  "[C3]: Declare Ash (A), Crow (C) as attackers",
                  "[C3]: Declare Crow (C) as an attacker",
                  "[C3]: Declare Ash (A), Bone (B) as attackers",
                  "[C3]: Declare Bone (B) as an attacker",
                  "[C3]: Declare Ash (A) as an attacker",
              }),
              offered());
    EXPECT_EQ("[C3]: Declare attackers for strike", strike.to_string());
    // The strike's attack becomes the game's current battle as soon as the declarations are
    // offered.
    EXPECT_EQ(static_cast<action*>(strike.attack), game->current_battle);
    EXPECT_EQ(g.cell("C3"), strike.attack->target_cell);
    // The cell is marked as struck already at the offer, before anyone is declared.
    EXPECT_TRUE(game->zone_was_struck(g.cell("C3")));
    EXPECT_EQ((std::vector<std::string>{"1 [C3]: Cell chosen for strike 2012", "2006 *",
                                        "1 [C3]: Strike starting 2006"}),
              events.lines());
    // Every declaration is parented to the strike that offered it.
    for (action* a : *out.back()) EXPECT_EQ(&strike, a->parent);
}

TEST_F(Strike, AComputerOrASearchGetsOnlyTheFirstLegalSet) {
    // Refuses every set that holds Bone.
    bool_pieces_int_hook no_bone = [this](bool* answer, game_state*, const piece_list& attackers, int) {
        for (piece* p : attackers) {
            if (p == bone) {
                *answer = false;
                return true;
            }
        }
        return false;
    };
    const struct {
        bool human;
        bool searching;
        bool veto_bone;
        std::vector<std::string> expected;
    } cases[] = {
        {false, false, false, {"[C3]: Declare Ash (A), Bone (B), Crow (C) as attackers"}},
        {true, true, false, {"[C3]: Declare Ash (A), Bone (B), Crow (C) as attackers"}},
        {true, false, true,
         {"[C3]: Declare Ash (A), Crow (C) as attackers", "[C3]: Declare Crow (C) as an attacker",
          "[C3]: Declare Ash (A) as an attacker"}},
        {false, false, true, {"[C3]: Declare Ash (A), Crow (C) as attackers"}},
    };
    // A computer, or a human while the game searches, gets only the first legal set. The veto
    // removes every set with Bone and keeps the order of the rest.
    for (const auto& c : cases) {
        g.silver.is_human = c.human;
        g.set_searching(c.searching);
        if (c.veto_bone) register_hook(game, game->legal_attackers_checks, HOOK_LAYER_RESTRICT, &no_bone);
        strike.init(&g.silver, &g.silver, g.cell("C3"));
        out.clear();
        EXPECT_EQ(c.expected, offered()) << c.human << c.searching << c.veto_bone;
        // Takes back this case's uncommitted changes, so the next case starts from the SetUp
        // frame.
        game->undo_open_changes();
    }
}

TEST_F(Strike, AStrikeWithNobodyToAttackEndsWithoutCombatButTheCellStaysStruck) {
    // Moving Dusk leaves only Gold's Tower location in C3, and the strike finds nothing there to
    // attack.
    game->move_piece(dusk, dusk->zone, g.cell("D3"), false, nullptr);
    g.location(&g.gold, "Tower", "C3");
    game->commit_frame(nullptr);
    events.clear();

    // The first step runs, and the second ends the strike without offering anything or opening a
    // battle. C3 still counts as struck.
    EXPECT_TRUE(strike.execute(game, out));
    EXPECT_FALSE(strike.execute(game, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(nullptr, game->current_battle);
    EXPECT_TRUE(game->zone_was_struck(g.cell("C3")));
    ASSERT_EQ(2u, events.lines().size());
    EXPECT_EQ("1 [C3]: No (remaining) pieces present to be attacked in cell -", events.lines()[1]);

    // Nobody of the striker's own in the cell either.
    action_strike elsewhere;
    // D3 holds only Gold's Dusk, so this time the strike has nobody to attack with, and its
    // message says so.
    elsewhere.init(&g.silver, &g.silver, g.cell("D3"));
    EXPECT_TRUE(elsewhere.execute(game, out));
    EXPECT_FALSE(elsewhere.execute(game, out));
    EXPECT_EQ("1 [D3]: No (remaining) pieces present to attack in cell -", events.lines().back());
}

TEST_F(Strike, TheChosenDeclarationStartsTheAttackWithTheSummedPowerAndUndoesToTheOffer) {
    ash->power = 4;
    bone->power = 2;
    crow->power = 3;
    game->resolution_stack.push_back(game->take_group_list());
    game->execute_action(&strike);
    game->build_legal_actions();
    // After the first pass the strike itself is the only action offered, and running it again
    // yields the seven declarations.
    EXPECT_EQ((std::vector<std::string>{"[C3]: Declare attackers for strike"}), texts(game->legal_actions));
    game->execute_action(&strike);
    game->build_legal_actions();
    ASSERT_EQ(7u, game->legal_actions.size());
    // The state and score at the offer, to compare after the undo.
    const std::string offered_state = dump_state(*game);
    const int offered_value = evaluate_position(*game, g.silver);

    // Index 1 is Bone and Crow, by the order the first test shows.
    action* bone_and_crow = game->legal_actions[1];
    const int frame = game->execute_action(bone_and_crow);
    EXPECT_EQ("2000 *", events.lines().back());
    EXPECT_EQ(action_battle::STATE_START_ATTACK, strike.state);
    EXPECT_EQ((std::vector<piece*>{bone, crow}), strike.attackers);
    EXPECT_EQ("[C3]: Done declaring attackers for strike", strike.to_string());

    game->build_legal_actions();
    game->execute_action(&strike);
    action_regular_attack* attack = strike.attack;
    // The number of dice is the sum of the declared attackers' power: Bone 2 plus Crow 3 gives 5.
    EXPECT_EQ(5, attack->num_attack_dice);
    EXPECT_EQ((std::vector<piece*>{bone, crow}), attack->attackers);
    EXPECT_EQ(ATTACK_TYPE_REGULAR, attack->attack_type);
    game->build_legal_actions();
    ASSERT_EQ(1u, game->legal_actions.size());
    EXPECT_EQ(static_cast<action*>(attack), game->legal_actions[0]);

    // Undo returns the strike to declaring, with no attackers, while its attack stays the current
    // battle.
    game->undo_to_frame(frame);
    EXPECT_EQ(action_battle::STATE_DECLARE_ATTACKERS, strike.state);
    EXPECT_TRUE(strike.attackers.empty());
    EXPECT_EQ(static_cast<action*>(strike.attack), game->current_battle);
    EXPECT_EQ(offered_state, dump_state(*game));
    // The running attack has no attackers again, so an evaluation made after
    // a search tried the declaration counts none.
    EXPECT_TRUE(attack->attackers.empty());
    EXPECT_EQ(0, attack->num_attack_dice);
    EXPECT_EQ(offered_value, evaluate_position(*game, g.silver));
}

// An attack back in its pool still holds its last battle; the strike that
// takes it again must not show those attackers to a search's evaluation
// before its own are declared.
TEST_F(Strike, ARecycledAttackStartsTheStrikeWithNothingOfItsLastBattle) {
    ash->power = 4;
    bone->power = 2;
    // An attack of an earlier search step, given back with that step's
    // temporaries.
    ++game->search_depth;
    action_regular_attack* old = game->take_pooled<action_regular_attack>();
    old->init(&g.silver, &g.silver, g.cell("D3"), g.cell("D3"), 6, {ash, bone}, {dusk});
    old->attacker_deathblow_cells.push_back(g.cell("D3"));
    game->release_temporaries();
    --game->search_depth;
    const int before = evaluate_position(*game, g.silver);

    // The strike's first step takes that same pooled attack, which is why the next line can
    // compare the pointers.
    EXPECT_TRUE(strike.execute(game, out));
    ASSERT_EQ(old, strike.attack);
    EXPECT_EQ(static_cast<action*>(old), game->current_battle);
    // The reused attack's attackers, defenders, deathblow cells and dice are emptied, and it
    // targets C3.
    EXPECT_TRUE(old->attackers.empty());
    EXPECT_TRUE(old->defenders.empty());
    EXPECT_TRUE(old->attacker_deathblow_cells.empty());
    EXPECT_EQ(0, old->num_attack_dice);
    EXPECT_EQ(g.cell("C3"), old->target_cell);
    EXPECT_EQ(before, evaluate_position(*game, g.silver));
}

TEST_F(Strike, BattlesAndDeclarationsCompareByCellAndAttackerNames) {
    runner_game other;
    piece* ash2 = other.creature(&other.silver, "Ash", "C3");
    ash2->set_name("Ash (A)");
    action_strike here, there, elsewhere;
    here.init(&g.silver, &g.silver, g.cell("C3"));
    there.init(&other.silver, &other.silver, other.cell("C3"));
    elsewhere.init(&g.silver, &g.silver, g.cell("D3"));
    // here and there belong to different game states. They compare equal because their cells and
    // attackers have the same names and their player is the same.
    there.player = &g.silver;  // the same side, as in a worker copy's counterpart
    here.attackers = {ash};
    there.attackers = {ash2};
    elsewhere.attackers = {ash};
    EXPECT_TRUE(here.equals(there));
    EXPECT_FALSE(here.equals(elsewhere));
    // A second attacker makes them unequal in both directions, so attacker lists must match in
    // full.
    there.attackers.push_back(ash2);
    EXPECT_FALSE(here.equals(there));
    EXPECT_FALSE(there.equals(here));
    // Any state without its own text shows its number.
    EXPECT_EQ("Strike unknown state \"7\"", (here.state = 7, here.to_string()));

    action_declare_attackers one, same, more, deathblow;
    // The parent and the last flag differ from same's, and the two still compare equal, so only
    // the attacker names decide.
    one.init(&g.silver, nullptr, {ash}, false);
    same.init(&g.silver, &strike, {ash2}, true);
    more.init(&g.silver, nullptr, {ash, bone}, false);
    deathblow.init(&g.silver, nullptr, {}, false);
    EXPECT_TRUE(one.equals(same));
    EXPECT_FALSE(one.equals(more));
    EXPECT_FALSE(one.equals(here));
    // These declarations have no parent strike, and their text ends in "for deathblow".
    EXPECT_EQ("Declare Ash (A) as an attacker for deathblow", one.to_string());
    EXPECT_EQ("Declare Ash (A), Bone (B) as attackers for deathblow", more.to_string());
    EXPECT_EQ("Declare no attackers for deathblow", deathblow.to_string());
}

}  // namespace
