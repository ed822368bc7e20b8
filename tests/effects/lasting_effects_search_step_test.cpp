/*
 * Plays one search step in which Silver applies every kind of lasting effect, covering attributes,
 * creature status, spawn bans, strike bans, control, claimed conquest and disruption, and checks
 * that undoing the step restores the dumped state exactly. The step files each effect to expire on
 * turn, phase or combat end. It then asks the value, permission and list runners for their answers
 * and records them in seen. Next it disrupts the Brute and resolves the reaction that follows,
 * sends the Tower to the graveyard, and fires phase exit, combat end and turn end in that order
 * before undoing the frame. After three warm-up steps, the test expects a further step to make no
 * allocations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/discrete_value.h"
#include "conditions/condition.h"
#include "effects/effect_attribute_modify.h"
#include "effects/effect_attribute_modify_follow.h"
#include "effects/effect_become_creature.h"
#include "effects/effect_cant_spawn_match_piece.h"
#include "effects/effect_cant_spawn_miniatures_with_name.h"
#include "effects/effect_cant_strike_in_cell.h"
#include "effects/effect_change_controller.h"
#include "effects/effect_conquest_for_cell_if_claimed.h"
#include "effects/effect_destroy_if_target_disrupted.h"
#include "effects/effect_disrupt_to_occupied_cells.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/piece_destruction.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "turns/phase_conquest.h"

namespace {

// One search step of Silver's through every lasting effect of attributes,
// creatures, bans, control, claimed conquest and disruption: Silver's
// Keeper (C3) is strengthened, every piece toughened, the Tower (B2) made a
// creature until it leaves play, spawning banned, Gold barred from striking
// in C3, Gold's Lurker (reserves) and Thrall (E5) taken, C3 claimed, and
// Gold's Brute (D4) made to be marked rather than disrupted and disruptable
// into occupied cells; the rules are asked, the Brute disrupted, the Tower
// sent to the graveyard, the phase, the combat and the turn ended, and
// everything undone.
struct lasting_step_game {
    runner_game g;
    game_state& game = g.game;
    piece* keeper = g.creature(&g.silver, "Keeper", "C3");
    piece* tower = g.location(&g.silver, "Tower", "B2");
    piece* brute = g.creature(&g.gold, "Brute", "D4");
    piece* thrall = g.creature(&g.gold, "Thrall", "E5");
    piece* lurker = g.add_piece(&g.gold, "Lurker", "ZONE_GOLD_RESERVES");
    test_effect_creator_ability maker{keeper, "A maker of lasting effects"};
    // Passed to the Tower's creature effect as its attribute values; the test expects the Tower's
    // life to come out as 1 + 4.
    discrete_value three{3}, two{2}, four{4};
    std::vector<int> power{PIECE_ATTRIBUTE_POWER};
    std::vector<int> defense{PIECE_ATTRIBUTE_DEFENSE};
    // An empty condition list, shared by the defense effect and the spawn ban.
    std::vector<condition*> no_conditions;
    std::string lurker_name{"Lurker"};
    std::string ban_text{"No spawning this turn"};
    phase_conquest conquest;
    zone* c3 = g.cell("C3");
    // Filled by the disrupt-cells runner; capacity is reserved so the step does not allocate.
    zone_list cells;
    // What the last step saw; read by the test between steps.
    struct {
        int keeper_power = 0;
        int keeper_defense = 0;
        int tower_life = 0;
        bool spawn_allowed = true;
        bool gold_strikes = true;
        int silver_conquest = 0;
        std::size_t disrupt_cells = 0;
        bool brute_marked = false;
        bool tower_creature_after_leaving = true;
    } seen;

    lasting_step_game() {
        // Base power of 2, to which the modify effect adds 2, so the expected power is 4.
        keeper->power = 2;
        maker.player = &g.silver;
        c3->conquest_value[0] = 3;
        // A1 is the one cell listed for score 1; it is the first of the four disrupt cells,
        // followed by the occupied cells B2, C3 and E5, which leave out the Brute's own D4.
        game.cells_by_eval_score[1] = {g.cell("A1")};
        cells.reserve(32);
        begin_searching(game, g.silver);
    }

    void step() {
        ++game.search_depth;
        player* silver = &g.silver;
        step_effects(silver);

        seen.keeper_power = run_power_modifiers(game.power_modifiers, &game, keeper);
        seen.keeper_defense = run_defense_modifiers(game.defense_modifiers, &game, keeper);
        seen.tower_life = run_life_modifiers(game.life_modifiers, &game, tower);
        seen.spawn_allowed = run_can_spawn_checks(game.can_spawn_checks, &game, lurker);
        seen.gold_strikes = run_can_strike_in_cell_checks(game.can_strike_in_cell_checks, &game, c3, &g.gold);
        seen.silver_conquest = conquest.conquest_points(&game, silver);
        // Appends to cells; the test expects 1 + 3 entries, as traced at the setup of
        // cells_by_eval_score.
        run_disrupt_cells_modifiers(game.disrupt_cells_modifiers, &game, silver, brute, cells);
        seen.disrupt_cells = cells.size();
        // Disrupting the Brute to A1 queues the reaction of the effect that destroys on
        // disruption; it is pushed next and its first action is performed from the top of the
        // resolution stack.
        resolve_piece_disruption(game.piece_disrupted_hooks, &game, brute, g.cell("A1"));
        game.push_queued_groups();
        game.perform_action(game.resolution_stack.back()->front()->front());
        // Recorded after that action, which is why the Brute is expected to be marked for
        // destruction.
        seen.brute_marked = game.is_marked_for_destruction(brute);
        // The Tower leaves play while the creature effect is still filed; the test expects it to
        // be a creature no longer.
        game.move_piece(tower, tower->zone, game.silver_graveyard, false, nullptr);
        seen.tower_creature_after_leaving = tower->is_creature;

        // Phase exit comes first and expires the strike ban, combat end then expires the two
        // disruption effects, and turn end expires the rest.
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &game, nullptr);
        event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr);
        undo_one_frame_step(game);
    }

    // Every effect, each initialised, applied and filed.
    void step_effects(player* silver) {
        auto* modify = take<effect_attribute_modify>();
        modify->init(silver, &maker, keeper, power, 2);
        apply_and_file(game, modify, EVENT_ID_TURN_ENDED);
        auto* follow = take<effect_attribute_modify_follow>();
        follow->init(silver, &maker, keeper, no_conditions, defense, 1);
        apply_and_file(game, follow, EVENT_ID_TURN_ENDED);
        auto* creature = take<effect_become_creature>();
        creature->init(silver, &maker, tower, &three, &two, &four);
        apply_and_file(game, creature, EVENT_ID_TURN_ENDED);
        auto* matching = take<effect_cant_spawn_match_piece>();
        matching->init(silver, &maker, no_conditions, ban_text);
        apply_and_file(game, matching, EVENT_ID_TURN_ENDED);
        auto* named = take<effect_cant_spawn_miniatures_with_name>();
        named->init(silver, &maker, lurker_name);
        apply_and_file(game, named, EVENT_ID_TURN_ENDED);
        auto* bar = take<effect_cant_strike_in_cell>();
        bar->init(silver, &maker, c3, &g.gold);
        // The only effect here filed until phase exit; the strike check still sees it, because it
        // is read before the end events fire.
        apply_and_file(game, bar, EVENT_ID_PHASE_EXIT);
        auto* take_reserve = take<effect_change_controller>();
        take_reserve->init(silver, &maker, lurker, silver, false);
        // Control of a piece in reserves is taken here, and control of one on the board just
        // below.
        apply_and_file(game, take_reserve, EVENT_ID_TURN_ENDED);
        auto* take_board = take<effect_change_controller>();
        take_board->init(silver, &maker, thrall, silver, false);
        apply_and_file(game, take_board, EVENT_ID_TURN_ENDED);
        auto* claim = take<effect_conquest_for_cell_if_claimed>();
        // The 5 is the conquest the test expects Silver to score for the claimed C3.
        claim->init(silver, &maker, silver, 5, c3, true);
        apply_and_file(game, claim, EVENT_ID_TURN_ENDED);
        auto* ferocity = take<effect_destroy_if_target_disrupted>();
        ferocity->init(silver, &maker, brute, true);
        apply_and_file(game, ferocity, EVENT_ID_COMBAT_ENDED);
        auto* exile = take<effect_disrupt_to_occupied_cells>();
        exile->init(silver, &maker, silver, brute, false, false);
        apply_and_file(game, exile, EVENT_ID_COMBAT_ENDED);
    }

    template <typename X>
    X* take() {
        return game.take_pooled<X>();
    }
};

TEST(LastingEffectsSearchStep, AWarmStepThroughEveryEffectAllocatesNothingAndUndoesExactly) {
    lasting_step_game s;
    const std::string before = dump_state(s.game);
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_EQ(2 + 2, s.seen.keeper_power);
    EXPECT_EQ(1 + 1, s.seen.keeper_defense);
    EXPECT_EQ(1 + 4, s.seen.tower_life);
    EXPECT_FALSE(s.seen.spawn_allowed);
    EXPECT_FALSE(s.seen.gold_strikes);
    EXPECT_EQ(5, s.seen.silver_conquest);
    EXPECT_EQ(1u + 3u, s.seen.disrupt_cells);  // A1, then B2, C3 and E5
    EXPECT_TRUE(s.seen.brute_marked);
    EXPECT_FALSE(s.seen.tower_creature_after_leaving);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 3; ++i) s.step();

    EXPECT_EQ(0, allocations_of(20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_TRUE(s.game.depth_objects[2]->empty());
}

}  // namespace
