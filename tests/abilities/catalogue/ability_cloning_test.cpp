#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_static_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "support/ability_copier_scope.h"
#include "support/granted_test_abilities.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// A piece condition with no rules of its own, to see it shared.
class any_piece : public condition {
public:
    any_piece() : condition("any piece") {}
    bool test_piece(game_state*, ability*, piece*) override { return true; }
};

struct cloning_board {
    test_game t;
    game_state& g = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_C3");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_D4");
    fixed_situation holds{true};
    any_piece anywhere;

    // As the main game, which reports what it cannot copy.
    cloning_board() { g.is_primary = true; }
};

TEST(AbilityCloning, ATypeWithoutACopierIsReportedAndGivesNoCopy) {
    cloning_board b;
    test_static_ability might(b.keeper);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&b.g, &might, b.raider));
    test_activated_ability call(b.keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    call.desc = "";
    EXPECT_EQ(nullptr, clone_ability(&b.g, &call, b.raider));
    EXPECT_EQ("No ability matches up to ID 19004 for Might\nNo ability matches up to ID 19002 for \n",
              testing::internal::GetCapturedStdout());

    // A worker copy of the game stays quiet.
    b.g.is_primary = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&b.g, &might, b.raider));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST(AbilityCloning, ACopyIsBuiltByItsTypesCopierSharesTheConditionsAndIsBound) {
    cloning_board b;
    ability_copier_scope scope(self_applying_static_ability::test_type_id, self_applying_static_ability_copier());
    self_applying_static_ability might(b.keeper);
    might.persistent = true;
    might.conditions = {&b.holds};
    might.player = &b.t.gold;
    might.previous_player = &b.t.silver;

    std::unique_ptr<ability> made(clone_ability(&b.g, &might, b.raider));
    auto* copy = dynamic_cast<self_applying_static_ability*>(made.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(b.raider, copy->owner);
    EXPECT_EQ("Might", copy->desc);
    EXPECT_TRUE(copy->persistent);
    EXPECT_EQ(might.conditions, copy->conditions);
    EXPECT_TRUE(copy->is_copy);
    EXPECT_FALSE(might.is_copy);
    EXPECT_EQ(&b.t.gold, copy->player);
    EXPECT_EQ(nullptr, copy->previous_player);
    EXPECT_EQ(1, copy->binds);
    EXPECT_EQ(0, might.binds);
    EXPECT_EQ(1u, b.g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
}

TEST(AbilityCloning, AStaticGrantingWrapperIsRebuiltAroundACopyOfItsGrantedAbility) {
    cloning_board b;
    ability_copier_scope scope(self_applying_static_ability::test_type_id, self_applying_static_ability_copier());
    self_applying_static_ability might(b.keeper);
    might.persistent = true;
    might.desc_long = "+1 power.";
    activated_static_ability empower(b.keeper, &might, true, EVENT_ID_COMBAT_ENDED,
                                     ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                                     ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE);
    empower.conditions = {&b.holds};
    empower.add_activation_condition(&b.anywhere);
    empower.player = &b.t.silver;

    std::unique_ptr<ability> made(clone_ability(&b.g, &empower, b.raider));
    auto* copy = dynamic_cast<activated_static_ability*>(made.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, copy->type_id);
    EXPECT_EQ(b.raider, copy->owner);
    EXPECT_TRUE(copy->gaining);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, copy->expire_id);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, copy->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE, copy->activation_cost);
    EXPECT_EQ("Gain Might", copy->desc);
    EXPECT_EQ("Until the end of this combat, this miniature has 'Might - +1 power.'", copy->desc_long);
    EXPECT_EQ(empower.conditions, copy->conditions);
    EXPECT_EQ(empower.activation_conditions, copy->activation_conditions);
    EXPECT_TRUE(copy->is_copy);
    EXPECT_EQ(&b.t.silver, copy->player);

    auto* granted = dynamic_cast<self_applying_static_ability*>(copy->granted_ability);
    ASSERT_NE(nullptr, granted);
    EXPECT_NE(&might, granted);
    EXPECT_EQ(b.raider, granted->owner);
    EXPECT_EQ(copy, granted->parent_ability);
    EXPECT_EQ(&empower, might.parent_ability);
    EXPECT_TRUE(granted->is_copy);
    // Bound once, through the wrapper: one hook for the persistent copy.
    EXPECT_EQ(1, granted->binds);
    EXPECT_EQ(1u, b.g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
}

TEST(AbilityCloning, AWrapperWhoseGrantedAbilityCannotBeCopiedGivesNoCopy) {
    cloning_board b;
    test_static_ability might(b.keeper);
    activated_static_ability empower(b.keeper, &might, false, EVENT_ID_TURN_ENDED,
                                     ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, clone_ability(&b.g, &empower, b.raider));
    EXPECT_EQ("No ability matches up to ID 19004 for Might\n", testing::internal::GetCapturedStdout());
}

}  // namespace
