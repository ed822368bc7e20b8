#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/piece_power_ge_than.h"
#include "effects/effect_add_victory_points.h"
#include "effects/effect_assign_damage_to_targets.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/runner_game.h"
#include "support/allocation_counter.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// One search step of Silver's: Silver's Keeper pays its gambit's cost by
// giving Gold a victory point, then Zap deals 1 damage to each of Gold's
// Pike, Quill and Rook that is strong enough, the search taking the last
// alternative each time; then everything is undone.
struct one_shot_step_game {
    runner_game g;
    game_state& game = g.game;
    piece* keeper = g.creature(&g.silver, "Keeper", "C3");
    piece* pike = g.creature(&g.gold, "Pike", "D4");
    piece* quill = g.creature(&g.gold, "Quill", "D4");
    piece* rook = g.creature(&g.gold, "Rook", "D4");
    test_activated_ability gambit{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    test_activated_ability zap{keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, 1};
    piece_power_ge_than strong{1};
    condition_list conditions{&strong};
    std::vector<piece*> targets{pike, quill, rook};
    // What the last step saw.
    int gold_victory_points = 0;
    std::vector<int> damage;

    one_shot_step_game() {
        gambit.desc = "Gambit";
        zap.desc = "Zap";
        gambit.player = zap.player = &g.silver;
        pike->power = rook->power = 1;
        // The pieces have damage entries already, as pieces do once they
        // have been fought over.
        for (piece* p : targets) game.clear_damage(p);
        damage.reserve(targets.size());
        begin_searching(game, g.silver);
    }

    void step() {
        ++game.search_depth;
        effect_add_victory_points* cost = game.take_pooled<effect_add_victory_points>();
        cost->init(&g.silver, &gambit, &g.gold, 1);
        cost->set_parent(&game, &gambit);
        game.perform_action(cost);

        effect_assign_damage_to_targets* deal = game.take_pooled<effect_assign_damage_to_targets>();
        deal->init(&g.silver, &zap, targets, 1, conditions);
        game.perform_action(deal);
        while (!game.resolution_stack.empty()) game.perform_action(game.resolution_stack.back()->front()->back());

        gold_victory_points = game.victory_points[1];
        damage.clear();
        for (piece* p : targets) damage.push_back(game.get_damage(p));
        undo_one_frame_step(game);
    }
};

TEST(OneShotSearchStep, AWarmStepWithAVictoryPointCostAndADamageChoiceAllocatesNothing) {
    one_shot_step_game s;
    const std::string before = dump_state(s.game);
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_EQ(1, s.gold_victory_points);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), s.damage);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 3; ++i) s.step();

    EXPECT_EQ(0, allocations_of(20, [&s] { s.step(); }));
    EXPECT_EQ(before, dump_state(s.game));
    EXPECT_TRUE(s.game.depth_objects[2]->empty());
}

}  // namespace
