// The special attack on one chosen piece, activated and triggered, as
// Marksman's file gives it: the player's pick among one attack per
// candidate, the opponent naming the target, the attack the player makes
// alone, the variable cost paid with nothing, and undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/special_attack_single_activated.h"
#include "abilities/library/special_attacks/special_attack_single_triggered.h"
#include "actions/action_special_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "marksman_board.h"
#include "support/state_dump.h"

namespace {

struct SpecialAttackSingle : marksman_board {};

const int special_by_creature = DAMAGE_TYPE_SPECIAL_ATTACK | DAMAGE_TYPE_CREATURE;
const int player_special_by_creature = DAMAGE_TYPE_SPECIAL_ATTACK_PLAYER | DAMAGE_TYPE_CREATURE;

TEST_F(SpecialAttackSingle, ThePlayersPickOffersOneAttackPerCandidateAndReportsBeforeAnyAttackRuns) {
    special_attack_single_activated* snipe = this->snipe();
    ASSERT_NE(nullptr, snipe);
    EXPECT_EQ("Snipe", snipe->ability_text);
    EXPECT_TRUE(snipe->has_valid_target(&g));
    const std::string before = dump_state(g);
    const int frame = activate(snipe);

    const std::vector<action_special_attack*> attacks = next_attacks();
    std::vector<std::string> shown;
    std::vector<int> dice;
    for (action_special_attack* a : attacks) {
        shown.push_back(a->to_string());
        dice.push_back(a->num_attack_dice);
        EXPECT_EQ(&t.silver, a->player);
        EXPECT_EQ(&t.silver, a->attacking_player);
        EXPECT_EQ(std::vector<piece*>{marksman}, a->attackers);
        EXPECT_EQ(c3, a->cell);
        EXPECT_EQ(a->defenders.front()->zone, a->target_cell);
        EXPECT_EQ(special_by_creature, a->damage_source_flags);
        EXPECT_EQ(nullptr, a->parent);
    }
    // Every enemy in play, in all_pieces order, each with its own defense
    // as dice; the reserves stay out.
    EXPECT_EQ((std::vector<std::string>{"Marksman: Snipe: Attack in C3 against Brute",
                                        "Marksman: Snipe: Attack in B3 against Sentry",
                                        "Marksman: Snipe: Attack in D4 against Ant",
                                        "Marksman: Snipe: Attack in D4 against Bee",
                                        "Marksman: Snipe: Attack in D4 against Cat",
                                        "Marksman: Snipe: Attack in D4 against Dog",
                                        "Marksman: Snipe: Attack in D4 against Eel",
                                        "Marksman: Snipe: Attack in E5 against Fox",
                                        "Marksman: Snipe: Attack in E5 against Gnu"}),
              shown);
    EXPECT_EQ((std::vector<int>{2, 3, 1, 1, 1, 1, 1, 1, 1}), dice);
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());

    take("Marksman: Snipe: Attack in B3 against Sentry");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ((std::vector<int>{EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ATTACK_DICE_CALCULATED, 2008}), heard_ids());
    EXPECT_EQ("Marksman: Snipe starting in [B3]: number of attack dice 3", events.heard[1].text);

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(2, snipe->state);
}

// The opponent names one of the local enemies; then exactly one attack, by
// the owner although the file also asks the player to attack, and no report.
TEST_F(SpecialAttackSingle, WithTheOpponentsChoiceOneAttackFollowsAndNothingIsReported) {
    special_attack_single_activated* challenge = this->challenge();
    ASSERT_NE(nullptr, challenge);
    const std::string before = dump_state(g);
    const int frame = activate(challenge);
    EXPECT_EQ(1, challenge->state);
    EXPECT_EQ((std::vector<std::string>{"Challenge: Choose Brute", "Challenge: Choose Sentry"}), next_offer());
    for (action* a : g.legal_actions) EXPECT_EQ(&t.gold, a->player);

    take("Challenge: Choose Sentry");
    EXPECT_EQ(sentry, challenge->chosen_piece);
    EXPECT_EQ(2, challenge->state);
    // The named piece is attacked even when it no longer passes.
    sentry->zone = g.get_zone_by_name("ZONE_A1");
    const std::vector<action_special_attack*> attacks = next_attacks();
    ASSERT_EQ(1u, attacks.size());
    ASSERT_EQ(1u, g.legal_actions.size());
    action_special_attack* attack = attacks.front();
    EXPECT_EQ("Marksman: Challenge: Attack in A1 against Sentry", attack->to_string());
    EXPECT_EQ(std::vector<piece*>{marksman}, attack->attackers);
    EXPECT_EQ(2, attack->num_attack_dice);
    sentry->zone = g.get_zone_by_name("ZONE_B3");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ((std::vector<int>{EVENT_ID_ATTACK_DICE_CALCULATED, 2008}), heard_ids());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(nullptr, challenge->chosen_piece);
    EXPECT_EQ(2, challenge->state);
}

// Without a candidate nothing is offered and the resolution is reported at
// once, whoever would have chosen.
TEST_F(SpecialAttackSingle, WithoutACandidateItReportsAtOnce) {
    zone* a1 = g.get_zone_by_name("ZONE_A1");
    for (special_attack_single_activated* a : {challenge(), hex()}) {
        SCOPED_TRACE(a->desc);
        const int first = g.frame_counter + 1;
        g.move_piece(brute, c3, a1, false, nullptr);
        g.move_piece(sentry, sentry->zone, a1, false, nullptr);
        g.commit_frame(nullptr);
        EXPECT_FALSE(a->has_valid_target(&g));
        events.clear();
        activate(a);
        EXPECT_TRUE(next_offer().empty());
        EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
        g.undo_to_frame(first);
    }
}

// The player alone attacks: no attacking piece, the acting player's attack
// (Gold's, in Gold's phase), shown by the ability's text alone, a player's
// special attack; X paid is the dice.
TEST_F(SpecialAttackSingle, ThePlayerMakesTheAttackWithoutAPiece) {
    special_attack_single_activated* hex = this->hex();
    ASSERT_NE(nullptr, hex);
    set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P2);
    hex->x_payment = 3;
    activate(hex);
    const std::vector<action_special_attack*> attacks = next_attacks();
    ASSERT_EQ(2u, attacks.size());
    EXPECT_EQ("Hex: Attack in C3 against Brute", attacks[0]->to_string());
    EXPECT_EQ("Hex: Attack in B3 against Sentry", attacks[1]->to_string());
    for (action_special_attack* a : attacks) {
        EXPECT_TRUE(a->attackers.empty());
        EXPECT_EQ(&t.gold, a->player);
        EXPECT_EQ(&t.gold, a->attacking_player);
        EXPECT_EQ(c3, a->cell);
        EXPECT_EQ(3, a->num_attack_dice);
        EXPECT_EQ(player_special_by_creature, a->damage_source_flags);
    }
    hex->x_payment = -1;
}

TEST_F(SpecialAttackSingle, AVariableCostMayBePaidWithNothing) {
    struct x_case {
        special_attack_single_activated* ability;
        bool variable;
    };
    for (const x_case& c : {x_case{hex(), true}, x_case{snipe(), false}}) {
        std::vector<int> values{7};
        bool allow_zero = false;
        EXPECT_EQ(c.variable, c.ability->get_x_payment_options(&g, values, &allow_zero)) << c.ability->desc;
        EXPECT_TRUE(allow_zero);
        EXPECT_EQ(std::vector<int>{7}, values);
    }
}

// Each trigger starts again with the opponent's choice and no named piece.
TEST_F(SpecialAttackSingle, EachTriggerStartsAgainWithTheOpponentsChoice) {
    special_attack_single_triggered* retort = this->retort();
    ASSERT_NE(nullptr, retort);
    const std::string text = "Resolve Marksman's ability 'Retort'";
    EXPECT_EQ(text, retort->ability_text);
    const std::string before = dump_state(g);
    const int first = g.frame_counter + 1;
    retort->bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
    for (piece* named : {brute, sentry}) {
        event_entity::notify_event(EVENT_ID_PHASE_ENTER, &g, nullptr);
        EXPECT_EQ(1, retort->state);
        EXPECT_EQ(nullptr, retort->chosen_piece);
        EXPECT_EQ((std::vector<std::string>{text + ": Choose Brute", text + ": Choose Sentry"}), next_offer());
        take(text + ": Choose " + named->name);
        EXPECT_EQ(named, retort->chosen_piece);
        EXPECT_TRUE(next_offer().empty());
    }
    EXPECT_EQ((std::vector<int>{EVENT_ID_ATTACK_DICE_CALCULATED, 2008, EVENT_ID_ATTACK_DICE_CALCULATED, 2008}),
              heard_ids());
    EXPECT_EQ("Marksman: " + text + " starting in [B3]: number of attack dice 1", events.heard[2].text);
    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
