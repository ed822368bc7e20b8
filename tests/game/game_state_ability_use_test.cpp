/*
 * Exercises how game_state handles activated abilities. It checks whether a cost can be paid,
 * paying it from an attack's blades or a player's spawn pool, recording uses in per-kind lists,
 * answering from conditions, and clearing uses on the combat-end and turn-end events. It also
 * covers spawn zones and damage. Most tests take a dump_state snapshot, act, then commit a frame
 * and undo to it, which checks that every change went through the journal and is taken back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_attack.h"
#include "conditions/condition.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Short names for the activation types used in the case tables.
const int blade_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT;
const int blade_non_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;
const int spawn = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
const int spawn_variable = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE;
const int shield = ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD;

// A situation condition with a fixed answer.
class fixed_condition : public condition {
public:
    explicit fixed_condition(bool answer) : condition("fixed"), answer(answer) {}
    // Answers every situation test with the fixed value, so an ability's conditions can be made to
    // hold or fail.
    bool test_situation(game_state*, ability*) override { return answer; }
    bool answer;
};

struct ability_game : test_game {
    piece* owner;

    // Pool 0 goes to silver and pool 1 to gold, and the owner piece is silver's, so spawn costs
    // below are checked against and paid from pool 0.
    ability_game() {
        silver.spawn_pool = game.spawn_pools[0];
        gold.spawn_pool = game.spawn_pools[1];
        owner = add_piece(&silver, "Adept", "ZONE_C3");
    }
};

TEST(AbilityUse, WhatACostNeedsAndWhetherItCanBePaid) {
    struct cost_case {
        int type, cost, amount;
        bool payable;
    };
    // Blade codes compare the amount with the blades they need: one is enough for a single blade
    // or a multiblade but not for a double multiblade; a double blade needs two and a triple blade
    // three; no blade and shield need none.
    const cost_case cases[] = {
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, 0, false},
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, 1, true},
        {blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE, 1, false},
        {blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE, 2, true},
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE, 1, true},
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE, 1, false},
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE, 2, false},
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE, 3, true},
        {blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, 0, true},
        {shield, ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD, 0, true},
        // Spawn types ask the controller's pool, which holds 3 points.
        {spawn, 2, 3, true},
        {spawn, 2, 4, false},
        {spawn_variable, ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS, 0, true},
    };
    // Each case builds a fresh game, so pool points and used lists never carry over between cases.
    for (const cost_case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", cost " + std::to_string(c.cost) + ", amount " +
                     std::to_string(c.amount));
        ability_game t;
        t.silver.spawn_pool->points = 3;
        test_activated_ability a(t.owner, c.type, c.cost);
        EXPECT_EQ(c.payable, t.game.can_pay_activation_cost(&a, c.amount));
    }
}

TEST(AbilityUse, PayingTakesBladesFromTheAttackAndPointsFromThePlayer) {
    struct pay_case {
        const char* name;
        int type, amount, blades_before;
        bool attack_pays;  // the payer is the attack, else the player
        int blades_after, points_after;
    };
    // Blades drop by the count each code takes and stop at 0, as in "never below no blades", where
    // 1 blade less a double multiblade leaves 0. Spawn types take the amount from the silver pool:
    // 5 - 2 = 3 and 5 - 4 = 1.
    const pay_case cases[] = {
        {"single blade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, 3, true, 2, 5},
        {"double blade", blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE, 3, true, 1, 5},
        {"multiblade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE, 3, true, 2, 5},
        {"double multiblade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE, 3, true, 1, 5},
        {"triple blade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE, 3, true, 0, 5},
        {"never below no blades", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE, 1, true, 0, 5},
        {"a code of no blades", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_NO_BLADE, 3, true, 3, 5},
        {"spawn points", spawn, 2, 3, false, 3, 3},
        {"variable spawn points", spawn_variable, 4, 3, false, 3, 1},
        {"shield pays nothing", shield, ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD, 3, true, 3, 5},
        // A payer of the wrong kind pays nothing.
        {"spawn ability, attack payer", spawn, 2, 3, true, 3, 5},
        {"blade ability, player payer", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, 3, false, 3,
         5},
    };
    for (const pay_case& c : cases) {
        SCOPED_TRACE(c.name);
        ability_game t;
        t.silver.spawn_pool->points = 5;
        action_attack attack;
        attack.blades_left = c.blades_before;
        // The amount doubles as the ability's cost here, so spawn cases pay exactly what they are
        // asked.
        test_activated_ability a(t.owner, c.type, c.amount);
        const std::string before = dump_state(t.game);

        // activation_payer wraps either the attack or the player; a payer of the kind that doesn't
        // suit the ability type pays nothing.
        t.game.pay_activation_cost(&a, c.amount,
                                   c.attack_pays ? activation_payer(&attack) : activation_payer(&t.silver));
        EXPECT_EQ(c.blades_after, attack.blades_left);
        EXPECT_EQ(c.points_after, t.silver.spawn_pool->points);

        // Undoing to a fresh frame must bring back the attack's blades and the whole dumped state,
        // so each payment has to go through the journal.
        t.game.undo_to_frame(t.game.commit_frame(nullptr));
        EXPECT_EQ(c.blades_before, attack.blades_left);
        EXPECT_EQ(before, dump_state(t.game));
    }
    ability_game t;
    test_activated_ability a(t.owner, spawn, 2);
    // A null payer records no change at all.
    t.game.pay_activation_cost(&a, 2, nullptr);
    EXPECT_TRUE(t.game.changes.empty()) << "nobody pays";
}

TEST(AbilityUse, UseIsRecordedPerKindAndMultibladesAreNeverUsedUp) {
    struct use_case {
        const char* name;
        int type, cost;
        bool in_spawn_list, in_other_list, reported_used;
    };
    // Spawn types go to used_spawn_abilities, and single blade, triple blade and shield uses go to
    // used_abilities. Multiblade codes go in neither list and never report used. A spawn ability
    // with a multiblade code lands in the spawn list yet still reports unused, so the report looks
    // at the cost code as well as the list.
    const use_case cases[] = {
        {"spawn", spawn, 3, true, false, true},
        {"variable spawn", spawn_variable, 0, true, false, true},
        {"spawn with a multiblade code", spawn, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE, true, false, false},
        {"single blade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, false, true, true},
        {"triple blade", blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE, false, true, true},
        {"multiblade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE, false, false, false},
        {"double multiblade", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE, false, false,
         false},
        {"shield", shield, ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD, false, true, true},
    };
    for (const use_case& c : cases) {
        SCOPED_TRACE(c.name);
        ability_game t;
        test_activated_ability a(t.owner, c.type, c.cost);
        const std::string before = dump_state(t.game);
        EXPECT_FALSE(t.game.was_ability_used(&a));

        // With record set, activate_ability both records the use and returns whether the ability
        // can resolve, which is true here.
        EXPECT_TRUE(t.game.activate_ability(&a, true));
        EXPECT_EQ(c.in_spawn_list ? std::vector<activated_ability*>{&a} : std::vector<activated_ability*>{},
                  t.game.used_spawn_abilities);
        EXPECT_EQ(c.in_other_list ? std::vector<activated_ability*>{&a} : std::vector<activated_ability*>{},
                  t.game.used_abilities);
        EXPECT_EQ(c.reported_used, t.game.was_ability_used(&a));

        t.game.undo_to_frame(t.game.commit_frame(nullptr));
        EXPECT_EQ(before, dump_state(t.game));
        EXPECT_FALSE(t.game.was_ability_used(&a));
    }
}

TEST(AbilityUse, ActivationAnswersWhetherTheAbilityCanResolve) {
    ability_game t;
    fixed_condition holds(true), fails(false);
    test_activated_ability a(t.owner, spawn, 1);
    // One failing condition among several is enough to make activation answer false.
    a.conditions = {&holds, &fails};
    // Without a record nothing is journaled; the answer is still given.
    EXPECT_FALSE(t.game.activate_ability(&a, false));
    EXPECT_TRUE(t.game.changes.empty());
    EXPECT_FALSE(t.game.was_ability_used(&a));
    // A spawn ability that cannot resolve still counts as used.
    EXPECT_FALSE(t.game.activate_ability(&a, true));
    EXPECT_TRUE(t.game.was_ability_used(&a));
    // With only the holding condition left, the answer turns true.
    a.conditions = {&holds};
    EXPECT_TRUE(t.game.activate_ability(&a, false));
}

TEST(AbilityUse, BladeUseLastsUntilTheCombatEndsAndSpawnUseUntilTheTurnEnds) {
    ability_game t;
    test_activated_ability blade(t.owner, blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    test_activated_ability spawner(t.owner, spawn, 2);
    t.game.activate_ability(&blade, true);
    t.game.activate_ability(&spawner, true);

    // The combat-end event clears blade uses only; the spawn use lasts until the turn ends.
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &t.game, nullptr);
    EXPECT_FALSE(t.game.was_ability_used(&blade));
    EXPECT_TRUE(t.game.was_ability_used(&spawner));

    // The blade list is the only one a blade ability is looked for in.
    t.game.used_spawn_abilities.push_back(&blade);
    // A blade ability put into the spawn list therefore still reads as unused.
    EXPECT_FALSE(t.game.was_ability_used(&blade));
    // Taken out again so that the turn-end check starts from the recorded lists only.
    t.game.used_spawn_abilities.pop_back();

    event_entity::notify_event(EVENT_ID_TURN_ENDED, &t.game, nullptr);
    EXPECT_FALSE(t.game.was_ability_used(&spawner));
}

TEST(AbilityUse, SpawnZonesAccumulateAndDamageClearsThroughTheJournal) {
    ability_game t;
    piece* fresh = t.add_piece(&t.gold, "Raider", "ZONE_C4");
    zone* b5 = t.game.get_zone_by_name("ZONE_B5");
    zone* c1 = t.game.get_zone_by_name("ZONE_C1");
    // The owner's damage is set before the snapshot, so undo must bring back this 3.
    t.game.damage[t.owner] = 3;
    const std::string before = dump_state(t.game);

    // Adding the same zone twice keeps both entries; index 0 holds silver's zones and index 1
    // gold's.
    t.game.add_spawn_zone(&t.silver, b5);
    t.game.add_spawn_zone(&t.silver, b5);
    t.game.add_spawn_zone(&t.gold, c1);
    t.game.clear_damage(t.owner);
    // Clearing a piece that has no damage entry still creates one of 0.
    t.game.clear_damage(fresh);
    EXPECT_EQ((std::vector<zone*>{b5, b5}), t.game.spawn_zones[0]);
    EXPECT_EQ(std::vector<zone*>{c1}, t.game.spawn_zones[1]);
    EXPECT_EQ(0, t.game.damage.at(t.owner));
    EXPECT_EQ(1u, t.game.damage.count(fresh)) << "a piece without damage gets an entry of 0";

    // The spawn zones and both damage changes are undone together, leaving the dump as it was
    // before them.
    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
}

}  // namespace
