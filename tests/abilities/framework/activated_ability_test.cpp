/*
 * Tests for single activated abilities. They check when can_use lets an ability be offered and
 * when execute resolves it, clears its activation record and turns a step's alternatives into
 * action groups. The in_graveyard and targeting_ability helpers let each test control one input to
 * those checks: where the owner stands, or whether a target exists. Each test builds its own
 * test_game and one owner piece, and changes fields such as zone, answer or current_battle
 * directly between calls to the ability.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actions/action_attack.h"
#include "actions/action_choose_piece.h"
#include "conditions/condition.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// A piece condition that holds for a piece in either graveyard.
class in_graveyard : public condition {
public:
    in_graveyard() : condition("in graveyard") {}
    // Holds whenever game_state reports the piece in a graveyard; the ability argument is ignored.
    bool test_piece(game_state* game, ability*, piece* p) override { return game->is_in_graveyard(p); }
};

// A spawn ability that may or may not find a target.
class targeting_ability : public test_activated_ability {
public:
    // Returned as is by has_valid_target, so a test row can remove the target without building
    // one.
    bool target = true;
    // The spawn activation type is what places this ability under the computer-and-search filter
    // that the table test walks through.
    targeting_ability(piece* owner) : test_activated_ability(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2) {}
    bool has_valid_target(game_state*) override { return target; }
};

TEST(ActivatedAbility, ActivationConditionsAreAnyOf) {
    test_game t;
    game_state& g = t.game;
    // The ability starts with its default activation condition, so a piece standing in C3 can use
    // it.
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_activated_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                             ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    a.player = &t.silver;
    EXPECT_TRUE(a.can_use(&g));

    // Setting the zone pointer directly is enough for can_use to see the move; no game action is
    // run.
    owner->zone = g.silver_graveyard;
    EXPECT_FALSE(a.can_use(&g));
    in_graveyard graveyard;
    a.add_activation_condition(&graveyard);
    // Any single passing condition is enough: the default one fails in the graveyard, and the
    // added one lets the ability through.
    EXPECT_TRUE(a.can_use(&g));

    owner->zone = g.silver_reserves;
    // Reserves satisfy neither the cell condition nor the graveyard one.
    EXPECT_FALSE(a.can_use(&g));
    // An empty list allows nothing.
    a.activation_conditions.clear();
    owner->zone = g.get_zone_by_name("ZONE_C3");
    EXPECT_FALSE(a.can_use(&g));
}

// Spawn abilities are offered to a computer player, and inside any search,
// only when they could act; a human outside a search is offered them anyway.
TEST(ActivatedAbility, SpawnAbilitiesForComputersMustBeAbleToAct) {
    // One row per combination: who holds the ability, whether a search is running, whether a
    // target exists, and whether the situation conditions pass.
    struct test_case {
        const char* name;
        bool human;
        bool searching;
        bool target;
        bool situation;
        bool expected;
    } cases[] = {
        {"human, able", true, false, true, true, true},
        {"human, no target", true, false, false, true, true},
        {"human, conditions fail", true, false, true, false, true},
        {"human searching, no target", true, true, false, true, false},
        {"computer, able", false, false, true, true, true},
        {"computer, no target", false, false, false, true, false},
        {"computer, conditions fail", false, false, true, false, false},
    };
    // Each row gets a fresh game, so the flags set for one row cannot carry into the next.
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_game t;
        game_state& g = t.game;
        piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
        targeting_ability a(owner);
        fixed_situation situation(c.situation);
        // The fixed_situation is the ability's only situation condition, so the row's value
        // decides whether the conditions pass.
        a.conditions = {&situation};
        a.player = &t.silver;
        t.silver.is_human = c.human;
        // The search flag is set on Gold, the other player. The human row with no target still
        // expects false, so a search by either side removes the human's exemption.
        t.gold.is_searching = c.searching;
        a.target = c.target;
        EXPECT_EQ(c.expected, a.can_use(&g));
    }
}

TEST(ActivatedAbility, BladeAbilitiesIgnoreTheSituationConditionsInTheTest) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.gold, "Ashwarden", "ZONE_C3");
    test_activated_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                             ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    fixed_situation fails(false);
    a.conditions = {&fails};
    a.player = &t.gold;
    // The failing situation condition does not block the blade ability from being offered. It only
    // stops it from resolving, as the next check shows.
    EXPECT_TRUE(a.can_use(&g));
    EXPECT_FALSE(a.can_resolve(&g));
}

TEST(ActivatedAbility, CombatBladeAbilityDoesNothingOutsideACombat) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_activated_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                             ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    a.player = &t.silver;
    a.answer = true;
    action_choose_piece stale;
    a.pending_actions.push_back(&stale);
    // Leaves a stale pending action and activating action in place. The first execute must not
    // consume them.
    a.set_activating_action(&g, &stale);
    action_group_list out;

    // With no current battle, execute gives up before resolving: it records no resolve call, adds
    // no group and leaves the stale record as it was.
    EXPECT_FALSE(a.execute(&g, out));
    EXPECT_EQ(0, a.resolve_calls);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(1u, a.pending_actions.size());
    EXPECT_EQ(&stale, a.activating_action);

    // Within a combat it resolves.
    action_attack attack;
    // Any attack set as the current battle counts as a combat.
    g.current_battle = &attack;
    EXPECT_TRUE(a.execute(&g, out));
    EXPECT_EQ(1, a.resolve_calls);
    // Resolving inside the combat consumes the pending action.
    EXPECT_TRUE(a.pending_actions.empty());
}

TEST(ActivatedAbility, EndOfResolutionClearsTheActivationRecord) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_activated_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                             ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    a.player = &t.silver;
    action_choose_piece activator;
    a.set_activating_action(&g, &activator);
    a.set_activation_zone(&g, owner->zone);
    action_group_list out;

    // Steps left: the record stays.
    a.answer = true;
    EXPECT_TRUE(a.execute(&g, out));
    EXPECT_EQ(&activator, a.activating_action);
    EXPECT_EQ(owner->zone, a.activation_zone);

    // Over, with nothing offered: no group, the record cleared.
    a.answer = false;
    EXPECT_FALSE(a.execute(&g, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(nullptr, a.activating_action);
    EXPECT_EQ(nullptr, a.activation_zone);
}

TEST(ActivatedAbility, ExecuteOffersTheStepsAlternativesAsOneGroup) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    piece* first = t.add_piece(&t.gold, "Briarhound", "ZONE_C4");
    piece* second = t.add_piece(&t.gold, "Cinderjack", "ZONE_B2");
    // A Gold piece in reserves, which is not offered: only the two Gold pieces on the board appear
    // among the choices.
    t.add_piece(&t.gold, "Duskmoth", "ZONE_GOLD_RESERVES");
    test_mark_piece_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    a.player = &t.silver;
    a.optional = true;
    a.reset(&g);
    // reset puts the ability at its first step, state 1, and executing that step moves it to 2.
    EXPECT_EQ(1, a.state);

    action_group_list out;
    EXPECT_TRUE(a.execute(&g, out));
    EXPECT_EQ(2, a.state);
    ASSERT_EQ(1u, out.size());
    const action_group& choices = *out[0];
    ASSERT_EQ(3u, choices.size());
    EXPECT_EQ(first, static_cast<action_choose_piece*>(choices[0])->piece);
    EXPECT_EQ(second, static_cast<action_choose_piece*>(choices[1])->piece);
    // The third alternative is the pass that optional adds. It is identified here by its type id
    // and below by its text.
    EXPECT_EQ(25, choices[2]->type_id);
    for (action* choice : choices) {
        // Every alternative is tied back to the ability and to its player, not to the owner of the
        // piece it picks.
        EXPECT_EQ(&a, choice->parent);
        EXPECT_EQ(&t.silver, choice->player);
    }
    EXPECT_EQ("Mark: Choose Briarhound", choices[0]->to_string());
    EXPECT_EQ("Pass on Ashwarden's \"may\" ability 'Mark'", choices[2]->to_string());
}

TEST(ActivatedAbility, VariableCostOptions) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_activated_ability fixed(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability variable(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    std::vector<int> options;
    bool allow_zero = true;
    // A fixed-cost ability reports no X options and also clears allow_zero, so callers cannot rely
    // on the flag keeping its old value.
    EXPECT_FALSE(fixed.get_x_payment_options(&g, options, &allow_zero));
    EXPECT_FALSE(allow_zero);
    allow_zero = true;
    EXPECT_TRUE(variable.get_x_payment_options(&g, options, &allow_zero));
    EXPECT_FALSE(allow_zero);
    // The variable ability accepts an X payment, yet in this bare game it lists no amounts and
    // still forbids zero.
    EXPECT_TRUE(options.empty());
    EXPECT_TRUE(variable.is_spawn_variable());
    EXPECT_FALSE(fixed.is_spawn_variable());
}

}  // namespace
