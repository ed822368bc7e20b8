#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_destroy.h"
#include "actions/piece_action_fixture.h"
#include "effects/effect_gain_cur_cost_conquest_if_destroyed.h"
#include "effects/effect_gain_spawn_for_each_destroyed.h"
#include "effects/effect_score_conquest_for_destroyed_this_combat.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/hook_registration.h"
#include "journal/state_change_int.h"
#include "support/test_abilities.h"

namespace {

// Silver's Raider (A) and Gold's Warden (B) share C3; Gold's Imp and Brute
// (creatures) and Tower (a location) stand in D4, Silver's Squire in B2.
// The Raider owns the three abilities that make the awards here: Reward
// (conquest if a target is destroyed, until the end of the combat),
// Energize (spawn points for the listed pieces destroyed, until the end of
// the combat) and Glory (conquest for each enemy destroyed, until the end of
// the turn). A piece is destroyed through a destroy action that the engine
// executes, credited to its own controller unless said otherwise, so that
// the rules' award for destroying an enemy piece stays out of the counts.
struct AwardTest : ::testing::Test, piece_action_game {
    piece* imp = g.creature(&g.gold, "Imp", "D4");
    piece* brute = g.creature(&g.gold, "Brute", "D4");
    piece* tower = g.location(&g.gold, "Tower", "D4");
    piece* squire = g.creature(&g.silver, "Squire", "B2");
    test_effect_creator_ability reward{raider, "Reward"};
    test_effect_creator_ability energize{raider, "Energize"};
    test_effect_creator_ability glory{raider, "Glory"};

    AwardTest() {
        warden->spawn_cost = 4;
        for (test_effect_creator_ability* a : {&reward, &energize, &glory}) a->player = &g.silver;
        game->commit_frame(nullptr);
    }

    effect_gain_cur_cost_conquest_if_destroyed* reward_for(piece* target) {
        effect_gain_cur_cost_conquest_if_destroyed* made = nullptr;
        reward.creation = [&made, target](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_gain_cur_cost_conquest_if_destroyed>();
            made->init(by->player, by, gs, target, by->owner->controller);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&reward);
        return made;
    }
    effect_gain_spawn_for_each_destroyed* energize_for(const std::vector<piece*>& pieces) {
        effect_gain_spawn_for_each_destroyed* made = nullptr;
        energize.creation = [&made, &pieces](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_gain_spawn_for_each_destroyed>();
            made->init(by->player, by, gs, by->owner->controller, pieces);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&energize);
        return made;
    }
    effect_score_conquest_for_destroyed_this_combat* glory_of(int amount) {
        effect_score_conquest_for_destroyed_this_combat* made = nullptr;
        glory.creation = [&made, amount](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_score_conquest_for_destroyed_this_combat>();
            made->init(by->player, by, amount, by->owner->controller);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_TURN_ENDED, made);
        };
        game->execute_action(&glory);
        return made;
    }

    int destroy(piece* p, player* by = nullptr) {
        action_destroy* d = game->take_pooled<action_destroy>();
        player* destroyer = by != nullptr ? by : p->controller;
        d->init(destroyer, p, destroyer);
        return game->execute_action(d);
    }
    // A plain move with its zone events; into a cell from off the board the
    // piece enters play again.
    void move(piece* p, zone* to) { game->move_piece(p, p->zone, to, false, nullptr); }
    bool listening(event_listener* listener) const {
        return is_listener_registered(game, EVENT_ID_PIECE_DESTROYED, listener);
    }
    void notify(int event_id) { event_entity::notify_event(event_id, game, nullptr); }
    int silver_conquest() const { return game->bonus_conquest[0]; }
    int silver_spawn() const { return game->bonus_spawn_points[0]; }
};

TEST_F(AwardTest, TheTargetAwardQueuesItselfOnceAndGivesTheTargetsSpawnCost) {
    effect_gain_cur_cost_conquest_if_destroyed* e = reward_for(warden);
    EXPECT_EQ(nullptr, e->source);
    EXPECT_EQ("Gain X conquest if target destroyed : Reward", e->to_string());
    EXPECT_EQ(0, silver_conquest());  // the first run gave 0
    EXPECT_TRUE(listening(&e->listener_function));
    // Without a source, awards of one ability compare equal whatever their
    // targets.
    effect_gain_cur_cost_conquest_if_destroyed other;
    other.init(&g.silver, &reward, game, imp, &g.silver);
    EXPECT_TRUE(e->equals(other));
    game->undo_open_changes();  // its registration
    const std::string armed = dump_state(*game);

    const int destruction = destroy(warden);
    EXPECT_EQ(std::vector<std::string>{"Gain X conquest if target destroyed : Reward"}, offered());
    EXPECT_EQ(e, offered_action(0));
    EXPECT_EQ(4, e->amount);
    EXPECT_TRUE(e->triggered);
    EXPECT_FALSE(listening(&e->listener_function));
    EXPECT_EQ(0, e->holds);
    game->execute_action(offered_action(0));
    EXPECT_EQ(4, silver_conquest());
    EXPECT_TRUE(game->resolution_stack.empty());

    // Back in play and destroyed again: nothing more, and the end of the
    // combat has nothing left to remove.
    move(warden, g.cell("C3"));
    destroy(warden);
    EXPECT_TRUE(game->resolution_stack.empty());
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(4, silver_conquest());
    EXPECT_TRUE(game->expiring_effects.at(EVENT_ID_COMBAT_ENDED)->empty());

    // Undoing the destruction brings the listener back and clears the
    // amount, the flag and the queued group.
    game->commit_frame(nullptr);
    game->undo_to_frame(destruction);
    EXPECT_EQ(armed, dump_state(*game));
    EXPECT_EQ(0, e->amount);
    EXPECT_FALSE(e->triggered);
    EXPECT_TRUE(listening(&e->listener_function));
}

TEST_F(AwardTest, TheTargetAwardIsTheSpawnCostUnderTheSpawnCostRulesNeverBelowZero) {
    const struct {
        const char* what;
        int printed;
        int change;
        int award;
    } cases[] = {
        {"printed cost", 4, 0, 4},
        {"variable cost with no rule to fix it", -1, 0, 0},
        {"raised by a rule", 2, 3, 5},
        {"lowered below zero", 4, -10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int start = game->frame_counter;
        warden->spawn_cost = c.printed;
        int change = c.change;
        int_piece_zone_hook rule = [change](int* cost, game_state*, piece*, zone*) {
            *cost += change;
            return true;
        };
        register_hook(game, game->spawn_cost_modifiers, HOOK_LAYER_MODIFY, &rule);
        reward_for(warden);
        destroy(warden, &g.silver);
        const int before = silver_conquest();
        game->execute_action(offered_action(0));
        EXPECT_EQ(before + c.award, silver_conquest());
        game->commit_frame(nullptr);
        game->undo_to_frame(start + 1);
    }
}

TEST_F(AwardTest, ATargetThatCameBackIntoPlayIsAnotherPieceAndTheListenerWaitsForTheEnd) {
    effect_gain_cur_cost_conquest_if_destroyed* e = reward_for(warden);
    move(warden, game->gold_reserves);
    move(warden, g.cell("C3"));
    destroy(warden);
    EXPECT_TRUE(game->resolution_stack.empty());
    EXPECT_FALSE(e->triggered);
    EXPECT_TRUE(listening(&e->listener_function));

    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_FALSE(listening(&e->listener_function));
    EXPECT_EQ(0, e->holds);
    EXPECT_EQ(0, silver_conquest());
}

TEST_F(AwardTest, TheSpawnAwardCountsEveryListedEntryDestroyedAndPaysAtItsEnd) {
    const std::string before = dump_state(*game);
    const int start = game->frame_counter;
    effect_gain_spawn_for_each_destroyed* e = energize_for({warden, imp, warden});
    EXPECT_EQ("Energize: Gain a spawn point for each destroyed : Energize", e->to_string());

    destroy(warden);
    destroy(squire);  // not listed
    destroy(tower);   // not listed
    EXPECT_EQ(2, e->destroyed_count);
    // Destroyed, back in play and destroyed again: counted again.
    move(warden, g.cell("C3"));
    destroy(warden);
    EXPECT_EQ(4, e->destroyed_count);

    // Only the end pays (the Squire's destruction gave Silver the rules'
    // points for its own piece).
    const int end_frame = game->frame_counter;
    const std::string counted = dump_state(*game);
    const int before_end = silver_spawn();
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(before_end + 4, silver_spawn());
    EXPECT_FALSE(listening(&e->listener_function));
    game->commit_frame(nullptr);
    game->undo_to_frame(end_frame + 1);
    EXPECT_EQ(counted, dump_state(*game));
    EXPECT_EQ(4, e->destroyed_count);
    game->undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(*game));
    EXPECT_EQ(0, e->destroyed_count);
}

TEST_F(AwardTest, ASpawnAwardWithNothingDestroyedRecordsAnAdditionOfZero) {
    energize_for({imp});
    const std::size_t records = game->open_change_count();
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(0, silver_spawn());
    int additions = 0;
    for (std::size_t i = records; i < game->changes.size(); ++i) {
        const state_change* record = game->changes[i];
        if (record->type == STATE_CHANGE_INT &&
            static_cast<const state_change_int*>(record)->target == &game->bonus_spawn_points[0]) {
            ++additions;
        }
    }
    EXPECT_EQ(1, additions);
}

TEST_F(AwardTest, ThePerEnemyAwardCountsEveryEnemyCreatureUntilTheTurnEnds) {
    effect_score_conquest_for_destroyed_this_combat* e = glory_of(2);
    EXPECT_EQ("Resolve Gain 2 conquest for each enemy destroyed : Glory", e->to_string());
    EXPECT_EQ(EFFECT_TYPE_SCORE_CONQUEST_FOR_DESTROYED_THIS_COMBAT, e->type_id);
    destroy(warden);
    destroy(imp);
    notify(EVENT_ID_COMBAT_ENDED);  // the end of the combat does not stop it
    destroy(brute);
    EXPECT_EQ(6, silver_conquest());
    destroy(tower);   // a location
    destroy(squire);  // the beneficiary's own creature
    EXPECT_EQ(6, silver_conquest());

    notify(EVENT_ID_TURN_ENDED);
    EXPECT_FALSE(listening(&e->listener_function));
    move(imp, g.cell("D4"));
    destroy(imp);
    EXPECT_EQ(6, silver_conquest());

    // An amount of 0 is written as the digit.
    EXPECT_EQ("Resolve Gain 0 conquest for each enemy destroyed : Glory", glory_of(0)->to_string());
}

TEST_F(AwardTest, OneDestructionReachesTheSelfRemovingAndThePerEnemyAwardOnceEach) {
    reward_for(warden);
    glory_of(2);
    effect_score_conquest_for_destroyed_this_combat* second_glory = glory_of(1);
    const std::string armed = dump_state(*game);
    const int destruction = destroy(warden);
    EXPECT_EQ(3, silver_conquest());
    ASSERT_EQ(1u, game->resolution_stack.size());
    EXPECT_EQ(1u, game->resolution_stack.back()->size());
    EXPECT_EQ(std::vector<std::string>{"Gain X conquest if target destroyed : Reward"}, offered());

    // One expires, the other still counts.
    second_glory->expire(game, EVENT_ID_TURN_ENDED);
    destroy(imp);
    EXPECT_EQ(5, silver_conquest());

    game->commit_frame(nullptr);
    game->undo_to_frame(destruction);
    EXPECT_EQ(armed, dump_state(*game));
}

}  // namespace
