/*
 * Runs one search step in which every restriction, immunity and value effect is put in force, the
 * rule hook runners are asked, and the effects expire and are undone. The test compares a state
 * dump taken before the step with one taken after, and checks each answer the hooks gave against
 * the values set up in the fixture. After three warm-up steps, it counts the allocations made by
 * one more step and expects none, then expects depth_objects[2] to be empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/discrete_value.h"
#include "conditions/piece_power_ge_than.h"
#include "conditions/zone_is_local_to_reference.h"
#include "effects/effect_local_adjacent_allies_power_modify.h"
#include "effects/effect_no_assigning_damage.h"
#include "effects/effect_no_assigning_damage_in_cell.h"
#include "effects/effect_no_move_when_shifting_in_cell.h"
#include "effects/effect_piece_cant_attack.h"
#include "effects/effect_piece_cant_move.h"
#include "effects/effect_piece_cant_shift.h"
#include "effects/effect_piece_gets_deathblow.h"
#include "effects/effect_pieces_cannot_be_destroyed.h"
#include "effects/effect_pieces_cannot_be_disrupted.h"
#include "effects/effect_set_power.h"
#include "effects/effect_spawn_cost_modify_piece_match.h"
#include "effects/effect_spawn_for_destroyed_modify.h"
#include "effects/effect_trample.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// One search step through every restriction, immunity and value effect:
// Silver's Brute strikes Gold's Orc in C3 and tramples into D3, where Gold's
// Pike stands; Silver's Scout stands in C4. Each effect is taken from its
// pool, made by Maker, run and filed; the rules are asked; the combat, the
// phase and the turn end, which expires them all; the step is undone and its
// temporaries released.
struct restriction_step_game {
    runner_game g;
    game_state& game = g.game;
    piece* brute = g.creature(&g.silver, "Brute", "C3");
    piece* orc = g.creature(&g.gold, "Orc", "C3");
    piece* pike = g.creature(&g.gold, "Pike", "D3");
    piece* scout = g.creature(&g.silver, "Scout", "C4");
    test_effect_creator_ability maker{brute, "Maker"};
    // Orc's power is set to 2 in the constructor, so a threshold of 1 lets Orc pass this piece
    // condition. The same condition gates both the no-damage effect and the spawn-cost effect.
    piece_power_ge_than strong{1};
    zone_is_local_to_reference beside_maker;
    discrete_value plus_one{1};
    condition_list piece_conditions{&strong};
    condition_list zone_conditions{&beside_maker};
    // Each entry pairs Orc with the incarnation it has when the fixture is built, so the immunity
    // is tied to that stay in play.
    std::vector<effect_pieces_cannot_be_destroyed::entry> indestructible;
    std::vector<piece*> undisruptable;
    piece_list attackers;
    // Reserved to 8 in the constructor, so the damage-targets runner can fill it during a step
    // without new storage as long as it stays within that size. The allocation count relies on
    // this.
    piece_list candidates;
    // What the last step saw, read by the test between steps.
    struct {
        bool shift = true, move = true, attack = true, damage_orc = true, damage_pike = true, destroy = true,
             disrupt = true, deathblow = true;
        int power = 0, scout_power = 0, spawn_for = 0, cost = 0;
        std::size_t candidates = 0;
    } seen;

    // All board state is set before begin_searching runs last, so the search starts from a
    // finished position. The test's first dump is taken only after the constructor returns.
    restriction_step_game() {
        orc->power = 2;
        orc->defense = 3;
        orc->life = 3;
        brute->power = 1;
        scout->power = 1;
        // The effects are inited for Silver while the checks below ask about Gold's pieces, so the
        // rules here act on the opponent.
        maker.player = &g.silver;
        indestructible.push_back({orc, orc->incarnation});
        undisruptable.push_back(orc);
        attackers.push_back(brute);
        candidates.reserve(8);
        game.first_player = &g.silver;
        game.second_player = &g.gold;
        // The step runs inside Silver's first action phase, and the phase-exit event fired at the
        // end of the step expires the effects filed on it.
        g.set_phase(PHASE_ID_ACTION1_P1);
        begin_searching(game, g.silver);
    }

    void step() {
        // Raised before any effect is taken from its pool, so everything the step takes belongs to
        // the deeper search level.
        ++game.search_depth;
        player* silver = &g.silver;
        zone* c3 = g.cell("C3");
        zone* c4 = g.cell("C4");
        auto* cant_attack = game.take_pooled<effect_piece_cant_attack>();
        cant_attack->init(silver, &maker, brute);
        // Each effect is filed against one of three events: combat ended, phase exit or turn
        // ended. The three notify_event calls at the end of the step fire all of them, so no
        // effect outlives the step.
        apply_and_file(game, cant_attack, EVENT_ID_COMBAT_ENDED);
        auto* cant_shift = game.take_pooled<effect_piece_cant_shift>();
        cant_shift->init(silver, &maker, orc);
        apply_and_file(game, cant_shift, EVENT_ID_TURN_ENDED);
        auto* frozen = game.take_pooled<effect_no_move_when_shifting_in_cell>();
        frozen->init(silver, &maker, c4);
        apply_and_file(game, frozen, EVENT_ID_PHASE_EXIT);
        auto* cant_move = game.take_pooled<effect_piece_cant_move>();
        cant_move->init(silver, &maker, orc);
        apply_and_file(game, cant_move, EVENT_ID_TURN_ENDED);
        auto* no_damage = game.take_pooled<effect_no_assigning_damage>();
        no_damage->init(silver, &maker, piece_conditions, zone_conditions);
        apply_and_file(game, no_damage, EVENT_ID_COMBAT_ENDED);
        auto* no_damage_in_cell = game.take_pooled<effect_no_assigning_damage_in_cell>();
        no_damage_in_cell->init(silver, &maker, c4);
        apply_and_file(game, no_damage_in_cell, EVENT_ID_PHASE_EXIT);
        auto* destroyed = game.take_pooled<effect_pieces_cannot_be_destroyed>();
        destroyed->init(silver, &maker, &game, indestructible);
        apply_and_file(game, destroyed, EVENT_ID_COMBAT_ENDED);
        auto* disrupted = game.take_pooled<effect_pieces_cannot_be_disrupted>();
        disrupted->init(silver, &maker, &game, undisruptable);
        apply_and_file(game, disrupted, EVENT_ID_COMBAT_ENDED);
        auto* deathblow = game.take_pooled<effect_piece_gets_deathblow>();
        deathblow->init(silver, &maker, orc, false);
        apply_and_file(game, deathblow, EVENT_ID_PHASE_EXIT);
        auto* trample = game.take_pooled<effect_trample>();
        trample->init(silver, &maker, brute, g.cell("D3"));
        apply_and_file(game, trample, EVENT_ID_COMBAT_ENDED);
        auto* set_power = game.take_pooled<effect_set_power>();
        // Orc's power becomes 5 whatever its base of 2, which is the power read back into
        // seen.power.
        set_power->init(silver, &maker, orc, 5);
        apply_and_file(game, set_power, EVENT_ID_COMBAT_ENDED);
        auto* spawn_for = game.take_pooled<effect_spawn_for_destroyed_modify>();
        // Adds 2 to what Orc's destruction yields, so seen.spawn_for is spawn_for_destroyed_piece
        // + 2.
        spawn_for->init(silver, &maker, orc, 2);
        apply_and_file(game, spawn_for, EVENT_ID_TURN_ENDED);
        auto* cost = game.take_pooled<effect_spawn_cost_modify_piece_match>();
        // Targets Gold's pieces that pass the strong condition. Orc has power 5 after set_power,
        // so its spawn cost rises by plus_one, giving spawn_cost + 1.
        cost->init(silver, &maker, &g.gold, &plus_one, piece_conditions);
        apply_and_file(game, cost, EVENT_ID_TURN_ENDED);
        auto* allies = game.take_pooled<effect_local_adjacent_allies_power_modify>();
        // Gives pieces local and adjacent to Brute +2. Scout in C4, with base power 1, reads 1 + 2
        // = 3.
        allies->init(silver, &maker, brute, 2);
        apply_and_file(game, allies, EVENT_ID_TURN_ENDED);

        // Every permission query is made for Gold about Gold's Orc, or about Pike for damage, so
        // the answers show Silver's effects applied to the opponent.
        seen.shift = run_can_shift_checks(game.can_shift_checks, &game, &g.gold, orc);
        seen.move = run_can_move_checks(game.can_move_checks, &game, &g.gold, orc);
        seen.attack = run_legal_attackers_checks(game.legal_attackers_checks, &game, attackers, ATTACK_TYPE_REGULAR);
        seen.damage_orc = run_can_assign_damage_checks(game.can_assign_damage_checks, &game, orc,
                                                       DAMAGE_TYPE_REGULAR_ATTACK);
        seen.damage_pike = run_can_assign_damage_checks(game.can_assign_damage_checks, &game, pike,
                                                        DAMAGE_TYPE_REGULAR_ATTACK);
        seen.destroy = run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, orc);
        seen.disrupt = run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, orc);
        seen.deathblow = run_can_deathblow_checks(game.can_deathblow_checks, &game, orc);
        seen.power = run_power_modifiers(game.power_modifiers, &game, orc);
        seen.scout_power = run_power_modifiers(game.power_modifiers, &game, scout);
        seen.spawn_for = run_spawn_for_destroyed_modifiers(game.spawn_for_destroyed_modifiers, &game, orc);
        seen.cost = run_spawn_cost_modifiers(game.spawn_cost_modifiers, &game, orc, c3);
        // The candidates list is filled for C3 and Gold, and only its size is recorded. The test
        // expects 2.
        run_damage_targets_modifiers(game.damage_targets_modifiers, &game, c3, &g.gold, candidates);
        seen.candidates = candidates.size();

        // Fired as combat, then phase, then turn, expiring every effect filed on each event before
        // the frame is undone.
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &game, nullptr);
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
        event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr);
        // Takes the step back, so the next step and the comparing dump start from the same state.
        undo_one_frame_step(game);
    }
};

// The first step runs cold, so any allocations it makes are not counted. It checks only that the
// state is restored and that every hook answer is as expected.
TEST(RestrictionAndValueSearchStep, AWarmStepThroughEveryEffectAllocatesNothingAndUndoesExactly) {
    restriction_step_game s;
    const std::string before = dump_state(s.game);
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_FALSE(s.seen.shift);
    EXPECT_FALSE(s.seen.move);
    EXPECT_FALSE(s.seen.attack);
    EXPECT_FALSE(s.seen.damage_orc);  // strong and beside Maker's piece
    EXPECT_FALSE(s.seen.damage_pike); // Orc has no damage yet
    EXPECT_FALSE(s.seen.destroy);
    EXPECT_FALSE(s.seen.disrupt);
    EXPECT_FALSE(s.seen.deathblow);
    EXPECT_EQ(5, s.seen.power);
    // Scout's base power 1 plus the +2 given by the allies effect around Brute.
    EXPECT_EQ(1 + 2, s.seen.scout_power);
    EXPECT_EQ(spawn_for_destroyed_piece + 2, s.seen.spawn_for);
    EXPECT_EQ(s.orc->spawn_cost + 1, s.seen.cost);
    // Two candidates are expected from the damage-targets runner for C3 as Gold.
    EXPECT_EQ(2u, s.seen.candidates);
    // The state and answer checks above run in every build; only the allocation count needs the
    // instrumented one.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Three more steps let every pool and container reach its working size before the counted
    // step.
    for (int i = 0; i < 3; ++i) s.step();

    // Counts only the allocations made during this single step.
    EXPECT_EQ(0, allocations_of(20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(s.game));
    // Every object taken at search depth 2 has been released by the undo.
    EXPECT_TRUE(s.game.depth_objects[2]->empty());
}

}  // namespace
