/*
 * Tests one-shot effects that change a running attack's blades and damage, award victory points
 * and bonus conquest, and build their description texts. The fixture puts Silver's Ash and Gold's
 * Orc in C3, starts play, begins an attack by Ash and commits a frame. Tests take that as the
 * baseline: they run effects through execute_action, undo to the frame it returned and compare a
 * state dump with one taken before. Effects are either taken from the pool and set by init, or
 * built directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "effects/effect_add_blades_to_combat.h"
#include "effects/effect_add_bonus_conquest_points.h"
#include "effects/effect_add_encumbered_spawn_points.h"
#include "effects/effect_add_spawn_points.h"
#include "effects/effect_add_to_combat_damage.h"
#include "effects/effect_add_victory_points.h"
#include "effects/effect_assign_damage_in_cell.h"
#include "effects/effect_assign_damage_to_targets.h"
#include "effects/effect_assign_venom.h"
#include "effects/effect_bonus_spawn_if_destroyed.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// Silver's Ash strikes Gold's Orc in C3 with the blade ability Cleave; the
// gambit Wager belongs to Ash as well.
struct PointEffectTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    test_activated_ability cleave{ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, 1};
    test_activated_ability wager{ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    action_regular_attack* attack = nullptr;

    PointEffectTest() {
        // The descriptions are set here because texts made from these abilities, such as "Wager:
        // Gold gains 1 victory point(s)", begin with them.
        cleave.desc = "Cleave";
        wager.desc = "Wager";
        cleave.player = wager.player = &t.silver;
        start_play();
        // This is the attack whose blades_left and damage_left the combat effects change;
        // committing the frame closes setup so later undos stop here.
        attack = silver_strike(ash);
        g.commit_frame(nullptr);
    }

    // Each call takes a pooled object, so a later call may return one used before. Silver is
    // always the owner and Wager the source.
    effect_add_victory_points* victory(player* receiver, int amount) {
        effect_add_victory_points* e = g.take_pooled<effect_add_victory_points>();
        e->init(&t.silver, &wager, receiver, amount);
        return e;
    }
};

TEST_F(PointEffectTest, TextsOfTheOneShotEffects) {
    effect_add_blades_to_combat blades(&t.silver, &cleave, 3);
    std::vector<std::string> texts{blades.description};
    // Built with 3, the text has no sign; after update_description a positive count gains a
    // leading "+", while zero and negative counts do not.
    for (int n : {2, 0, -1}) {
        blades.num_blades = n;
        blades.update_description(&g);
        texts.push_back(blades.description);
    }
    effect_add_to_combat_damage damage(&t.silver, &cleave, 0, DAMAGE_TYPE_BLADE);
    texts.push_back(damage.description);
    for (int n : {2, -2}) {
        damage.amount = n;
        damage.update_description(&g);
        texts.push_back(damage.description);
    }
    texts.push_back(victory(&t.gold, 1)->to_string());
    texts.push_back(effect_add_spawn_points(&t.silver, &wager, 2, false, &t.gold).description);
    texts.push_back(effect_add_spawn_points(&t.silver, &wager, 2, true, &t.gold).description);
    // Built with 0 and no receiver, then set to 12. The rebuilt text shows the new amount, and the
    // true flag gives the "bonus spawn" wording, as in the line above.
    effect_add_spawn_points later(&t.silver, &wager, 0, true, nullptr);
    later.amount = 12;
    later.update_description(&g);
    texts.push_back(later.description);
    texts.push_back(effect_add_encumbered_spawn_points(&t.silver, &wager, {}, false, 2).description);
    texts.push_back(effect_add_bonus_conquest_points(&t.silver, &wager, 2).description);
    effect_assign_damage_in_cell* in_cell = g.take_pooled<effect_assign_damage_in_cell>();
    in_cell->init(&t.silver, &cleave, c3);
    texts.push_back(in_cell->description);
    effect_assign_damage_to_targets* to_targets = g.take_pooled<effect_assign_damage_to_targets>();
    to_targets->init(&t.silver, &cleave, {orc}, 1, {});
    texts.push_back(to_targets->description);
    effect_assign_venom* venom = g.take_pooled<effect_assign_venom>();
    venom->init(&t.silver, &cleave, orc, 2, "Venom");
    texts.push_back(venom->description);
    // Before init, to_string gives the general text; after init with Orc it names the piece.
    effect_bonus_spawn_if_destroyed* marker = g.take_pooled<effect_bonus_spawn_if_destroyed>();
    texts.push_back(marker->to_string());
    marker->init(&t.silver, &wager, orc, &t.silver, 2);
    texts.push_back(marker->to_string());

    const std::vector<std::string> expected = {
        "Add 3 blades to combat",
        "Add +2 blades to combat",
        "Add 0 blades to combat",
        "Add -1 blades to combat",
        "Deal 0 damage this combat",
        "Deal +2 damage this combat",
        "Deal -2 damage this combat",
        "Wager: Gold gains 1 victory point(s)",
        "Gain additional 2 spawn point(s)",
        "Gain additional 2 bonus spawn point(s)",
        "Gain additional 12 bonus spawn point(s)",
        "Gain additional 2 encumbered spawn point(s)",
        "Gain additional 2 conquest points",
        "Assign damage in cell C3",
        "Assign damage to targets",
        "Assign 2 Venom counters to Orc",
        "Bonus spawn generated when destroyed",
        "Bonus spawn generated when destroyed for Orc",
    };
    EXPECT_EQ(expected, texts);
    // A reused object rebuilds its whole text.
    effect_add_victory_points* again = victory(&t.silver, -12);
    EXPECT_EQ("Silver gains -12 victory point(s)", again->description);
}

TEST_F(PointEffectTest, BladesAndDamageChangeTheRunningAttackOnly) {
    // Set and committed here, so these values become the undo baseline: 1 blade and 2 damage.
    attack->blades_left = 1;
    attack->damage_left = 2;
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);

    effect_add_blades_to_combat blades(&t.silver, &cleave, -3);
    // Blades stop at zero: 1 - 3 gives 0, not -2. Adding 2 to that gives 2.
    const int first = g.execute_action(&blades);
    EXPECT_EQ(0, attack->blades_left);
    blades.num_blades = 2;
    g.execute_action(&blades);
    EXPECT_EQ(2, attack->blades_left);

    // Damage has no such floor: 2 - 3 gives -1.
    effect_add_to_combat_damage damage(&t.silver, &cleave, -3, DAMAGE_TYPE_BLADE);
    g.execute_action(&damage);
    EXPECT_EQ(-1, attack->damage_left);

    // A location's rule doubles blade damage while a combat runs.
    int_int_int_ability_hook doubling = [](int* value, game_state* game, int, int flags, ability*) {
        // Returning false leaves the value as it is, so only blade damage during a battle is
        // doubled.
        if ((flags & DAMAGE_TYPE_BLADE) == 0 || game->current_battle == nullptr) return false;
        *value *= 2;
        return true;
    };
    register_hook(&g, g.combat_damage_bonus_modifiers, HOOK_LAYER_MODIFY, &doubling);
    damage.amount = 2;
    // The +2 is doubled to 4, and -1 + 4 = 3. With creature flags it is not doubled, so 3 + 2 = 5.
    g.execute_action(&damage);
    EXPECT_EQ(3, attack->damage_left);
    damage.damage_source_flags = DAMAGE_TYPE_CREATURE;
    g.execute_action(&damage);
    EXPECT_EQ(5, attack->damage_left);

    g.undo_to_frame(first);
    EXPECT_EQ(1, attack->blades_left);
    EXPECT_EQ(2, attack->damage_left);
    EXPECT_EQ(before, dump_state(g));

    // Without a running combat neither records anything.
    g.current_battle = nullptr;
    const std::size_t records = g.open_change_count();
    blades.apply(&g);
    damage.apply(&g);
    EXPECT_EQ(records, g.open_change_count());
}

TEST_F(PointEffectTest, VictoryPointsGoThroughTheAwardRule) {
    event_recorder heard(g, {EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_INFO});
    // Wager's gambits may not earn points for Gold.
    int_player_ability_hook no_gain = [this](int* value, game_state*, player* receiver, ability*) {
        // Only positive amounts for Gold are zeroed; losses pass through as they are.
        if (receiver != &t.gold || *value <= 0) return false;
        *value = 0;
        return true;
    };
    register_hook(&g, g.victory_point_award_modifiers, HOOK_LAYER_RESTRICT, &no_gain);
    g.victory_points[0] = 1;
    g.victory_points[1] = 1;
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);

    effect_add_victory_points* to_silver = victory(&t.silver, 2);
    // apply returns false here, yet Silver still goes from 1 to 3 and the award is heard. Undoing
    // to first later restores this too.
    EXPECT_FALSE(to_silver->apply(&g));
    // Gold's +1 is zeroed by the hook, reported as "lost 0". The -3 then takes Gold from 1 to 0,
    // not -2, though the text reports 3 lost.
    const int first = g.execute_action(victory(&t.gold, 1));
    g.execute_action(victory(&t.gold, -3));
    EXPECT_EQ(3, g.victory_points[0]);
    EXPECT_EQ(0, g.victory_points[1]);
    const std::vector<std::string> expected = {
        "4002 *",
        "1 Wager: Awarding 2 victory point(s) to player Silver -",
        "4002 *",
        "1 Wager: Player Gold lost 0 victory point(s). -",
        "4002 *",
        "1 Wager: Player Gold lost 3 victory point(s). -",
    };
    EXPECT_EQ(expected, heard.lines());
    // Each award gives two lines, an award event and an info line, so index 2 is Gold's first
    // award event. Its data is the receiving player.
    EXPECT_EQ(&t.silver, heard.heard[0].data);
    EXPECT_EQ(&t.gold, heard.heard[2].data);

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(PointEffectTest, BonusConquestGoesToTheSourcesPlayerWhenMade) {
    g.bonus_conquest[0] = 1;
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    // Gold owns the effect, and Wager's player becomes Gold only after it is made. The 2 points
    // still go to index 0 (Silver, 1 to 3), the player Wager had when the effect was built.
    effect_add_bonus_conquest_points conquest(&t.gold, &wager, 2);
    wager.player = &t.gold;
    const int frame = g.execute_action(&conquest);
    EXPECT_EQ(3, g.bonus_conquest[0]);
    EXPECT_EQ(0, g.bonus_conquest[1]);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    // Made without a source it has no receiver and changes nothing.
    effect_add_bonus_conquest_points orphan(&t.gold, nullptr, 2);
    const std::size_t records = g.open_change_count();
    orphan.apply(&g);
    EXPECT_EQ(records, g.open_change_count());
}

}  // namespace
