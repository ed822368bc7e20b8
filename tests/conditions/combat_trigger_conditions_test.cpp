// The trigger conditions on combat and on the board: declared attackers,
// the attackers of a running attack, damage assigned to a piece, the
// ability's own piece and equal counts of matching pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "actions/action_assign_damage.h"
#include "actions/action_special_attack.h"
#include "actions/action_strike.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_name_equals.h"
#include "conditions/trigger_attacker_matches.h"
#include "conditions/trigger_declared_attackers.h"
#include "conditions/trigger_equal_num_match_pieces.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_piece_assigned_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/combat_board.h"
#include "support/condition_board.h"
#include "support/state_dump.h"
#include "support/trigger_fixture.h"

namespace {

typedef std::vector<std::string> names;

// A strike by Silver's Raider against Gold's Bone in C3, played from the
// choice of its cell to its end: Raider destroys Bone, and Gold's deathblow
// destroys Raider. Silver's Keeper, in B3, carries the triggered abilities
// and a spawn ability that deals damage.
struct TriggerCombatTest : combat_board {
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    test_activated_ability keeper_ability{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    std::vector<std::unique_ptr<test_triggered_ability>> abilities;
    std::vector<std::unique_ptr<trigger_probe>> probes;

    TriggerCombatTest() {
        for (piece* p : {raider, bone, keeper}) {
            p->is_creature = true;
            p->power = 3;
            p->defense = 2;
            p->life = 3;
        }
        keeper_ability.player = &t.silver;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        type_dice([] { return std::string("111"); });
    }

    // A probe of the condition at the event, for an ability of Keeper's
    // that listens for it.
    trigger_probe& probe(int event_id, condition& c) {
        abilities.emplace_back(new test_triggered_ability(keeper, event_id, {&c}));
        probes.emplace_back(new trigger_probe(g, event_id, c, *abilities.back()));
        return *probes.back();
    }

    void strike() {
        g.commit_frame(nullptr);
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        g.execute_action(s);
        play({"Mark Bone for destruction", "Deathblow in [C3]", "Mark Raider for destruction"});
    }

    // An attack by the ability Keeper carries, outside a strike, by the
    // attackers, at C3.
    void special_attack(const std::vector<piece*>& attackers) {
        action_special_attack* attack = g.take_pooled<action_special_attack>();
        attack->init("Firebolt", &keeper_ability, &t.silver, &t.silver, c3, c3, 3, attackers, {});
        g.execute_action(attack);
        play({});
    }
};

TEST_F(TriggerCombatTest, DeclaredAttackersByAttackKind) {
    piece_name_equals named_bone("Bone");
    trigger_declared_attackers strikes_only({}, true);
    trigger_declared_attackers any_declaration({}, false);
    trigger_declared_attackers bone_declared({&named_bone}, false);
    trigger_probe& strikes = probe(EVENT_ID_DECLARED_ATTACKERS, strikes_only);
    trigger_probe& any = probe(EVENT_ID_DECLARED_ATTACKERS, any_declaration);
    trigger_probe& bone_only = probe(EVENT_ID_DECLARED_ATTACKERS, bone_declared);

    // Raider's strike, then Bone's deathblow.
    strike();
    EXPECT_EQ("+-", strikes.heard());
    EXPECT_EQ("++", any.heard());
    EXPECT_EQ("-+", bone_only.heard());

    // A special attack of Keeper's, then one of nobody's.
    special_attack({keeper});
    special_attack({});
    EXPECT_EQ("+---", strikes.heard());
    EXPECT_EQ("+++-", any.heard());
    for (trigger_probe* p : {&strikes, &any, &bone_only}) {
        for (std::size_t n : p->records) EXPECT_EQ(0u, n);
    }
}

TEST_F(TriggerCombatTest, AttackerMatchesReadsTheRunningAttack) {
    piece_name_equals named_bone("Bone");
    trigger_attacker_matches any_attacker({});
    trigger_attacker_matches bone_attacks({&named_bone});
    names heard;
    for (int event : {EVENT_ID_ATTACK_DICE_CALCULATED, EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, EVENT_ID_COMBAT_ENDED}) {
        probe(event, any_attacker);
        probe(event, bone_attacks);
    }
    strike();
    special_attack({});
    for (const auto& p : probes) heard.push_back(p->heard());
    // Dice counted for Raider's attack, Bone's deathblow and the attack of
    // nobody; the roll counted for Raider's attack; the combat's end.
    EXPECT_EQ(names({"++-", "-+-", "+", "-", "+", "-"}), heard);
}

TEST_F(TriggerCombatTest, AssignedDamageByTheDamagesSource) {
    struct damage_case {
        const char* name;
        std::vector<int> types;
        const char* heard;  // the strike's two damages, then the ability's
    } cases[] = {
        {"regular attack", {DAMAGE_TYPE_REGULAR_ATTACK}, "+--"},
        {"deathblow", {DAMAGE_TYPE_DEATHBLOW_ATTACK}, "-+-"},
        {"a creature's ability", {DAMAGE_TYPE_UNKNOWN, DAMAGE_TYPE_CREATURE}, "--+"},
        {"any", {DAMAGE_TYPE_ANY}, "+++"},
        {"none listed", {}, "---"},
        {"unknown only", {DAMAGE_TYPE_UNKNOWN}, "---"},
    };
    std::vector<std::unique_ptr<trigger_piece_assigned_damage>> conditions;
    std::vector<trigger_probe*> listening;
    for (const damage_case& c : cases) {
        conditions.emplace_back(new trigger_piece_assigned_damage({}, c.types));
        listening.push_back(&probe(EVENT_ID_DAMAGE_ASSIGNED, *conditions.back()));
    }
    piece_name_equals named_raider("Raider");
    trigger_piece_assigned_damage raider_hit({&named_raider}, {DAMAGE_TYPE_ANY});
    trigger_probe& raider_only = probe(EVENT_ID_DAMAGE_ASSIGNED, raider_hit);

    strike();
    // Keeper's ability deals 1 damage to Keeper itself.
    action_assign_damage* hurt = g.take_pooled<action_assign_damage>();
    hurt->init(&t.silver, &keeper_ability, keeper, 1);
    g.execute_action(hurt);

    for (std::size_t i = 0; i < listening.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].heard, listening[i]->heard());
        // Passing, the damaged piece became the context piece.
        for (std::size_t n = 0; n < listening[i]->answers.size(); ++n)
            EXPECT_EQ(listening[i]->answers[n] ? 1u : 0u, listening[i]->records[n]);
    }
    EXPECT_EQ("-+-", raider_only.heard());
    EXPECT_EQ("Raider", name_of(abilities.back()->context_piece));
    EXPECT_EQ("Keeper", name_of(abilities[2]->context_piece));
}

// A piece condition that accepts the pieces of the listed names.
class named_among : public condition {
public:
    names accepted;
    explicit named_among(const names& accepted_) : condition("named among"), accepted(accepted_) {}
    bool test_piece(game_state*, ability*, piece* p) override {
        return std::find(accepted.begin(), accepted.end(), p->name) != accepted.end();
    }
};

// The board's pieces, wherever they are, counted for the side that controls
// them, as seen from Brute, Gold's.
TEST(BoardTriggers, EqualNumberOfMatchingPiecesCountsByController) {
    struct count_case {
        const char* name;
        names matching;
        bool seer_to_gold;
        bool expected;
    } cases[] = {
        {"no piece matches", {"Nobody"}, false, true},
        {"one a side, on the board", {"Seer", "Brute"}, false, true},
        {"one a side, wherever", {"Fallen", "Banished"}, false, true},
        {"Seer taken by Gold", {"Seer", "Brute"}, true, false},
        {"Seer taken by Gold evens the count", {"Seer", "Brute", "Squire", "Exile"}, true, true},
        {"every piece", {}, false, false},
    };
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        named_among filter(c.matching);
        condition_list pieces;
        if (!c.matching.empty()) pieces.push_back(&filter);
        trigger_equal_num_match_pieces equal(pieces);
        test_triggered_ability a(b.brute, EVENT_ID_TURN_ENDED, {&equal});
        if (c.seer_to_gold) b.seer->controller = &b.gold;
        bool resolve = true;
        EXPECT_EQ(c.expected, equal.test_trigger(&b.game, &a, nullptr, &resolve));
        EXPECT_TRUE(resolve);
        EXPECT_EQ(0u, b.game.open_change_count());
    }
}

TEST(BoardTriggers, OwningPieceMatchTestsTheAbilitysPieceAtAnyEvent) {
    condition_board b;
    piece_in_play in_play;
    trigger_owning_piece_match on_board({&in_play});
    test_triggered_ability a(b.recruit, EVENT_ID_PIECE_DESTROYED, {&on_board});
    test_triggered_ability other_event(b.recruit, EVENT_ID_PHASE_ENTER, {&on_board});
    bool resolve = true;
    EXPECT_FALSE(on_board.test_trigger(&b.game, &a, nullptr, &resolve));
    b.move(b.recruit, "C2");
    EXPECT_TRUE(on_board.test_trigger(&b.game, &a, nullptr, &resolve));
    EXPECT_TRUE(on_board.test_trigger(&b.game, &other_event, &b, &resolve));
    EXPECT_TRUE(resolve);
    EXPECT_EQ(0u, b.game.open_change_count());
}

}  // namespace
