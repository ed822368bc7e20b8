#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "actions/action_choose_piece.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_effect.h"
#include "support/test_game.h"

namespace {

// Puts an activated ability to work as the activation actions do, without a
// cost: acting player, activation zone and activating action set, the
// activation announced, reset, and the ability handed to the engine.
class test_activation : public action {
public:
    activated_ability* target;
    ::player* activating;

    test_activation(activated_ability* target_, ::player* activating_) : target(target_), activating(activating_) {
        player = activating_;
    }
    bool execute(game_state* game, action_group_list& out) override {
        target->restore_player(game);
        target->set_player(game, activating);
        target->set_activation_zone(game, target->owner->zone);
        target->set_activating_action(game, this);
        event_entity::notify_event(EVENT_ID_ABILITY_ACTIVATED, game, target);
        target->reset(game);
        out.push_back(game->make_single_action_group(target));
        return false;
    }
};

// An action with two steps of its own: its first execution answers true.
class two_step_action : public action {
public:
    bool execute(game_state* game, action_group_list&) override {
        if (state == -1) {
            game->journal_set_int(&state, 1);
            return true;
        }
        game->journal_set_int(&state, 2);
        return false;
    }
};

// Offers one two_step_action and notes every report of it.
class offers_long_child : public test_activated_ability {
public:
    two_step_action child;
    std::vector<bool> heard;
    offers_long_child(piece* owner)
        : test_activated_ability(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1) {}
    bool resolve(game_state* game) override {
        ++resolve_calls;
        child.player = player;
        offer_alternative(game, &child);
        return false;
    }
    void on_sub_action_done(game_state*, action* done, bool more) override {
        if (done == &child) heard.push_back(more);
    }
};

// Whether the object is free in its class's pool.
bool pooled(const game_state& g, const action* object) {
    const std::vector<action*>& pool = g.free_objects[game_state::object_pool_slot(object->type_id)];
    return std::find(pool.begin(), pool.end(), object) != pool.end();
}

// The ability's journaled fields, as text.
std::string ability_fields(const activated_ability& a) {
    std::ostringstream out;
    out << a.state << " " << a.player << " " << a.previous_player << " " << a.parent << " " << a.context_piece << " "
        << a.context_zone << " " << a.activating_action << " " << a.activation_zone << " " << a.x_payment;
    return out.str();
}

struct protocol_fixture {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    piece* hound = t.add_piece(&t.gold, "Briarhound", "ZONE_C4");
    piece* jack = t.add_piece(&t.gold, "Cinderjack", "ZONE_B2");
    std::vector<event_info_ability_resolved> resolved;
    event_listener resolved_listener;

    protocol_fixture() {
        g.start_game_done = true;
        t.set_phase(PHASE_ID_ACTION1_P1);
        g.first_player = &t.silver;
        g.second_player = &t.gold;
        g.action_first_player = &t.silver;
        g.action_second_player = &t.gold;
        resolved_listener = [this](int, game_state*, const std::string&, void* data) {
            resolved.push_back(*static_cast<event_info_ability_resolved*>(data));
        };
        g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &resolved_listener);
        g.commit_frame(nullptr);
    }

    std::vector<action*> legal() {
        g.build_legal_actions();
        return g.legal_actions;
    }
    // The legal action that is a choice of the piece.
    action* choice_of(piece* p) {
        for (action* a : legal()) {
            if (a->type_id == action_choose_piece::class_type_id && static_cast<action_choose_piece*>(a)->piece == p)
                return a;
        }
        return nullptr;
    }
    action* legal_of_type(int type_id) {
        for (action* a : legal()) {
            if (a->type_id == type_id) return a;
        }
        return nullptr;
    }
};

TEST(ResolveStep, ChoiceThenActionThroughTheEngineAndBack) {
    protocol_fixture f;
    game_state& g = f.g;
    std::vector<std::string> expired;
    test_mark_piece_ability mark(f.owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    mark.player = &f.t.silver;
    mark.expiry_log = &expired;
    f.owner->activated_abilities.push_back(&mark);
    const std::string before = dump_state(g);
    const std::string fields_before = ability_fields(mark);

    test_activation activation(&mark, &f.t.silver);
    int first_frame = g.execute_action(&activation);
    EXPECT_EQ(std::vector<action*>{&mark}, f.legal());
    EXPECT_EQ(1, mark.state);
    EXPECT_EQ(&activation, mark.activating_action);
    EXPECT_EQ(f.owner->zone, mark.activation_zone);

    // Step 1 offers the two enemy creatures on the board; the ability waits
    // below its alternatives.
    g.execute_action(&mark);
    EXPECT_EQ(2, mark.state);
    std::vector<action*> offered = f.legal();
    ASSERT_EQ(2u, offered.size());
    EXPECT_EQ(2u, g.resolution_stack.size());

    // The choice is read back; its group is gone and the ability is alone.
    g.execute_action(f.choice_of(f.jack));
    EXPECT_EQ(f.jack, mark.context_piece);
    EXPECT_EQ(std::vector<action*>{&mark}, f.legal());

    // Step 2 acts and ends the resolution.
    g.execute_action(&mark);
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(test_ability_done, mark.state);
    EXPECT_EQ(nullptr, mark.activating_action);
    EXPECT_EQ(nullptr, mark.activation_zone);
    ASSERT_EQ(1u, f.resolved.size());
    EXPECT_EQ(std::vector<piece*>{f.jack}, f.resolved[0].targets);
    EXPECT_FALSE(f.resolved[0].untargeted);
    EXPECT_EQ(1u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    ASSERT_EQ(1u, g.expiring_effects.at(EVENT_ID_TURN_ENDED)->size());

    // Undone to the activation's frame, everything is as it was.
    g.undo_to_frame(first_frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(fields_before, ability_fields(mark));
    EXPECT_EQ(0u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    EXPECT_TRUE(expired.empty());
}

// Inside a search, the step's temporaries go back to their pools at the end
// of the step; the effect the resolution started lasts until the end of the
// turn, so it stays out of its pool and is never handed out again meanwhile.
TEST(ResolveStep, ALastingEffectIsNotRecycledWhileInForce) {
    protocol_fixture f;
    game_state& g = f.g;
    std::vector<std::string> expired;
    g.search_depth = 2;
    test_mark_piece_ability mark(f.owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    mark.single_step = true;
    mark.expiry_log = &expired;
    test_activation activation(&mark, &f.t.silver);
    g.execute_action(&activation);
    g.execute_action(&mark);
    action* chosen = f.choice_of(f.hound);
    g.execute_action(chosen);
    effect* lasting = g.expiring_effects.at(EVENT_ID_TURN_ENDED)->front();

    g.release_temporaries();
    EXPECT_TRUE(pooled(g, chosen));
    EXPECT_FALSE(pooled(g, lasting));
    EXPECT_EQ(1u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());

    // Once it has ended, it goes back with the next step's temporaries.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ(std::vector<std::string>{"Mark"}, expired);
    g.release_temporaries();
    EXPECT_TRUE(pooled(g, lasting));
}

TEST(ResolveStep, SingleStepAbilityHearsItsChoiceWithoutRunningAgain) {
    protocol_fixture f;
    game_state& g = f.g;
    test_mark_piece_ability mark(f.owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    mark.single_step = true;
    test_activation activation(&mark, &f.t.silver);
    g.execute_action(&activation);
    g.execute_action(&mark);
    EXPECT_EQ(1u, g.resolution_stack.size());  // the choices alone
    EXPECT_EQ(nullptr, mark.activating_action);

    g.execute_action(f.choice_of(f.hound));
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ(1, mark.resolve_calls);
    EXPECT_EQ(1, g.bonus_conquest[0]);
    ASSERT_EQ(1u, f.resolved.size());
    EXPECT_EQ(std::vector<piece*>{f.hound}, f.resolved[0].targets);
}

TEST(ResolveStep, PassingOnAMayAbilityEndsItUntargeted) {
    protocol_fixture f;
    game_state& g = f.g;
    std::vector<std::string> passes;
    event_listener pass_listener = [&](int, game_state*, const std::string& text, void*) { passes.push_back(text); };
    g.add_event_listener(EVENT_ID_PASS_ON_MAY, &pass_listener);
    test_mark_piece_ability mark(f.owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    mark.optional = true;
    test_activation activation(&mark, &f.t.silver);
    g.execute_action(&activation);
    g.execute_action(&mark);
    EXPECT_EQ(3u, f.legal().size());

    g.execute_action(f.legal_of_type(action_pass_on_may::class_type_id));
    EXPECT_EQ(test_ability_done, mark.state);
    EXPECT_EQ(std::vector<std::string>{"Silver passed on Ashwarden's 'may' ability Mark"}, passes);
    ASSERT_EQ(1u, f.resolved.size());
    EXPECT_TRUE(f.resolved[0].untargeted);
    EXPECT_TRUE(f.resolved[0].targets.empty());

    // The ability is executed once more and, its resolution over, leaves.
    EXPECT_EQ(std::vector<action*>{&mark}, f.legal());
    g.execute_action(&mark);
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ(0, g.bonus_conquest[0]);
    EXPECT_EQ(1u, f.resolved.size());
}

TEST(ResolveStep, NothingToOfferLeavesTheStackAtOnce) {
    protocol_fixture f;
    game_state& g = f.g;
    std::vector<piece*> nobody;
    test_mark_piece_ability mark(f.owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    mark.candidates = &nobody;
    test_activation activation(&mark, &f.t.silver);
    g.execute_action(&activation);
    g.execute_action(&mark);
    EXPECT_TRUE(g.resolution_stack.empty());
    ASSERT_EQ(1u, f.resolved.size());
    EXPECT_TRUE(f.resolved[0].untargeted);
}

TEST(ResolveStep, TriggersQueuedDuringAStepAreResolvedFirst) {
    protocol_fixture f;
    game_state& g = f.g;
    // Each side's piece gains a spawn point when an ability is activated.
    test_triggered_ability silver_trigger(f.owner, EVENT_ID_ABILITY_ACTIVATED);
    test_triggered_ability gold_trigger(f.hound, EVENT_ID_ABILITY_ACTIVATED);
    for (test_triggered_ability* a : {&silver_trigger, &gold_trigger}) {
        a->owner->triggered_abilities.push_back(a);
        a->bind(&g, g.all_pieces);
    }
    test_mark_piece_ability mark(f.owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1);
    test_activation activation(&mark, &f.t.silver);
    g.execute_action(&activation);

    // One entry with two groups sits above the ability, each group for the
    // player that controls the triggering piece.
    ASSERT_EQ(2u, g.resolution_stack.size());
    ASSERT_EQ(2u, g.resolution_stack.back()->size());
    std::vector<action*> acting, other;
    player* acting_player = nullptr;
    player* other_player = nullptr;
    g.split_actions_by_player(f.legal(), acting, acting_player, other, other_player);
    EXPECT_EQ(std::vector<action*>{&silver_trigger}, acting);
    EXPECT_EQ(std::vector<action*>{&gold_trigger}, other);

    g.execute_action(&gold_trigger);
    EXPECT_EQ(std::vector<action*>{&silver_trigger}, f.legal());
    EXPECT_EQ(1, g.bonus_spawn_points[1]);
    g.execute_action(&silver_trigger);
    EXPECT_EQ(std::vector<action*>{&mark}, f.legal());
}

TEST(ResolveStep, AnAlternativeWithStepsOfItsOwnReportsEachStep) {
    protocol_fixture f;
    game_state& g = f.g;
    offers_long_child a(f.owner);
    test_activation activation(&a, &f.t.silver);
    g.execute_action(&activation);
    g.execute_action(&a);
    EXPECT_EQ(std::vector<action*>{&a.child}, f.legal());

    g.execute_action(&a.child);
    EXPECT_EQ(std::vector<action*>{&a.child}, f.legal());
    g.execute_action(&a.child);
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_EQ((std::vector<bool>{true, false}), a.heard);
}

}  // namespace
