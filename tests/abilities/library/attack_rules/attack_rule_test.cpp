// The attack and damage rules, loaded from their test piece files onto a
// combat board: which pieces a bodyguard shields, which attacker sets the
// legality rule allows, the damage of typed rolls, the victory-point veto,
// the change to every damage assignment, and the exact undo of each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_labels.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "actions/action_assign_damage.h"
#include "actions/action_regular_attack.h"
#include "actions/action_strike.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/hooks/victory_point_award.h"
#include "players/player.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/scoring_cells.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace attack_rule_tests {

// Silver's Ally and Gold's Foe, plain creatures, stand in C3; the test
// seats the rule pieces it needs.
struct AttackRules : combat_board {
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3");
    std::string before;
    int frame = -1;

    piece* add_creature(player* side, const std::string& name, const std::string& cell) {
        piece* p = t.add_piece(side, name, cell);
        p->is_creature = true;
        p->power = 2;
        p->defense = 1;
        p->life = 2;
        return p;
    }
    piece* add_location(player* side, const std::string& name) {
        piece* p = t.add_piece(side, name, "ZONE_C3");
        p->is_creature = false;
        p->is_location = true;
        return p;
    }
    piece* seat(const std::string& file, player* side, const std::string& cell = "ZONE_C3") {
        piece* p = seat_piece_file(t, ability_piece_path("attack_rules/" + file), side, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    // Commits the position and remembers it; later changes are journaled
    // from the next frame on.
    void settle() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        g.commit_frame(nullptr);
        before = dump_state(g);
        frame = g.commit_frame(nullptr);
    }
    void TearDown() override {
        if (frame < 0) return;
        g.commit_frame(nullptr);
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
    }
    bool may_damage(piece* p) { return run_can_assign_damage_checks(g.can_assign_damage_checks, &g, p, 0); }
    bool legal(const piece_list& attackers, int type) {
        return run_legal_attackers_checks(g.legal_attackers_checks, &g, attackers, type);
    }
};

TEST_F(AttackRules, EachRuleLoadsAsItsClassAndOnlyTheLoadedOnesStayUncopied) {
    piece* guard = seat("shield_bearer.qpd", &t.silver);
    settle();
    ASSERT_EQ(1u, guard->static_abilities.size());
    static_ability* rule = guard->static_abilities[0];
    EXPECT_EQ(ABILITY_TYPE_BODYGUARD, rule->type_id);
    EXPECT_EQ("Bodyguard", ability_label(rule, false, false));
    EXPECT_EQ(0u, ability_label(rule, true, false).find("Bodyguard - Damage cannot be assigned"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&g, rule, ally));
    testing::internal::GetCapturedStdout();
}

TEST_F(AttackRules, ABodyguardShieldsItsLocalAlliesUntilItHasTakenEnoughDamage) {
    piece* guard = seat("shield_bearer.qpd", &t.silver);
    piece* far_ally = add_creature(&t.silver, "Far Ally", "ZONE_B3");
    piece* local_site = add_location(&t.silver, "Local Site");
    settle();
    EXPECT_EQ(1u, g.can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].size());
    EXPECT_FALSE(may_damage(ally));
    // The guard itself, enemies, pieces elsewhere and locations are not its concern.
    EXPECT_TRUE(may_damage(guard));
    EXPECT_TRUE(may_damage(foe));
    EXPECT_TRUE(may_damage(far_ally));
    EXPECT_FALSE(may_damage(local_site));  // not a creature: the default rule
    // One damage reaches its defense of 1: the ally is open to damage.
    g.assign_damage(&t.gold, guard, 1, 0, nullptr);
    EXPECT_TRUE(may_damage(ally));
}

// In a whole strike of three damage against the guard and its ally, the
// first assignment may go only to the guard; once it holds one damage, the
// rest go to the ally.
TEST_F(AttackRules, ABodyguardDecidesTheOffersOfARealDamageAssignment) {
    piece* guard = seat("shield_bearer.qpd", &t.gold);
    ally->power = 3;
    settle();
    t.silver.is_human = true;
    t.gold.is_human = true;
    type_dice_by_count([](int count) { return std::string(count, '1'); });
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    const std::vector<std::vector<std::string>> seen =
        play({"[C3]: Assign 1 attack damage to Shield Bearer"});
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ((std::vector<std::string>{"[C3]: Assign 1 attack damage to Shield Bearer",
                                        "[C3]: Assign 2 attack damage to Shield Bearer",
                                        "[C3]: Assign 3 attack damage to Shield Bearer"}),
              seen[0]);
    EXPECT_EQ(1, g.get_damage(guard));
    EXPECT_EQ(2, g.get_damage(foe));
}

TEST_F(AttackRules, AnAllyThatIsABodyguardItselfIsNeverShielded) {
    seat("shield_bearer.qpd", &t.silver);
    piece* second_guard = seat("shield_bearer.qpd", &t.silver);
    settle();
    EXPECT_TRUE(may_damage(second_guard));
    EXPECT_FALSE(may_damage(ally));
    // Leaving play takes the rule away; undo puts it back.
    const int left = g.frame_counter + 1;
    g.move_piece(second_guard, second_guard->zone, g.silver_graveyard, false, "test");
    g.commit_frame(nullptr);
    EXPECT_EQ(1u, g.can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].size());
    g.undo_to_frame(left);
    EXPECT_EQ(2u, g.can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].size());
}

TEST_F(AttackRules, TheLegalityRuleJudgesOnlyTheSetsThatHoldItsOwner) {
    piece* striker = seat("lone_striker.qpd", &t.silver);
    piece* shy = seat("combat_shy.qpd", &t.silver);
    piece* site = add_location(&t.silver, "Site");
    settle();
    struct legality_case {
        const char* name;
        piece_list attackers;
        int type;
        bool legal;
    } cases[] = {
        {"striker in a strike", {striker}, ATTACK_TYPE_REGULAR, true},
        {"striker in a deathblow", {striker}, ATTACK_TYPE_DEATHBLOW, false},
        {"striker and an ally in a deathblow", {ally, striker}, ATTACK_TYPE_DEATHBLOW, false},
        {"a deathblow without the striker", {ally}, ATTACK_TYPE_DEATHBLOW, true},
        {"shy alone", {shy}, ATTACK_TYPE_REGULAR, false},
        {"shy beside a creature", {shy, ally}, ATTACK_TYPE_DEATHBLOW, true},
        {"shy beside a location", {shy, site}, ATTACK_TYPE_REGULAR, false},
        {"shy in a special attack type", {shy, ally}, ATTACK_TYPE_SPECIAL, false},
    };
    for (const legality_case& c : cases) EXPECT_EQ(c.legal, legal(c.attackers, c.type)) << c.name;
}

// With situation conditions the rule bars every set that holds its owner
// exactly while all of them hold (here: a combat runs and the owner stands
// in its own scoring cell), whatever the attack type.
TEST_F(AttackRules, TheLegalityRulesSituationConditionsBarItsOwnerOnlyWhileAllHold) {
    piece* coward = seat("field_coward.qpd", &t.silver);
    // B2 scores for Silver; C3 does not.
    zone* home = g.get_zone_by_name("ZONE_B2");
    zone* field = c3;
    set_rules_scoring_cell(g, home, 0);
    settle();
    ASSERT_TRUE(g.is_scoring_cell(home, &t.silver));
    ASSERT_FALSE(g.is_scoring_cell(field, &t.silver));
    struct situation_case {
        bool in_combat;
        zone* cell;
        bool legal;
    } cases[] = {{false, field, true}, {false, home, true}, {true, field, true}, {true, home, false}};
    for (const situation_case& c : cases) {
        SCOPED_TRACE(c.cell->name + (c.in_combat ? " in a combat" : ""));
        const int at = g.commit_frame(nullptr);
        g.move_piece(coward, coward->zone, c.cell, false, "test");
        if (c.in_combat) silver_strike(ally);
        EXPECT_EQ(c.legal, legal({coward}, ATTACK_TYPE_REGULAR));
        EXPECT_EQ(c.legal, legal({ally, coward}, ATTACK_TYPE_DEATHBLOW));
        EXPECT_TRUE(legal({ally}, ATTACK_TYPE_REGULAR));
        g.commit_frame(nullptr);
        g.undo_to_frame(at);
    }
}

TEST_F(AttackRules, DiceDamageCountsTheListedFacesForMatchingAttackersOfListedAttacks) {
    piece* caller = seat("blade_caller.qpd", &t.silver);
    piece* seer = seat("triple_seer.qpd", &t.silver, "ZONE_B3");
    settle();
    action_regular_attack* attack = g.take_pooled<action_regular_attack>();
    struct dice_case {
        const char* name;
        piece* attacker;
        int type;
        const char* faces;
        int damage;
    } cases[] = {
        // Blade Caller's blades count for itself in strikes; Triple Seer's
        // 3s count twice for any attacker in strikes.
        {"blades in a strike", caller, ATTACK_TYPE_REGULAR, "1BB", 3},
        {"blades in a deathblow", caller, ATTACK_TYPE_DEATHBLOW, "1BB", 1},
        {"blades by another attacker", ally, ATTACK_TYPE_REGULAR, "1BB", 1},
        {"no listed face", caller, ATTACK_TYPE_REGULAR, "12M", 3},
        {"a three counted twice", ally, ATTACK_TYPE_REGULAR, "3", 5},
        {"a three and a blade", caller, ATTACK_TYPE_REGULAR, "3B", 6},
    };
    for (const dice_case& c : cases) {
        attack->attackers = {c.attacker};
        attack->attack_type = c.type;
        EXPECT_EQ(c.damage, run_dice_damage_modifiers(g.dice_damage_modifiers, &g, dice_damage(c.faces), c.faces,
                                                      attack))
            << c.name;
    }
    attack->attackers.clear();
    (void)seer;
}

TEST_F(AttackRules, ATypedStrikeRollDealsTheExtraDamageAndKeepsItsBlades) {
    seat("blade_caller.qpd", &t.silver);
    settle();
    type_dice([] { return std::string("1BB"); });
    event_recorder counted(g, {EVENT_ID_DONE_CALCULATIONS_FROM_ROLL});
    int blades = -1;
    int damage = -1;
    event_listener read_counts = [&](int, game_state*, const std::string&, void* data) {
        const action_attack* a = static_cast<const action_attack*>(data);
        blades = a->blades_left;
        damage = a->damage_left;
    };
    g.add_event_listener(EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, &read_counts);
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    play({"[C3]: Declare Blade Caller as an attacker"});
    EXPECT_EQ(3, damage);
    EXPECT_EQ(2, blades);
    g.remove_event_listener(EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, &read_counts);
}

TEST_F(AttackRules, TheVictoryPointVetoCancelsGainsOnlyForTheSideItSpeaksAgainst) {
    piece* humble = seat("humble_herald.qpd", &t.silver);
    piece* spite = seat("spite_herald.qpd", &t.silver, "ZONE_SILVER_RESERVES");
    settle();
    // Both sides are offered 2; answers what each gained.
    auto gains = [&] {
        const int silver = g.victory_points[0];
        const int gold = g.victory_points[1];
        award_victory_points(g.victory_point_award_modifiers, &g, 2, &t.silver, nullptr);
        award_victory_points(g.victory_point_award_modifiers, &g, 2, &t.gold, nullptr);
        return std::to_string(g.victory_points[0] - silver) + "/" + std::to_string(g.victory_points[1] - gold);
    };
    // The humble herald is in play; the spiteful one waits in reserves.
    EXPECT_EQ("0/2", gains());
    g.move_piece(humble, humble->zone, g.silver_graveyard, false, "test");
    EXPECT_EQ("2/2", gains());
    g.move_piece(spite, spite->zone, c3, false, "test");
    EXPECT_EQ("2/0", gains());
}

TEST_F(AttackRules, TheVetoLeavesLossesAloneAndTotalsNeverFallBelowZero) {
    seat("humble_herald.qpd", &t.silver);
    settle();
    award_victory_points(g.victory_point_award_modifiers, &g, 0, &t.silver, nullptr);
    EXPECT_EQ(0, g.victory_points[0]);
    g.victory_points[0] = 0;
    award_victory_points(g.victory_point_award_modifiers, &g, -1, &t.silver, nullptr);
    EXPECT_EQ(0, g.victory_points[0]);
    award_victory_points(g.victory_point_award_modifiers, &g, 2, &t.gold, nullptr);
    award_victory_points(g.victory_point_award_modifiers, &g, -1, &t.gold, nullptr);
    EXPECT_EQ(1, g.victory_points[1]);
}

TEST_F(AttackRules, AssignedDamageChangesOncePerAssignmentAfterTheEarlierLayersAndNeverBelowZero) {
    piece* mark = seat("wound_mark.qpd", &t.silver);
    settle();
    EXPECT_EQ(1u, g.assigned_damage_modifiers.layers[HOOK_LAYER_FINAL].size());
    auto assigned = [&](piece* p, int amount) {
        return run_assigned_damage_modifiers(g.assigned_damage_modifiers, &g, p, amount, 0, nullptr);
    };
    EXPECT_EQ(3, assigned(foe, 2));
    EXPECT_EQ(3, assigned(ally, 2));
    // A doubling in the modify layer runs first: the added point is not doubled.
    int_assigned_damage_hook doubling = [](int* out, game_state*, piece*, int, int, void*) {
        *out *= 2;
        return true;
    };
    g.assigned_damage_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&doubling);
    EXPECT_EQ(5, assigned(foe, 2));
    g.assigned_damage_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
    // Two assignments of one point each: the point is added to each.
    for (int n = 0; n < 2; ++n) {
        action_assign_damage* hit = g.take_pooled<action_assign_damage>();
        hit->init(&t.silver, nullptr, foe, 1);
        g.execute_action(hit);
    }
    EXPECT_EQ(4, g.get_damage(foe));
    (void)mark;
}

TEST_F(AttackRules, AssignedDamageOfSeveralRulesAddsUpAndStopsAtZero) {
    seat("wound_mark.qpd", &t.silver);
    seat("stone_skin.qpd", &t.silver);
    settle();
    // Foe: 2 + 1 - 3 = 0; 1 + 1 - 3 stays 0. Ally is no enemy: 2 + 1.
    EXPECT_EQ(0, run_assigned_damage_modifiers(g.assigned_damage_modifiers, &g, foe, 2, 0, nullptr));
    EXPECT_EQ(0, run_assigned_damage_modifiers(g.assigned_damage_modifiers, &g, foe, 1, 0, nullptr));
    EXPECT_EQ(3, run_assigned_damage_modifiers(g.assigned_damage_modifiers, &g, ally, 2, 0, nullptr));
}

}  // namespace attack_rule_tests
