// Piece files load the composite abilities as their real classes: the values
// reach the right members, a nested ability is completed, owned by the same
// piece and linked to the new ability as its parent, only the outer ability
// is listed on the piece, and the piece listing prints the outer labels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/action_and_assign_damage_activated.h"
#include "abilities/framework/action_and_assign_damage_triggered.h"
#include "abilities/framework/action_multiple_activated.h"
#include "abilities/framework/action_multiple_triggered.h"
#include "abilities/framework/activate_blade_ability_triggered.h"
#include "abilities/framework/activated_ability_if_action_during_combat.h"
#include "abilities/framework/fewer_attack_dice_and_activated_ability.h"
#include "abilities/framework/gain_activated_ability_triggered.h"
#include "abilities/framework/gain_static_ability_activated.h"
#include "abilities/framework/gain_static_ability_triggered.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "foundation/name_tables.h"
#include "game/ability_load_store.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "journal/events/event_ids.h"
#include "support/program_run.h"
#include "support/recording_abilities.h"

namespace composite_loading {

const std::string composites = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/composites";

struct loaded_piece {
    std::unique_ptr<piece> p;
    std::string printed;
};

loaded_piece load_composite_piece(const std::string& file)
{
    init_name_tables();
    loaded_piece result;
    testing::internal::CaptureStdout();
    result.p.reset(parse_piece_file(composites + "/" + file));
    result.printed = testing::internal::GetCapturedStdout();
    return result;
}

std::vector<int> condition_types(const condition_list& list)
{
    std::vector<int> types;
    for (const condition* c : list)
        types.push_back(c->type_id);
    return types;
}

// Each value lands in the member its constructor position names: the blade
// trigger's pay_cost and is_may_ability come in the other order than they
// are read, the damage and multiple actions keep category, action and
// activation apart.
TEST(CompositeAbilityLoading, TheCompositesWithoutNestedAbilitiesAreTheirRealClasses)
{
    loaded_piece keeper = load_composite_piece("action_keeper.qpd");
    ASSERT_NE(keeper.p, nullptr);
    EXPECT_EQ("", keeper.printed);
    ASSERT_EQ(2u, keeper.p->activated_abilities.size());
    ASSERT_EQ(3u, keeper.p->triggered_abilities.size());

    const auto* damage_activated =
        dynamic_cast<const action_and_assign_damage_activated*>(keeper.p->activated_abilities[0]);
    ASSERT_NE(damage_activated, nullptr);
    EXPECT_EQ(ACTION_SACRIFICE, damage_activated->action_type);
    EXPECT_EQ(ABILITY_TYPE_BLIGHT, damage_activated->ability_category_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, damage_activated->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_4_SPAWN_POINTS, damage_activated->activation_cost);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY}), condition_types(damage_activated->piece_conditions));
    EXPECT_EQ("Bloodprice", damage_activated->desc);

    const auto* multiple_activated = dynamic_cast<const action_multiple_activated*>(keeper.p->activated_abilities[1]);
    ASSERT_NE(multiple_activated, nullptr);
    EXPECT_EQ(ACTION_DISRUPT, multiple_activated->action_type);
    EXPECT_EQ(ABILITY_TYPE_BOLSTER, multiple_activated->ability_category_type);
    EXPECT_FALSE(multiple_activated->is_may_ability);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, multiple_activated->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE, multiple_activated->activation_cost);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY}),
              condition_types(multiple_activated->action_piece_conditions));

    const auto* blade = dynamic_cast<const activate_blade_ability_triggered*>(keeper.p->triggered_abilities[0]);
    ASSERT_NE(blade, nullptr);
    EXPECT_TRUE(blade->is_may_ability);
    EXPECT_FALSE(blade->pay_cost);
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, blade->trigger_event);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_IN_COMBAT}), condition_types(blade->trigger_conditions));
    EXPECT_EQ("Call to Arms", blade->desc);

    const auto* damage_triggered =
        dynamic_cast<const action_and_assign_damage_triggered*>(keeper.p->triggered_abilities[1]);
    ASSERT_NE(damage_triggered, nullptr);
    EXPECT_EQ(ACTION_BANISH, damage_triggered->action_type);
    EXPECT_EQ(ABILITY_TYPE_BOMB, damage_triggered->ability_category_type);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, damage_triggered->trigger_event);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY}), condition_types(damage_triggered->piece_conditions));

    const auto* multiple_triggered = dynamic_cast<const action_multiple_triggered*>(keeper.p->triggered_abilities[2]);
    ASSERT_NE(multiple_triggered, nullptr);
    EXPECT_EQ(ACTION_DESTROY, multiple_triggered->action_type);
    EXPECT_EQ(ABILITY_TYPE_BOOST, multiple_triggered->ability_category_type);
    EXPECT_TRUE(multiple_triggered->is_may_ability);
    EXPECT_EQ(EVENT_ID_PIECE_DESTROYED, multiple_triggered->trigger_event);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_IN_SCORING_CELL}),
              condition_types(multiple_triggered->trigger_conditions));
}

// The nested ability of each composite: which class holds it and where.
struct nested_case {
    const char* file;
    int outer_style;
    int outer_type;
    // The nested ability as the outer class holds it.
    ability* (*nested_of)(ability* outer);
    int nested_type;
};

ability* vengeance_nested(ability* a)
{
    return dynamic_cast<activated_ability_if_action_during_combat&>(*a).nested_ability;
}
ability* restraint_nested(ability* a)
{
    return dynamic_cast<fewer_attack_dice_and_activated_ability&>(*a).follow_up_ability;
}
ability* muster_nested(ability* a) { return dynamic_cast<gain_activated_ability_triggered&>(*a).granted_ability; }
ability* bloom_nested(ability* a) { return dynamic_cast<gain_static_ability_triggered&>(*a).granted_ability; }
ability* bestow_nested(ability* a) { return dynamic_cast<gain_static_ability_activated&>(*a).granted_ability; }

// The nested ability is built first, completed with its own conditions,
// belongs to the same piece and has the outer ability as its parent; only
// the outer ability is on the piece's lists, both are kept by the piece's
// load store. The nested static ability has no class of its own yet: the
// recording class stands in for it.
TEST(CompositeAbilityLoading, ANestedAbilityHasTheNewAbilityAsItsParentAndIsNotListed)
{
    scoped_recording_class granted_static(ABILITY_TYPE_GAIN_ASPECTS_FIXED, ABILITY_STYLE_STATIC);
    const nested_case cases[] = {
        {"vengeance_keeper.qpd", ABILITY_STYLE_TRIGGERED, ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT,
         vengeance_nested, ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED},
        {"restraint_keeper.qpd", ABILITY_STYLE_TRIGGERED, ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY,
         restraint_nested, ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED},
        {"muster_keeper.qpd", ABILITY_STYLE_TRIGGERED, ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, muster_nested,
         ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED},
        {"bloom_keeper.qpd", ABILITY_STYLE_TRIGGERED, ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, bloom_nested,
         ABILITY_TYPE_GAIN_ASPECTS_FIXED},
        {"bestow_keeper.qpd", ABILITY_STYLE_ACTIVATED, ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, bestow_nested,
         ABILITY_TYPE_GAIN_ASPECTS_FIXED},
    };
    for (const nested_case& c : cases) {
        SCOPED_TRACE(c.file);
        loaded_piece keeper = load_composite_piece(c.file);
        ASSERT_NE(keeper.p, nullptr);
        EXPECT_EQ("", keeper.printed);
        EXPECT_TRUE(keeper.p->static_abilities.empty());
        const auto& listed = c.outer_style == ABILITY_STYLE_TRIGGERED
                                 ? std::vector<ability*>(keeper.p->triggered_abilities.begin(),
                                                         keeper.p->triggered_abilities.end())
                                 : std::vector<ability*>(keeper.p->activated_abilities.begin(),
                                                         keeper.p->activated_abilities.end());
        EXPECT_EQ(1u, keeper.p->activated_abilities.size() + keeper.p->triggered_abilities.size());
        ASSERT_EQ(1u, listed.size());
        EXPECT_EQ(2u, keeper.p->load_store->ability_count());

        ability* outer = listed[0];
        ASSERT_EQ(c.outer_type, outer->type_id);
        EXPECT_EQ(nullptr, outer->parent_ability);
        ability* nested = c.nested_of(outer);
        ASSERT_NE(nested, nullptr);
        EXPECT_EQ(c.nested_type, nested->type_id);
        EXPECT_EQ(outer, nested->parent_ability);
        EXPECT_EQ(keeper.p.get(), nested->owner);
        if (c.nested_type == ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED) {
            // Completed with its own ability_conditions before the outer one
            // was built.
            EXPECT_EQ((std::vector<int>{CONDITION_TYPE_IN_COMBAT}), condition_types(nested->conditions));
            EXPECT_EQ("Reprisal", nested->desc);
        }
    }
}

// The piece listing prints the composites' own labels, never their nested
// abilities. The granted static ability has no class yet, so the two static
// grants are skipped with the nested-ability notice.
TEST(CompositeAbilityLoading, ThePieceListingPrintsTheOuterLabels)
{
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    for (const std::string& expected : {
             std::string("Action Keeper\n3\n2 1|2\n"
                         "(4):Bloodprice - Sacrifice an ally: deal 3 damage.\n"
                         "(BB):Purge - Disrupt up to two enemies.\n"
                         "Call to Arms - An ally uses a blade ability.\n"
                         "Backlash - Banish an enemy: deal 4 damage.\n"
                         "Cull - Destroy a creature.\n"),
             std::string("Vengeance Keeper\n2\n1 1|1\nVengeance - If an ally was destroyed in combat, Reprisal.\n"),
             std::string("Restraint Keeper\n2\n1 1|1\nHold Back - Roll 2 fewer dice, then Reprisal.\n"),
             std::string("Muster Keeper\n2\n1 1|1\nCall to Reprisal - Gain Reprisal until the turn ends.\n"),
             std::string("Bloom Keeper\n2\n1 1|1\nBorrowed Valor - Gain Valor until the combat ends.\n"),
             std::string("Bestow Keeper\n2\n1 1|1\n(4):Bestow - A creature gains Valor until the turn ends.\n"),
         })
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
    // The nested ability's own label is never printed.
    EXPECT_EQ(std::string::npos, result.out.find("Sacrifice an ally: deal 2 damage."));
    EXPECT_NE(std::string::npos, result.out.find("\nExiting with 0\n"));
}

}  // namespace composite_loading
