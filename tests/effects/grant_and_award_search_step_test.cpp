/*
 * Plays one search step in which Silver's Keeper is granted abilities and valor and earns a claim
 * bonus, then Silver is awarded for Gold's Warden being destroyed, and checks that the step leaves
 * the game state exactly as it found it. Each effect is taken from the game's pool, initialised,
 * applied and filed to expire on an event. The step then asks the rule runners, resolves the
 * triggered ability, destroys the Warden and fires the end events before undoing its frame. The
 * test checks what the first step saw, warms the pools with three more steps, and then expects a
 * further step to allocate nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_destroy.h"
#include "effects/effect_gain_activated_abilities.h"
#include "effects/effect_gain_aspects.h"
#include "effects/effect_gain_conquest_if_claimed.h"
#include "effects/effect_gain_cur_cost_conquest_if_destroyed.h"
#include "effects/effect_gain_spawn_for_each_destroyed.h"
#include "effects/effect_gain_static_abilities.h"
#include "effects/effect_gain_triggered_abilities.h"
#include "effects/effect_players_do_not_score_conquest_for_claiming.h"
#include "effects/effect_score_conquest_for_destroyed_this_combat.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "turns/phase_conquest.h"

namespace {

// Windfall listens for this event, and the step notifies it directly without entering a phase.
const int step_heard_event = EVENT_ID_PHASE_ENTER;

// One search step through every effect that grants or awards: Silver's
// Keeper in C3 (a scoring cell of Silver's) is granted an activated, a
// static and a triggered ability and valor, earns a claim bonus while no
// claims score, and Silver is awarded for the Warden of Gold's, destroyed in
// C3; the rules are asked, the triggered ability resolves, the award is
// executed, the combat and the turn end, and everything is undone.
struct award_step_game {
    runner_game g;
    game_state& game = g.game;
    piece* keeper = g.creature(&g.silver, "Keeper", "C3");
    piece* warden = g.creature(&g.gold, "Warden", "C3");
    // The activation type and the 2 are passed through as given; the step only grants this ability
    // and never activates it.
    test_activated_ability call{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2};
    test_static_ability might{keeper};
    test_triggered_ability windfall{keeper, step_heard_event};
    test_effect_creator_ability maker{keeper, "A maker of lasting effects"};
    phase_conquest conquest;
    // The list of pieces handed to the spawn award; the Warden is in it, which gives the second
    // spawn point the test expects.
    std::vector<piece*> listed{warden};
    std::vector<int> valor{ASPECT_VALOR};
    // Filled by the static-ability runner in each step; the constructor reserves its capacity so
    // the measured steps never grow it.
    std::vector<static_ability*> statics;
    // What the last step saw; read by the test between steps, so that the
    // measured steps do nothing but play.
    struct {
        int power = 0;
        bool valor = false;
        // Starts at -1, so the expected 0 can only come from a step that actually wrote it.
        int conquest = -1;
        int bonus_conquest = 0;
        int bonus_spawn_points = 0;
    } seen;

    award_step_game() {
        // This current cost is the 4 in the expected bonus of 2 + 4.
        warden->spawn_cost = 4;
        zone* c3 = g.cell("C3");
        c3->scoring_cell[0] = true;
        c3->conquest_value[0] = 2;
        // Adds C3's bit to player 0's scoring mask so the mask agrees with the per-cell flag set
        // above.
        game.scoring_cell_masks[0] |= c3->mask;
        // Every test ability acts for Silver, so each effect and award is credited to Silver.
        for (ability* a : std::vector<ability*>{&call, &might, &windfall, &maker}) a->player = &g.silver;
        might.bind(&game, game.all_pieces);
        windfall.bind(&game, game.all_pieces);
        statics.reserve(8);
        // Must run last, once the board and abilities are complete, so the search starts from the
        // finished setup.
        begin_searching(game, g.silver);
    }

    void step() {
        // Each step runs one level deeper; the test later requires depth_objects[2] to be empty
        // after the undo.
        ++game.search_depth;
        player* silver = &g.silver;
        auto* grant_activated = take<effect_gain_activated_abilities>();
        grant_activated->init(silver, &maker, &call, keeper, false);
        apply_and_file(game, grant_activated, EVENT_ID_TURN_ENDED);
        auto* grant_static = take<effect_gain_static_abilities>();
        grant_static->init(silver, &maker, &might, keeper, false);
        apply_and_file(game, grant_static, EVENT_ID_TURN_ENDED);
        auto* grant_triggered = take<effect_gain_triggered_abilities>();
        grant_triggered->init(silver, &maker, &windfall, keeper, false);
        apply_and_file(game, grant_triggered, EVENT_ID_TURN_ENDED);
        auto* aspects = take<effect_gain_aspects>();
        aspects->init(silver, &maker, valor, keeper);
        apply_and_file(game, aspects, EVENT_ID_TURN_ENDED);
        auto* claim_bonus = take<effect_gain_conquest_if_claimed>();
        claim_bonus->init(silver, &maker, keeper, silver, 2);
        apply_and_file(game, claim_bonus, EVENT_ID_TURN_ENDED);
        auto* no_claims = take<effect_players_do_not_score_conquest_for_claiming>();
        no_claims->init(silver, &maker);
        // Filed after the claim bonus; the conquest read below still comes out as 0, so the bonus
        // does not score either.
        apply_and_file(game, no_claims, EVENT_ID_TURN_ENDED);

        // Cleared first so that the comparison in the test sees only what this step's runner
        // produced.
        statics.clear();
        run_static_abilities_modifiers(game.static_abilities_modifiers, &game, keeper, statics);
        seen.power = run_power_modifiers(game.power_modifiers, &game, keeper);
        seen.valor = game.piece_has_aspect(keeper, ASPECT_VALOR);
        seen.conquest = conquest.conquest_points(&game, silver);
        event_entity::notify_event(step_heard_event, &game, nullptr);
        // Pushes the reaction queued by the notification; Windfall is then performed directly,
        // which gives the first spawn point.
        game.push_queued_groups();
        game.perform_action(&windfall);

        auto* reward = take<effect_gain_cur_cost_conquest_if_destroyed>();
        reward->init(silver, &maker, &game, warden, silver);
        apply_and_file(game, reward, EVENT_ID_COMBAT_ENDED);
        auto* energize = take<effect_gain_spawn_for_each_destroyed>();
        energize->init(silver, &maker, &game, silver, listed);
        apply_and_file(game, energize, EVENT_ID_COMBAT_ENDED);
        auto* glory = take<effect_score_conquest_for_destroyed_this_combat>();
        glory->init(silver, &maker, 2, silver);
        apply_and_file(game, glory, EVENT_ID_TURN_ENDED);
        action_destroy* destroy = take<action_destroy>();
        destroy->init(&g.gold, warden, &g.gold);
        game.perform_action(destroy);
        // Performed after the destroy action so the award finds the Warden already destroyed and
        // adds its current cost of 4.
        game.perform_action(reward);
        seen.bonus_conquest = game.bonus_conquest[0];

        // Combat ends before the turn, so effects filed until combat end expire first; spawn
        // points are read only after the turn has ended.
        event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &game, nullptr);
        event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr);
        seen.bonus_spawn_points = game.bonus_spawn_points[0];
        // Rolls back everything journaled since the step began, which is why the dumped state must
        // match the one taken before it.
        undo_one_frame_step(game);
    }

    template <typename X>
    X* take() {
        return game.take_pooled<X>();
    }
};

TEST(GrantAndAwardSearchStep, AWarmStepThroughEveryGrantAndAwardAllocatesNothingAndUndoesExactly) {
    award_step_game s;
    const std::string before = dump_state(s.game);
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_EQ(std::vector<static_ability*>{&s.might}, s.statics);
    EXPECT_EQ(s.keeper->power + 1, s.seen.power);
    EXPECT_TRUE(s.seen.valor);
    EXPECT_EQ(0, s.seen.conquest);             // no claims score, not even the bonus
    EXPECT_EQ(2 + 4, s.seen.bonus_conquest);   // the Warden as an enemy, then as the target
    EXPECT_EQ(1 + 1, s.seen.bonus_spawn_points);  // Windfall, then the Warden as listed
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Three warm-up steps fill the pools, so the measured step can reuse their objects.
    for (int i = 0; i < 3; ++i) s.step();

    EXPECT_EQ(0, allocations_of(20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_TRUE(s.game.depth_objects[2]->empty());
}

}  // namespace
