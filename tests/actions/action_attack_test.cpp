#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "actions/action_assign_attack_damage.h"
#include "actions/action_regular_attack.h"
#include "foundation/count_limits.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"

namespace {

// Silver's Ash strikes Gold's Bone and Crow (defense 2, life 3) in C3; the
// attack is at its damage state. Silver chooses the assignments.
struct DamageChoicesTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_C3");
    event_recorder info{g, {EVENT_ID_INFO}};
    action_regular_attack* attack = nullptr;
    std::vector<action*> choices;
    bool last_choice = false;

    DamageChoicesTest() {
        for (piece* p : {bone, crow}) {
            p->defense = 2;
            p->life = 3;
        }
        attack = silver_strike(ash);
        attack->state = action_attack::STATE_ASSIGN_DAMAGE;
        g.commit_frame(nullptr);
    }

    // The alternatives as "<piece> <amount>".
    std::vector<std::string> make_choices() {
        last_choice = false;
        attack->make_assign_damage_choices(&g, &last_choice, choices);
        std::vector<std::string> shown;
        for (action* a : choices) {
            action_assign_attack_damage* d = static_cast<action_assign_attack_damage*>(a);
            EXPECT_EQ(attack, d->attack);
            EXPECT_EQ(attack->player, d->player);
            shown.push_back(d->piece->display_name + " " + std::to_string(d->amount));
        }
        return shown;
    }
};

struct choice_case {
    const char* name;
    bool human;
    bool searching;
    int damage_left;
    std::vector<std::string> expected;
    bool last_choice;
};

class DamageChoiceCases : public DamageChoicesTest, public ::testing::WithParamInterface<choice_case> {};

TEST_P(DamageChoiceCases, AlternativesDependOnWhoChooses) {
    const choice_case& c = GetParam();
    t.silver.is_human = c.human;
    t.gold.is_searching = c.searching;
    attack->damage_left = c.damage_left;
    EXPECT_EQ(c.expected, make_choices());
    EXPECT_EQ(c.last_choice, last_choice);
    EXPECT_TRUE(info.heard.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, DamageChoiceCases,
    ::testing::Values(
        // A person may give each piece anything from 0 to all.
        choice_case{"Human", true, false, 3,
                    {"Bone 0", "Bone 1", "Bone 2", "Bone 3", "Crow 0", "Crow 1", "Crow 2", "Crow 3"}, false},
        // A computer only reaches the defense and the life.
        choice_case{"Computer", false, false, 3, {"Bone 2", "Bone 3", "Crow 2", "Crow 3"}, false},
        choice_case{"ComputerShortOfDamage", false, false, 1, {"Bone 1", "Crow 1"}, false},
        // A person's choices during a search are a computer's.
        choice_case{"HumanDuringSearch", true, true, 3, {"Bone 2", "Bone 3", "Crow 2", "Crow 3"}, false},
        choice_case{"NothingLeft", true, false, 0, {}, true},
        choice_case{"ComputerBelowNothing", false, false, -2, {}, true},
        choice_case{"HumanBelowNothing", true, false, -2, {}, true}),
    [](const ::testing::TestParamInfo<choice_case>& info) { return std::string(info.param.name); });

TEST_F(DamageChoicesTest, TheLastCandidateTakesAllThatIsLeft) {
    attack->damage_left = 3;
    std::vector<std::string> first = make_choices();
    ASSERT_EQ(8u, first.size());
    action_group_list none;
    choices[2]->execute(&g, none);  // 2 to Bone
    EXPECT_EQ((std::vector<std::string>{"Crow 1"}), make_choices());
    EXPECT_TRUE(last_choice);
}

// A damaged piece that leaves the cell is no candidate any more: the
// candidates still to be damaged are counted, so the two left share the
// rest instead of the first taking it all.
TEST_F(DamageChoicesTest, ADamagedPieceThatLeftTheCellLeavesTheOthersToChooseAmong) {
    t.silver.is_human = false;
    piece* dune = t.add_piece(&t.gold, "Dune", "ZONE_C3");
    dune->defense = 2;
    dune->life = 3;
    attack->damage_left = 5;
    ASSERT_EQ((std::vector<std::string>{"Bone 2", "Bone 3", "Crow 2", "Crow 3", "Dune 2", "Dune 3"}), make_choices());
    action_group_list none;
    choices[0]->execute(&g, none);  // 2 to Bone
    g.shift_piece(bone, c3, g.get_zone_by_name("ZONE_C4"));

    EXPECT_EQ((std::vector<std::string>{"Crow 2", "Crow 3", "Dune 2", "Dune 3"}), make_choices());
    EXPECT_FALSE(last_choice);
    choices[0]->execute(&g, none);  // 2 to Crow
    EXPECT_EQ((std::vector<std::string>{"Dune 1"}), make_choices());
    EXPECT_TRUE(last_choice);
}

TEST_F(DamageChoicesTest, PiecesOffTheBoardOrAlreadyDamagedAreNeverEligible) {
    t.silver.is_human = false;
    piece* dune = t.add_piece(&t.gold, "Dune", "ZONE_GOLD_RESERVES");
    attack->defenders = {dune, bone, crow};
    attack->damaged_pieces = {crow};
    attack->damage_left = 3;
    // Three candidates less one damaged leaves two: no last-candidate rule.
    EXPECT_EQ((std::vector<std::string>{"Bone 2", "Bone 3"}), make_choices());
    EXPECT_FALSE(last_choice);

    attack->damaged_pieces = {crow, bone};
    EXPECT_TRUE(make_choices().empty());
    EXPECT_TRUE(last_choice);
    EXPECT_EQ((std::vector<std::string>{"[C3]: No more pieces eligible to assign damage to"}), info.texts());
}

TEST_F(DamageChoicesTest, NoEligibilityTextDuringASearch) {
    attack->damaged_pieces = {bone, crow};
    attack->damage_left = 2;
    t.silver.is_searching = true;
    EXPECT_TRUE(make_choices().empty());
    EXPECT_TRUE(last_choice);
    EXPECT_TRUE(info.heard.empty());
}

// Crow cannot be damaged while Bone has less than the threshold on it: the
// check of a bodyguard.
struct ThresholdTest : DamageChoicesTest {
    int threshold = 2;
    bool_piece_int_hook bodyguard = [this](bool* allowed, game_state* game, piece* p, int) {
        if (p != crow || game->get_damage(bone) >= threshold) return false;
        *allowed = false;
        return true;
    };
    event_recorder damage_events{g, {EVENT_ID_DAMAGE_ASSIGNED}};

    ThresholdTest() {
        g.can_assign_damage_checks.layers[HOOK_LAYER_RESTRICT].push_back(&bodyguard);
        g.commit_frame(nullptr);
        t.silver.is_human = false;
        attack->damage_left = 5;
    }
};

TEST_F(ThresholdTest, AmountsStartWhereAnotherPieceBecomesEligible) {
    const std::string before = dump_state(g);
    const int frame_counter = g.frame_counter;
    EXPECT_EQ((std::vector<std::string>{"Bone 2", "Bone 3", "Bone 4", "Bone 5"}), make_choices());
    EXPECT_FALSE(last_choice);
    // The trials were taken back and left no frame and no text.
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(0, g.get_damage(bone));
    EXPECT_TRUE(attack->damaged_pieces.empty());
    EXPECT_EQ(5, attack->damage_left);
    EXPECT_EQ(frame_counter, g.frame_counter);
    EXPECT_EQ(0u, g.open_change_count());
    EXPECT_FALSE(t.silver.is_searching);
    EXPECT_TRUE(info.heard.empty());
    // The trials were assignments like any other, heard by the rules.
    EXPECT_EQ(2u, damage_events.heard.size());
}

TEST_F(ThresholdTest, ACheckThatNeverLiftsLeavesOneAlternative) {
    threshold = 99;
    t.silver.is_searching = true;
    EXPECT_EQ((std::vector<std::string>{"Bone 5"}), make_choices());
    EXPECT_TRUE(last_choice);
    EXPECT_TRUE(t.silver.is_searching);
    EXPECT_EQ(0, g.get_damage(bone));
}

// Damage made of numbers at the int limits: the amounts are tried and
// offered one by one only up to most_offered_choices of them, and the
// whole rest besides.
TEST_F(ThresholdTest, DamageAtTheIntLimitIsOfferedInBoundedSteps) {
    attack->damage_left = INT_MAX;
    std::vector<std::string> expected;
    for (int amount = 2; amount <= 2 + most_offered_choices; ++amount)
        expected.push_back("Bone " + std::to_string(amount));
    expected.push_back("Bone " + std::to_string(INT_MAX));
    EXPECT_EQ(expected, make_choices());
    EXPECT_FALSE(last_choice);

    // No amount tried opens Crow: Bone takes it all.
    threshold = INT_MAX;
    EXPECT_EQ((std::vector<std::string>{"Bone " + std::to_string(INT_MAX)}), make_choices());
    EXPECT_TRUE(last_choice);
    EXPECT_EQ(0, g.get_damage(bone));

    // A person's menu: every amount to the ceiling, and all of it.
    g.can_assign_damage_checks.layers[HOOK_LAYER_RESTRICT].clear();
    t.silver.is_human = true;
    const std::vector<std::string> shown = make_choices();
    ASSERT_EQ(2u * (most_offered_choices + 2), shown.size());
    EXPECT_EQ("Bone 0", shown.front());
    EXPECT_EQ("Bone " + std::to_string(most_offered_choices), shown[most_offered_choices]);
    EXPECT_EQ("Bone " + std::to_string(INT_MAX), shown[most_offered_choices + 1]);
    EXPECT_EQ("Crow " + std::to_string(INT_MAX), shown.back());
}

TEST_F(ThresholdTest, TheSearchKeepsTheRunningExecutionOneFrame) {
    // Something the running step changed before it builds the choices stays
    // in its frame, and an undo of that frame takes back all of it.
    const std::string before = dump_state(g);
    const std::size_t frames = g.frames.size();
    attack->state = action_attack::STATE_ASSIGN_DAMAGE;
    const int frame = g.execute_action(attack);
    EXPECT_EQ(frames + 1, g.frames.size());
    EXPECT_EQ(0, g.get_damage(bone));
    ASSERT_FALSE(g.resolution_stack.empty());
    const action_group* offered = g.resolution_stack.back()->back();
    EXPECT_EQ(4u, offered->size());
    g.undo_to_frame(frame);
    EXPECT_EQ(frames, g.frames.size());
    EXPECT_EQ(before, dump_state(g));
}

// An assignment of a chosen amount, through the assigned-damage rules.
struct assign_case {
    const char* name;
    int amount;
    int hook_delta;  // added by a hook; -100 sets the result to 1
    int expected_damage;
    bool event;
};

class AssignDamageCases : public DamageChoicesTest, public ::testing::WithParamInterface<assign_case> {};

TEST_P(AssignDamageCases, TheChosenAmountIsSpentWhateverIsDealt) {
    const assign_case& c = GetParam();
    int_assigned_damage_hook change = [&c](int* value, game_state*, piece*, int, int, void*) {
        if (c.hook_delta == 0) return false;
        *value = c.hook_delta == -100 ? 1 : *value + c.hook_delta;
        return true;
    };
    g.assigned_damage_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&change);
    event_recorder damage_events{g, {EVENT_ID_DAMAGE_ASSIGNED}};
    attack->damage_left = 3;

    action_assign_attack_damage* assign = g.take_pooled<action_assign_attack_damage>();
    assign->init(&t.silver, bone, c.amount, attack);
    action_group_list out;
    EXPECT_FALSE(assign->execute(&g, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(c.expected_damage, g.get_damage(bone));
    EXPECT_EQ(3 - c.amount, attack->damage_left);
    EXPECT_EQ((std::vector<piece*>{bone}), attack->damaged_pieces);
    EXPECT_EQ(c.event ? 1u : 0u, damage_events.heard.size());
    // Inside a combat the damage is not damage outside combat.
    EXPECT_FALSE(g.damage_outside_combat_pending);
    g.assigned_damage_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

INSTANTIATE_TEST_SUITE_P(Amounts, AssignDamageCases,
                         ::testing::Values(assign_case{"Nothing", 0, 0, 0, false},
                                           assign_case{"Lowered", 3, -100, 1, true},
                                           assign_case{"Raised", 2, 1, 3, true},
                                           assign_case{"LoweredToNothing", 2, -5, 0, false}),
                         [](const ::testing::TestParamInfo<assign_case>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DamageChoicesTest, AssignmentsCompareByShownNameAndAmount) {
    piece* other_bone = t.add_piece(&t.gold, "Bone", "ZONE_B4");
    attack->target_cell = g.get_zone_by_name("ZONE_B4");
    action_assign_attack_damage* a = g.take_pooled<action_assign_attack_damage>();
    action_assign_attack_damage* b = g.take_pooled<action_assign_attack_damage>();
    a->init(&t.silver, bone, 2, attack);
    b->init(&t.silver, other_bone, 2, nullptr);
    EXPECT_TRUE(a->equals(*b));
    b->init(&t.silver, other_bone, 3, nullptr);
    EXPECT_FALSE(a->equals(*b));
    b->init(&t.silver, crow, 2, nullptr);
    EXPECT_FALSE(a->equals(*b));
    b->init(&t.gold, bone, 2, nullptr);
    EXPECT_FALSE(a->equals(*b));
    EXPECT_FALSE(a->equals(*attack));
    EXPECT_EQ("[B4]: Assign 2 attack damage to Bone", a->to_string());
}

TEST_F(DamageChoicesTest, DamageOutsideACombatIsFlaggedForHandling) {
    g.current_battle = nullptr;
    EXPECT_TRUE(g.assign_damage(&t.silver, bone, 2, DAMAGE_TYPE_CREATURE, nullptr));
    EXPECT_TRUE(g.damage_outside_combat_pending);
    EXPECT_EQ((std::vector<std::string>{"Assigned 2 damage to Bone [total 2]"}), info.texts());
    g.undo_open_changes();
    EXPECT_FALSE(g.damage_outside_combat_pending);
    EXPECT_EQ(0u, g.damage.count(bone));
}

TEST_F(DamageChoicesTest, EndOfAnAttackThatIsNotAStrikesLeavesTheBattleAlone) {
    event_recorder ended{g, {2008, EVENT_ID_COMBAT_ENDED}};
    attack->attack_type = ATTACK_TYPE_SPECIAL;
    attack->end(&g);
    EXPECT_EQ(attack, g.current_battle);
    ASSERT_EQ(1u, ended.heard.size());
    EXPECT_EQ(2008, ended.heard[0].id);
    EXPECT_EQ(attack, ended.heard[0].data);
    EXPECT_EQ("Attack has ended", info.texts().back());
}

TEST_F(DamageChoicesTest, BaseStepsEndTheAttackSilently) {
    action_attack plain;
    plain.state = action_attack::STATE_ROLL_DICE;
    action_group_list out;
    EXPECT_FALSE(plain.execute(&g, out));
    EXPECT_EQ(action_attack::STATE_ROLL_DICE, plain.state);
    plain.state = 0;
    EXPECT_FALSE(plain.execute(&g, out));
    EXPECT_EQ("Unknown attack", plain.to_string());
    EXPECT_TRUE(info.heard.empty());
    EXPECT_TRUE(out.empty());
}

}  // namespace
