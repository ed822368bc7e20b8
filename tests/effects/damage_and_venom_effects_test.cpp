#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/library/venom_mechanic.h"
#include "actions/action_destroy.h"
#include "actions/action_regular_attack.h"
#include "conditions/piece_power_ge_than.h"
#include "effects/effect_assign_damage_in_cell.h"
#include "effects/effect_assign_damage_to_targets.h"
#include "effects/effect_assign_venom.h"
#include "effects/effect_bonus_spawn_if_destroyed.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/list_hook_runners.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// Silver's Ash faces Gold's Orc in C3. Gold's Pike, Quill and Crow and the
// location Tower stand in D4 with Silver's Elf. Ash carries Zap, which
// makes the damage effects, and Sting, which makes the venom effect.
struct DamageEffectTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    piece* pike = t.add_piece(&t.gold, "Pike", "ZONE_D4");
    piece* quill = t.add_piece(&t.gold, "Quill", "ZONE_D4");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_D4");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_D4");
    piece* elf = t.add_piece(&t.silver, "Elf", "ZONE_D4");
    zone* d4 = g.get_zone_by_name("ZONE_D4");
    test_effect_creator_ability zap{ash, "Zap"};
    test_effect_creator_ability sting{ash, "Sting"};
    event_recorder heard{g, {EVENT_ID_INFO, EVENT_ID_COUNTER_ASSIGNED}};
    hook_keeper hooks;

    DamageEffectTest() {
        tower->is_creature = false;
        tower->is_location = true;
        zap.player = sting.player = &t.silver;
        start_play();
        g.commit_frame(nullptr);
    }

    // Zap offers, as its one step, damage of amount to each of the targets
    // that meet the conditions.
    effect_assign_damage_to_targets* zap_targets(const std::vector<piece*>& targets, int amount,
                                                 const condition_list& conditions) {
        effect_assign_damage_to_targets* made = nullptr;
        zap.creation = [&](game_state* game, test_effect_creator_ability* by) {
            made = game->take_pooled<effect_assign_damage_to_targets>();
            made->init(by->player, by, targets, amount, conditions);
            by->offer_alternative(game, made);
        };
        g.execute_action(&zap);
        return made;
    }
    // The texts of the top group of the resolution stack.
    std::vector<std::string> offered_now() const {
        std::vector<std::string> texts;
        if (g.resolution_stack.empty()) return texts;
        for (const action* a : *g.resolution_stack.back()->front()) texts.push_back(a->to_string());
        return texts;
    }
    // Executes the alternative of the top group with that text.
    void take(const std::string& text) {
        for (action* a : *g.resolution_stack.back()->front()) {
            if (a->to_string() == text) {
                g.execute_action(a);
                return;
            }
        }
        ADD_FAILURE() << "not offered: " << text;
    }
    // The candidates for Gold's share of the combat damage in C3.
    std::vector<piece*> gold_candidates() {
        std::vector<piece*> list;
        run_damage_targets_modifiers(g.damage_targets_modifiers, &g, c3, &t.gold, list);
        return list;
    }
    effect_assign_damage_in_cell* damage_in(zone* cell) {
        effect_assign_damage_in_cell* e = g.take_pooled<effect_assign_damage_in_cell>();
        e->init(&t.silver, &zap, cell);
        return e;
    }
    void sting_with(piece* target, int amount) {
        sting.creation = [target, amount](game_state* game, test_effect_creator_ability* by) {
            effect_assign_venom* venom = game->take_pooled<effect_assign_venom>();
            venom->init(by->player, by, target, amount, "Venom");
            venom->apply(game);
        };
        g.execute_action(&sting);
    }
    // The destruction that the last action queued: once the action is over
    // its queued groups are the top entry of the resolution stack.
    const action_destroy* queued_destruction() const {
        if (g.resolution_stack.empty()) return nullptr;
        const action_group_list& top = *g.resolution_stack.back();
        if (top.size() != 1 || top[0]->size() != 1) return nullptr;
        return dynamic_cast<const action_destroy*>(top[0]->front());
    }
};

TEST_F(DamageEffectTest, EachTargetIsDealtTheAmountOnceInTheChosenOrder) {
    const std::string before = dump_state(g);
    const int first = g.frame_counter + 1;  // the next frame
    effect_assign_damage_to_targets* e = zap_targets({pike, quill, crow}, 2, {});
    ASSERT_EQ(std::vector<std::string>{"Zap: Assign damage to targets"}, offered_now());
    take("Zap: Assign damage to targets");
    const std::vector<std::string> all = {"Zap: Assign 2 damage to Pike", "Zap: Assign 2 damage to Quill",
                                          "Zap: Assign 2 damage to Crow"};
    EXPECT_EQ(all, offered_now());
    take("Zap: Assign 2 damage to Crow");
    // Still pending: the effect is the next step.
    ASSERT_EQ(std::vector<std::string>{"Zap: Assign damage to targets"}, offered_now());
    EXPECT_EQ((std::vector<piece*>{pike, quill}), e->targets);
    take("Zap: Assign damage to targets");
    EXPECT_EQ((std::vector<std::string>{all[0], all[1]}), offered_now());
    take(all[0]);
    take("Zap: Assign damage to targets");
    EXPECT_EQ(std::vector<std::string>{all[1]}, offered_now());
    take(all[1]);
    EXPECT_TRUE(g.resolution_stack.empty());
    for (piece* p : {pike, quill, crow}) EXPECT_EQ(2, g.get_damage(p)) << p->name;
    EXPECT_TRUE(e->targets.empty());

    g.undo_to_frame(first);
    EXPECT_EQ((std::vector<piece*>{pike, quill, crow}), e->targets);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(DamageEffectTest, OnlyEligibleTargetsAreOffered) {
    // Quill is too weak for the condition; Tower is no creature and so may
    // not take the damage.
    piece_power_ge_than strong(1);
    pike->power = 1;
    tower->power = 4;
    zap_targets({quill, pike, tower}, 1, {&strong});
    take("Zap: Assign damage to targets");
    EXPECT_EQ(std::vector<std::string>{"Zap: Assign 1 damage to Pike"}, offered_now());
    take("Zap: Assign 1 damage to Pike");
    // The next pass finds nobody and ends the effect.
    take("Zap: Assign damage to targets");
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ(1, g.get_damage(pike));
    EXPECT_EQ(0, g.get_damage(quill));
    EXPECT_EQ(0, g.get_damage(tower));

    // A single eligible target is offered alone and ends the effect.
    effect_assign_damage_to_targets* single = zap_targets({pike}, 1, {});
    take("Zap: Assign damage to targets");
    take("Zap: Assign 1 damage to Pike");
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ(2, g.get_damage(pike));
    EXPECT_TRUE(single->targets.empty());
}

TEST_F(DamageEffectTest, DamageInCellAddsTheDamagedSidesCreaturesOfItsCellOnce) {
    EXPECT_EQ(std::vector<piece*>{orc}, gold_candidates());
    const std::string before = dump_state(g);
    const int first = g.frame_counter + 1;  // the next frame
    effect_assign_damage_in_cell* elsewhere = damage_in(d4);
    elsewhere->apply(&g);
    effect_assign_damage_in_cell* here = damage_in(c3);
    here->apply(&g);
    g.commit_frame(nullptr);
    // Neither the location, nor Silver's Elf, nor Orc twice.
    EXPECT_EQ((std::vector<piece*>{orc, pike, quill, crow}), gold_candidates());

    // The combat's damage may now go to D4.
    action_regular_attack* attack = silver_strike(ash);
    attack->state = action_attack::STATE_ASSIGN_DAMAGE;
    attack->num_attack_dice = 3;
    attack->dice_text = "111";
    attack->damage_left = 3;
    action_group_list out;
    attack->execute(&g, out);
    ASSERT_EQ(1u, out.size());
    std::vector<std::string> reached;
    for (const action* a : *out[0]) {
        const std::string text = a->to_string();
        reached.push_back(text.substr(text.rfind(' ') + 1));
    }
    for (const char* name : {"Orc", "Pike", "Quill", "Crow"}) {
        EXPECT_NE(reached.end(), std::find(reached.begin(), reached.end(), name)) << name;
    }
    for (const char* name : {"Tower", "Elf"}) {
        EXPECT_EQ(reached.end(), std::find(reached.begin(), reached.end(), name)) << name;
    }
    g.undo_open_changes();

    // Executed twice, the hook is registered twice; each expiry takes one.
    const auto& layer = g.damage_targets_modifiers.layers[HOOK_LAYER_MODIFY];
    elsewhere->apply(&g);
    EXPECT_EQ(3u, layer.size());
    elsewhere->expire(&g, EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ((std::vector<piece*>{orc, pike, quill, crow}), gold_candidates());
    elsewhere->expire(&g, EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(std::vector<piece*>{orc}, gold_candidates());
    EXPECT_EQ(0, elsewhere->holds);
    EXPECT_EQ(1, here->holds);

    g.undo_open_changes();
    g.undo_to_frame(first);
    EXPECT_TRUE(layer.empty());
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(DamageEffectTest, VenomAtTheSpawnCostQueuesTheDestructionOutsideCombat) {
    orc->spawn_cost = 3;
    sting_with(orc, 1);
    EXPECT_EQ(1, venom_mechanic::get_venom_points(&g, orc));
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ(std::vector<std::string>{"2010 Assigned 1 Venom counter(s) to Orc -"}, heard.lines());
    heard.clear();
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);

    const int first = g.frame_counter + 1;  // the next frame
    sting_with(orc, 2);
    EXPECT_EQ(3, venom_mechanic::get_venom_points(&g, orc));
    const std::vector<std::string> expected = {
        "1 Orc was assigned enough counters to destroy it -",
        "2010 Assigned 2 Venom counter(s) to Orc -",
    };
    EXPECT_EQ(expected, heard.lines());
    const action_destroy* destroy = queued_destruction();
    ASSERT_NE(nullptr, destroy);
    EXPECT_EQ("Destroy Orc", destroy->to_string());
    EXPECT_EQ(&t.silver, destroy->player);
    EXPECT_EQ(&t.silver, destroy->destroying_player);
    EXPECT_FALSE(g.is_marked_for_destruction(orc));

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));

    // Aimed at Silver's own Elf, the destruction is still Silver's.
    elf->spawn_cost = 1;
    sting_with(elf, 1);
    ASSERT_NE(nullptr, queued_destruction());
    EXPECT_EQ(&t.silver, queued_destruction()->destroying_player);
}

TEST_F(DamageEffectTest, VenomAtTheSpawnCostMarksForTheOpponentInCombat) {
    orc->spawn_cost = 3;
    elf->spawn_cost = 2;
    silver_strike(ash);
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    const int first = g.frame_counter + 1;  // the next frame

    sting_with(orc, 3);
    sting_with(elf, 2);
    // Marked on behalf of the opponent of each piece's controller.
    EXPECT_EQ(&t.silver, g.get_destroying_player(orc));
    EXPECT_EQ(&t.gold, g.get_destroying_player(elf));
    EXPECT_TRUE(g.resolution_stack.empty());
    // More venom marks nothing twice.
    sting_with(orc, 1);
    EXPECT_EQ(1u, g.marked_for_destruction[0].size());
    EXPECT_EQ(1u, g.marked_for_destruction[1].size());

    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(DamageEffectTest, VenomThatMayNotDestroyStillSaysSoAndSearchesHearTheCountersWithoutALine) {
    orc->spawn_cost = 2;
    hooks.add(g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, [this](bool* answer, game_state*, piece* p) {
        if (p != orc) return false;
        *answer = false;
        return true;
    });
    sting_with(orc, 2);
    EXPECT_EQ(2, venom_mechanic::get_venom_points(&g, orc));
    EXPECT_EQ((std::vector<std::string>{"1 Orc was assigned enough counters to destroy it -",
                                        "2010 Assigned 2 Venom counter(s) to Orc -"}),
              heard.lines());
    EXPECT_TRUE(g.resolution_stack.empty());

    // During a search the venom counts and destroys, and the counters are
    // heard as in play, without a line.
    heard.clear();
    crow->spawn_cost = 1;
    t.gold.is_searching = true;
    sting_with(crow, 1);
    t.gold.is_searching = false;
    EXPECT_EQ(std::vector<std::string>{"2010 -"}, heard.lines());
    EXPECT_EQ(1, venom_mechanic::get_venom_points(&g, crow));
    ASSERT_NE(nullptr, queued_destruction());
    EXPECT_EQ("Destroy Crow", queued_destruction()->to_string());
}

TEST_F(DamageEffectTest, TheBonusSpawnMarkerChangesNothing) {
    effect_bonus_spawn_if_destroyed* marker = g.take_pooled<effect_bonus_spawn_if_destroyed>();
    marker->init(&t.silver, &zap, orc, &t.silver, 2);
    const std::string before = dump_state(g);
    const std::size_t records = g.open_change_count();
    EXPECT_FALSE(marker->apply(&g));
    marker->expire(&g, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(records, g.open_change_count());
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
