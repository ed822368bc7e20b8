/*
 * Tests the three activation actions. action_activate_ability pays a spawn or blade cost and hands
 * the ability on. action_activate_x_cost_ability pays a fixed part plus an X.
 * action_activate_cip_ability sets a triggered ability up again for a chosen player. Each test
 * takes its action from the game's pool on the ActivationTest board and executes it into an
 * action_group_list. It then checks Silver's spawn points, the strike's blades, the used-ability
 * records, the groups handed on and the events heard. Several tests end with undo_open_changes and
 * compare dump_state with a snapshot taken after the last committed frame, so every change an
 * execution makes must undo exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_activate_ability.h"
#include "actions/action_activate_cip_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_regular_attack.h"
#include "conditions/condition.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// Silver's Ash in C3, Gold's Bone beside it, five spawn points for Silver and
// a strike of Ash's in C3 that is not yet the running battle.
struct ActivationTest : combat_board {
    // Ash owns every ability made in these tests, so its cell C3 becomes the activation zone and
    // its name leads each text.
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    // Only the listed ids are recorded; 1005 is the id that an activation which does not resolve
    // reports, as the payment cases check.
    event_recorder events{g, {EVENT_ID_INFO, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED, 1005}};
    // The payment cases use this strike as a blade payer and, when in_battle is set, as the
    // current battle.
    action_regular_attack* attack = nullptr;
    // Pushed onto an ability's conditions to make that ability unable to resolve.
    fixed_situation fails{false};

    ActivationTest() {
        t.silver.spawn_pool = g.spawn_pools[0];
        t.gold.spawn_pool = g.spawn_pools[1];
        // Silver starts with 5 points, so a paid spawn cost of 2 leaves 3, and a variable cost of
        // 1 with X=3 leaves 1.
        t.silver.spawn_pool->add_points(&g, 5, false);
        attack = g.take_pooled<action_regular_attack>();
        attack->init(&t.silver, &t.silver, c3, c3, 3, {ash}, {});
        // Committing here makes this board the baseline that undo_open_changes returns to in the
        // tests below.
        g.commit_frame(nullptr);
    }

    // Silver is both players of the activation; cost and pay go straight to init, so a test may
    // pass a cost that differs from the ability's own.
    action_activate_ability* make_activation(activated_ability* a, int cost, bool pay, const activation_payer& payer) {
        action_activate_ability* activation = g.take_pooled<action_activate_ability>();
        activation->init(&t.silver, &t.silver, a, cost, pay, payer);
        return activation;
    }
};

TEST_F(ActivationTest, AResolvingActivationPaysBindsAndHandsTheAbilityOn) {
    // The ability starts as Gold's to show that activation gives it to the activating player.
    test_activated_ability call(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    call.desc = "Call";
    call.player = &t.gold;
    ash->activated_abilities.push_back(&call);
    g.commit_frame(nullptr);
    // Taken after the commit above, so undoing the activation must bring the dump back to exactly
    // this text.
    const std::string before = dump_state(g);

    action_activate_ability* activation = make_activation(&call, 2, true, activation_payer(&t.silver));
    EXPECT_EQ("Activate Ash's ability: Call", activation->to_string());
    action_group_list out;
    // False means the activation has no further step of its own; the ability travels on in out.
    EXPECT_FALSE(activation->execute(&g, out));

    EXPECT_EQ(3, t.silver.spawn_pool->points);
    EXPECT_TRUE(g.was_ability_used(&call));
    EXPECT_EQ(&t.silver, call.player);
    EXPECT_EQ(c3, call.activation_zone);
    EXPECT_EQ(activation, call.activating_action);
    ASSERT_EQ(1u, out.size());
    // The one group handed on holds the ability itself, ready to resolve next.
    EXPECT_EQ((std::vector<action*>{&call}), *out[0]);
    // The first entry is the activated event with the ability as its data; the second is the text
    // entry, which the recorder reports under the activated id.
    ASSERT_EQ(2u, events.heard.size());
    EXPECT_EQ(EVENT_ID_ABILITY_ACTIVATED, events.heard[0].id);
    EXPECT_EQ(&call, events.heard[0].data);
    EXPECT_EQ("Ash's ability 'Call' activated", events.heard[1].text);
    EXPECT_EQ(EVENT_ID_ABILITY_ACTIVATED, event_recorder::reported_id(events.heard[1]));

    // Undo also reverses the fields set on the ability, not only the game's counters.
    g.undo_open_changes();
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(&t.gold, call.player);
    EXPECT_EQ(nullptr, call.activating_action);
}

// What one activation pays, records and resolves.
struct payment_case {
    const char* name;
    int type;
    int cost;
    bool pay;
    bool attack_pays;  // else nobody pays (blades) or Silver pays (spawn)
    bool in_battle;
    bool resolvable;
    // The strike's blades_left before execution; expected_blades is its value after and
    // expected_points Silver's points after, starting from 5.
    int blades_before;
    int expected_blades;
    int expected_points;
    bool expected_recorded;
    bool expected_resolves;
};

class PaymentCases : public ActivationTest, public ::testing::WithParamInterface<payment_case> {};

TEST_P(PaymentCases, PaymentAndRecordStandWhateverTheResolution) {
    const payment_case& c = GetParam();
    test_activated_ability a(ash, c.type, c.cost);
    a.desc = "Spark";
    a.player = &t.silver;
    // With the failing condition the ability cannot resolve, yet its payment and record are still
    // checked.
    if (!c.resolvable) a.conditions.push_back(&fails);
    attack->blades_left = c.blades_before;
    // Without this the combat-blade cases run outside any combat.
    if (c.in_battle) g.current_battle = attack;
    bool spawn = c.type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
    // With attack_pays the strike pays the blades; otherwise a spawn ability is paid by Silver and
    // a blade ability gets an empty payer.
    activation_payer payer = c.attack_pays ? activation_payer(attack)
                                           : spawn ? activation_payer(&t.silver) : activation_payer();

    action_group_list out;
    make_activation(&a, c.cost, c.pay, payer)->execute(&g, out);
    EXPECT_EQ(c.expected_blades, attack->blades_left);
    EXPECT_EQ(c.expected_points, t.silver.spawn_pool->points);
    bool recorded = false;
    // The ability counts as recorded if it is in either used list, so blade and spawn records are
    // judged alike.
    for (activated_ability* used : g.used_abilities) recorded = recorded || used == &a;
    for (activated_ability* used : g.used_spawn_abilities) recorded = recorded || used == &a;
    EXPECT_EQ(c.expected_recorded, recorded);
    // An ability that resolves is handed on as one group; one that does not leaves out empty.
    EXPECT_EQ(c.expected_resolves, !out.empty());
    ASSERT_FALSE(events.heard.empty());
    if (c.expected_resolves) {
        EXPECT_EQ("Ash's ability 'Spark' activated", events.heard.back().text);
    } else {
        // An unresolved activation ends with id 1005 and no data in place of the activated text.
        EXPECT_EQ(1005, events.heard.back().id);
        EXPECT_EQ("Ash's ability 'Spark' activated but did not resolve", events.heard.back().text);
        EXPECT_EQ(nullptr, events.heard.back().data);
    }
}

const int blade_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT;
const int blade_non_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;

// Worked rows: a spawn cost of 2 leaves 3 of 5 and is recorded though the ability cannot resolve.
// A blade to be paid with nobody paying keeps 2 blades, records nothing and does not resolve. A
// multiblade takes 2 to 1 and a double multiblade takes 3 to 1, neither recorded. A triple blade
// on 2 stops at 0. A shield keeps 2 and is recorded. An unpaid combat blade resolves only in
// battle.
INSTANTIATE_TEST_SUITE_P(
    Costs, PaymentCases,
    ::testing::Values(
        payment_case{"SpawnThatCannotResolve", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2, true, false, false, false,
                     0, 0, 3, true, false},
        payment_case{"CombatBladeWithoutAnAttackOutsideCombat", blade_combat,
                     ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, false, false, false, true, 0, 0, 5, false,
                     false},
        payment_case{"CombatBladeWithoutAnAttackInCombat", blade_combat,
                     ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, false, false, true, true, 0, 0, 5, false, true},
        payment_case{"NonCombatBladeWithoutAnAttack", blade_non_combat,
                     ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, false, false, false, true, 0, 0, 5, false, true},
        payment_case{"BladeToBePaidWithoutAnAttack", blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE,
                     true, false, true, true, 2, 2, 5, false, false},
        payment_case{"MultibladeIsNeverRecorded", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE, true,
                     true, true, true, 2, 1, 5, false, true},
        payment_case{"DoubleMultibladeIsNeverRecorded", blade_combat,
                     ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE, true, true, true, true, 3, 1, 5, false,
                     true},
        payment_case{"SingleBladeIsRecorded", blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, true,
                     true, true, true, 2, 1, 5, true, true},
        payment_case{"TripleBladeNeverLeavesLessThanNone", blade_combat,
                     ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE, true, true, true, true, 2, 0, 5, true, true},
        payment_case{"ShieldPaysNothingAndIsRecorded", ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD,
                     ACTIVATED_ABILITY_ACTIVATION_COST_SHIELD, true, true, true, true, 2, 2, 5, true, true}),
    [](const ::testing::TestParamInfo<payment_case>& info) { return std::string(info.param.name); });

// Gold searches while Silver activates, and that alone empties the texts.
TEST_F(ActivationTest, NoTextsDuringASearchButTheActivationAndTheTriggerAreStillTold) {
    test_activated_ability a(ash, blade_non_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    test_activated_ability b(ash, blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    // Made on the heap and deleted at the end of the test.
    triggered_ability* cip = new test_triggered_ability(ash, EVENT_ID_PIECE_ENTERED_PLAY);
    test_activated_ability x(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    t.gold.is_searching = true;
    action_group_list out;
    make_activation(&a, a.activation_cost, false, activation_payer())->execute(&g, out);
    make_activation(&b, b.activation_cost, false, activation_payer())->execute(&g, out);
    action_activate_cip_ability* again = g.take_pooled<action_activate_cip_ability>();
    again->init(&t.silver, &t.silver, cip);
    again->execute(&g, out);
    action_activate_x_cost_ability* variable = g.take_pooled<action_activate_x_cost_ability>();
    variable->init(&t.silver, &x, 1, 2, 1, 2, &t.silver);
    variable->execute(&g, out);
    // Four executions leave just two ids heard, both with empty text.
    EXPECT_EQ((std::vector<int>{EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED}), events.ids());
    EXPECT_EQ((std::vector<std::string>{"", ""}), events.texts());
    // Three groups reach out from the four executions.
    EXPECT_EQ(3u, out.size());
    delete cip;
}

TEST_F(ActivationTest, MenuTexts) {
    test_activated_ability plain(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    // With no description the ability is named only by its owner.
    plain.desc.clear();
    test_activated_ability call(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 2);
    call.desc = "Call";
    test_triggered_ability windfall(ash, EVENT_ID_PIECE_ENTERED_PLAY);
    test_triggered_ability nameless(ash, EVENT_ID_PIECE_ENTERED_PLAY);

    // A player pointer is passed where an activation_payer is expected.
    EXPECT_EQ("Activate Ash's ability", make_activation(&plain, 1, true, &t.silver)->to_string());

    action_activate_x_cost_ability* variable = g.take_pooled<action_activate_x_cost_ability>();
    variable->init(&t.silver, &call, 2, 3, 2, 3, &t.silver);
    // With a nonzero first number both numbers show; with 0 only X appears, and a nameless ability
    // is shown as its owner's ability.
    EXPECT_EQ("Activate Ash's variable ability: Call [2/X=3]", variable->to_string());
    variable->init(&t.silver, &call, 0, 0, 0, 0, &t.silver);
    EXPECT_EQ("Activate Ash's variable ability: Call [X=0]", variable->to_string());
    variable->init(&t.silver, &plain, 0, 4, 0, 4, &t.silver);
    EXPECT_EQ("Activate Ash's variable ability: Ash's ability [X=4]", variable->to_string());

    action_activate_cip_ability* again = g.take_pooled<action_activate_cip_ability>();
    again->init(&t.silver, &t.silver, &windfall);
    EXPECT_EQ("Activate Ash's {CiP} ability: Resolve Ash's ability 'Windfall'", again->to_string());
    nameless.desc.clear();
    // The cip text embeds the triggered ability's own text; once the description is cleared, the
    // quoted name drops out.
    again->init(&t.silver, &t.silver, &nameless);
    EXPECT_EQ("Activate Ash's {CiP} ability: Resolve Ash's ability", again->to_string());
}

TEST_F(ActivationTest, VariableCostActivationPaysBothPartsAndRecordsTheX) {
    test_activated_ability call(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    call.desc = "Call";
    call.player = &t.gold;
    const std::string before = dump_state(g);

    action_activate_x_cost_ability* variable = g.take_pooled<action_activate_x_cost_ability>();
    variable->init(&t.silver, &call, 1, 3, 1, 3, &t.silver);
    action_group_list out;
    EXPECT_FALSE(variable->execute(&g, out));
    // A cost of 1 plus X of 3 is 4, taken from 5, which leaves 1.
    EXPECT_EQ(1, t.silver.spawn_pool->points);
    EXPECT_TRUE(g.was_ability_used(&call));
    EXPECT_EQ(3, call.x_payment);
    EXPECT_EQ(&t.silver, call.player);  // the owner's controller
    EXPECT_EQ(c3, call.activation_zone);
    EXPECT_EQ(variable, call.activating_action);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ((std::vector<action*>{&call}), *out[0]);
    EXPECT_EQ((std::vector<std::string>{"Variable ability Call activated with X payment (3)"}), events.texts());
    // Unlike the plain activation's text, this one carries no data.
    EXPECT_EQ(nullptr, events.heard[0].data);

    g.undo_open_changes();
    EXPECT_EQ(before, dump_state(g));
    // Undo puts x_payment back to its value before the activation.
    EXPECT_EQ(-1, call.x_payment);

    // Without a payer nothing is paid or recorded; a nameless ability is
    // named by its owner; one that cannot resolve is not handed on.
    call.desc.clear();
    call.conditions.push_back(&fails);
    events.clear();
    out.clear();
    // With a null payer nothing is paid and nothing is recorded.
    variable->init(&t.silver, &call, 1, 0, 1, 0, nullptr);
    variable->execute(&g, out);
    EXPECT_EQ(5, t.silver.spawn_pool->points);
    EXPECT_FALSE(g.was_ability_used(&call));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ((std::vector<std::string>{"Ash's variable ability activated with X payment (0)"}), events.texts());
}

TEST_F(ActivationTest, ComesIntoPlayAbilityResolvesAgainForTheGivenPlayer) {
    test_triggered_ability windfall(ash, EVENT_ID_PIECE_ENTERED_PLAY);
    windfall.player = &t.silver;
    const std::string before = dump_state(g);

    action_activate_cip_ability* again = g.take_pooled<action_activate_cip_ability>();
    // Silver builds the action, but Gold is the player the ability is set up for.
    again->init(&t.silver, &t.gold, &windfall);
    action_group_list out;
    EXPECT_FALSE(again->execute(&g, out));
    EXPECT_EQ(&t.gold, windfall.player);
    // Counts how often the ability was set up again; one execution gives 1.
    EXPECT_EQ(1, windfall.resets);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ((std::vector<action*>{&windfall}), *out[0]);
    ASSERT_EQ(1u, events.heard.size());
    EXPECT_EQ(EVENT_ID_ABILITY_TRIGGERED, events.heard[0].id);
    // The text wraps the ability's own text inside the quoted name.
    EXPECT_EQ("Ash's ability 'Resolve Ash's ability 'Windfall'' triggered via activation", events.heard[0].text);

    g.undo_open_changes();
    // Undo hands the ability back to Silver.
    EXPECT_EQ(&t.silver, windfall.player);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ActivationTest, ActivationsCompareByAbilityAndChoosingSide) {
    test_activated_ability call(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    test_activated_ability same(ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    test_activated_ability blade(ash, blade_combat, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);

    action_activate_ability* a = make_activation(&call, 1, true, &t.silver);
    action_activate_ability* b = g.take_pooled<action_activate_ability>();
    // These are equal although the second player, cost, pay flag, payer and ability object all
    // differ; only the first player and an ability built alike match.
    b->init(&t.silver, &t.gold, &same, 4, false, activation_payer());
    EXPECT_TRUE(a->equals(*b));
    // Changing the first player breaks equality.
    b->init(&t.gold, &t.silver, &same, 1, true, &t.silver);
    EXPECT_FALSE(a->equals(*b));
    b->init(&t.silver, &t.silver, &blade, 1, true, &t.silver);
    EXPECT_FALSE(a->equals(*b));

    action_activate_x_cost_ability* x1 = g.take_pooled<action_activate_x_cost_ability>();
    action_activate_x_cost_ability* x2 = g.take_pooled<action_activate_x_cost_ability>();
    x1->init(&t.silver, &call, 1, 2, 1, 2, &t.silver);
    // These are equal although the third and fourth numbers differ and there is no payer, so only
    // the first two numbers are compared.
    x2->init(&t.silver, &same, 1, 2, 0, 0, nullptr);
    EXPECT_TRUE(x1->equals(*x2));
    x2->init(&t.silver, &same, 1, 3, 1, 3, &t.silver);
    EXPECT_FALSE(x1->equals(*x2));
    x2->init(&t.silver, &same, 0, 2, 0, 2, &t.silver);
    EXPECT_FALSE(x1->equals(*x2));
    // A variable activation does not equal a plain activation of the same ability.
    EXPECT_FALSE(x1->equals(*a));
}

}  // namespace
