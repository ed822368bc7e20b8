// An attacker's ability that trades attack dice for a follow-up ability:
// when it triggers, what it offers once the dice are counted, and what
// accepting and declining do, in a strike and in a special attack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/fewer_attack_dice_and_activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "actions/action_regular_attack.h"
#include "actions/action_strike.h"
#include "calculations/discrete_value.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "journal/events/listener_registration.h"
#include "support/ability_piece_board.h"
#include "support/combat_board.h"
#include "journal/events/event_listener.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

typedef std::vector<std::string> texts;

const std::string fewer_dice_accept_two = "Rush: Roll 2 fewer dice?";
const std::string fewer_dice_decline = "Pass on Raider's \"may\" ability 'Rush'";

// Every attack die shows 1 while it lives.
struct ones_on_every_die {
    std::vector<std::string> saved = attack_die_faces;
    ones_on_every_die() { attack_die_faces = {"1"}; }
    ~ones_on_every_die() { attack_die_faces = saved; }
};

// Silver's Raider strikes Gold's Bone in C3 with three dice. Raider carries
// Rush: roll N fewer dice to mark an enemy creature. Silver's Keeper, in
// B3, carries Rush's twin, which never attacks. Gold's Crow stands in D4.
struct FewerDiceTest : combat_board {
    ones_on_every_die ones;
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    discrete_value n_two{2};
    test_mark_piece_ability mark{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    fewer_attack_dice_and_activated_ability rush{raider, &n_two, &mark, "Rush", "Roll fewer dice to mark one."};
    test_mark_piece_ability keepers_mark{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    fewer_attack_dice_and_activated_ability twin{keeper, &n_two, &keepers_mark, "Twin", ""};
    // The dice of each roll, in order.
    texts rolled;
    // Cleared, no roll is written down (a test that counts allocations).
    bool recording_rolls = true;
    event_listener roll_listener = [this](int, game_state*, const std::string&, void* data) {
        if (recording_rolls) rolled.push_back(static_cast<event_info_attack_dice_roll*>(data)->dice);
    };
    std::string start;

    FewerDiceTest() {
        for (piece* p : {raider, bone, keeper}) {
            p->is_creature = true;
            p->power = 3;
            p->defense = 2;
            p->life = 3;
        }
        g.add_event_listener(EVENT_ID_ATTACK_DICE_ROLLED, &roll_listener);
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        for (fewer_attack_dice_and_activated_ability* a : {&rush, &twin}) {
            a->owner->triggered_abilities.push_back(a);
            a->player = a->owner->controller;
            a->bind(&g, g.all_pieces);
        }
        // Mark acts for Gold until Rush hands it to its own player.
        mark.player = &t.gold;
        g.commit_frame(nullptr);
        start = dump_state(g);
    }

    std::vector<texts> strike(const texts& script) {
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        first_frame = g.execute_action(s);
        return play(script);
    }

    void undo_all() {
        g.commit_frame(nullptr);
        g.undo_to_frame(first_frame);
        first_frame = -1;
        EXPECT_EQ(start, dump_state(g));
    }
};

// Restraint Archer, read from its piece file, makes its special attack of
// three dice on Gold's Bone, every die a 1. Accepting "Roll 2 fewer dice?"
// costs two dice as in a strike: one die is rolled and the damage is its
// own; declining rolls all three.
struct FewerDiceOnASpecialAttack : ability_piece_board {
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    // The number of dice of each roll, in order.
    std::vector<int> rolled;

    FewerDiceOnASpecialAttack() : ability_piece_board("composites/restraint_archer.qpd") {
        bone->defense = 9;
        bone->life = 9;
        type_dice_by_count([this](int count) {
            rolled.push_back(count);
            return std::string(static_cast<std::size_t>(count), '1');
        });
        start("ZONE_C3", {}, true, {});
        triggered_ability* aim = owner->triggered_abilities.at(0);
        aim->player = &t.silver;
        aim->bind(&g, g.all_pieces);
        g.commit_frame(nullptr);
    }

    // The attack made and the offer answered with the text, played to its
    // end; answers the attack's frame.
    int attack_answering(const std::string& answer) {
        rolled.clear();
        const int frame = activate(activated_at(0));
        EXPECT_EQ(texts({"Steady Aim: Roll 2 fewer dice?", "Pass on Restraint Archer's \"may\" ability 'Steady Aim'"}),
                  next_offer());
        EXPECT_TRUE(rolled.empty());
        take(answer);
        for (int guard = 0; guard < 20 && !next_offer().empty(); ++guard) g.execute_action(g.legal_actions.front());
        return frame;
    }
};

TEST_F(FewerDiceOnASpecialAttack, AcceptingRollsFewerDiceAndTheDamageComesFromThoseKept) {
    const std::string ready = dump_state(g);
    const int frame = attack_answering("Steady Aim: Roll 2 fewer dice?");
    EXPECT_EQ(std::vector<int>{1}, rolled);
    EXPECT_EQ(1, g.get_damage(bone));
    EXPECT_EQ(1, g.bonus_conquest[0]);
    g.commit_frame(nullptr);
    g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(g));

    attack_answering("Pass on Restraint Archer's \"may\" ability 'Steady Aim'");
    EXPECT_EQ(std::vector<int>{3}, rolled);
    EXPECT_EQ(3, g.get_damage(bone));
    EXPECT_EQ(0, g.bonus_conquest[0]);
}

TEST_F(FewerDiceTest, AcceptedTheAttackLosesTheDiceBeforeTheFollowUpRunsForTheAttackersPlayer) {
    std::vector<texts> seen = strike({fewer_dice_accept_two});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(texts({fewer_dice_accept_two, fewer_dice_decline}), seen[0]);
    // Mark chose Bone, the one enemy creature, for Silver; one die was left.
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(&t.silver, mark.player);
    EXPECT_EQ(bone, mark.context_piece);
    EXPECT_EQ(texts({"1"}), rolled);
    ASSERT_NE(nullptr, rush.counted_attack);
    EXPECT_EQ(1, rush.counted_attack->num_attack_dice);
    // The twin's piece did not attack: it never triggered.
    EXPECT_EQ(1, twin.state);
    EXPECT_EQ(nullptr, twin.counted_attack);
    EXPECT_FALSE(is_listener_registered(&g, EVENT_ID_ATTACK_DICE_CALCULATED, &twin.dice_listener));
    EXPECT_FALSE(is_listener_registered(&g, EVENT_ID_ATTACK_DICE_CALCULATED, &rush.dice_listener));
    undo_all();
    EXPECT_EQ(&t.gold, mark.player);
}

TEST_F(FewerDiceTest, OfferedUpToAsManyDiceAsTheAttackHas) {
    struct dice_case {
        const char* name;
        int n;
        const char* choice;  // null: nothing chosen
        bool offered;
        texts rolled;
        int marks;
    } cases[] = {
        {"two fewer, declined", 2, "Pass on Raider's \"may\" ability 'Rush'", true, {"111"}, 0},
        {"as many as it has", 3, "Rush: Roll 3 fewer dice?", true, {}, 1},
        {"one more than it has", 4, nullptr, false, {"111"}, 0},
    };
    for (const dice_case& c : cases) {
        SCOPED_TRACE(c.name);
        discrete_value n(c.n);
        rush.num_dice_calculation = &n;
        rolled.clear();
        std::vector<texts> seen = strike(c.choice != nullptr ? texts{c.choice} : texts{});
        bool offer_seen = false;
        for (const texts& choice : seen) {
            for (const std::string& text : choice) offer_seen = offer_seen || text.find("fewer dice") != std::string::npos;
        }
        EXPECT_EQ(c.offered, offer_seen);
        EXPECT_EQ(c.rolled, rolled);
        EXPECT_EQ(c.marks, g.bonus_conquest[0]);
        undo_all();
    }
    rush.num_dice_calculation = &n_two;
}

TEST_F(FewerDiceTest, AStepByStepUndoRestoresTheDiceAndTheStep) {
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    first_frame = g.execute_action(s);
    // Played up to the offer.
    for (int guard = 0; guard < 50; ++guard) {
        g.build_legal_actions();
        if (g.legal_actions.size() != 1) break;
        g.execute_action(g.legal_actions.front());
    }
    ASSERT_EQ(texts({fewer_dice_accept_two, fewer_dice_decline}), offered());
    EXPECT_EQ(2, rush.state);
    EXPECT_EQ(2, rush.num_fewer_dice);
    action_attack* attack = rush.counted_attack;
    ASSERT_NE(nullptr, attack);
    EXPECT_EQ(3, attack->num_attack_dice);
    const std::string at_offer = dump_state(g);

    const int accepted = g.execute_action(g.legal_actions.front());
    EXPECT_EQ(1, attack->num_attack_dice);
    EXPECT_EQ(3, rush.state);
    g.undo_to_frame(accepted);
    EXPECT_EQ(at_offer, dump_state(g));
    EXPECT_EQ(3, attack->num_attack_dice);
    EXPECT_EQ(2, rush.state);
    undo_all();
}

// A search plays Raider's strike over and over, accepting or declining the
// offer, and takes each back: once warm, a strike with the offer and the
// follow-up allocates nothing and undoes exactly.
TEST_F(FewerDiceTest, AWarmStrikeInASearchAllocatesNothingAndUndoesExactly) {
    recording_rolls = false;
    begin_searching(g, t.silver);
    give_action_groups_room(g);
    const std::string before = dump_state(g);

    auto strike_once = [&](game_state& game) {
        action_strike* s = game.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        return game.execute_action(s);
    };
    int played = 0;
    auto round = [&] {
        for (bool take_last : {false, true}) played += search_step(g, strike_once, take_last, 100);
    };
    for (int warm = 0; warm < 30; ++warm) round();
    EXPECT_EQ(before, dump_state(g));
    EXPECT_GE(played, 30 * 2 * 4);
    // The offer was made and the nested ability ran.
    EXPECT_GT(mark.resolve_calls, 0);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    start_counting_allocations();
    for (int n = 0; n < 10; ++n) round();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
