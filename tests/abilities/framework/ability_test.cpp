/*
 * Tests the ability base class through small test abilities placed on a test_game: the texts built
 * from desc and the owner's name, the defaults of each style, which fields equals compares, how
 * can_use combines the can-use hooks with the conditions, the ability-resolved events raised, and
 * how the context setters are undone by frames. Two helpers watch from outside: fixed_situation
 * answers with a set value and counts its calls, and resolved_listener copies each
 * ability-resolved event into a list. The listener is registered by its address and captures this,
 * so a resolved_listener must stay in place and alive while its game can raise the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_choose_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/hook_registration.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// A situation condition with a fixed answer that counts how often it is
// asked.
class fixed_situation : public condition {
public:
    // Returned unchanged by every test_situation call.
    bool answer;
    // Lets a test tell whether can_use asked this condition or stopped before it.
    int asked = 0;
    explicit fixed_situation(bool answer_) : condition("fixed situation"), answer(answer_) {}
    bool test_situation(game_state*, ability*) override {
        ++asked;
        return answer;
    }
};

// What one EVENT_ID_ABILITY_RESOLVED carried.
struct resolved_report {
    int id;
    ability* source;
    std::vector<piece*> targets;
    bool untargeted;
};

// Records every ability-resolved event of the game.
struct resolved_listener {
    std::vector<resolved_report> reports;
    event_listener listener;
    explicit resolved_listener(game_state& g) {
        // The payload is cast to event_info_ability_resolved because this listener is only ever
        // added for EVENT_ID_ABILITY_RESOLVED.
        listener = [this](int, game_state*, const std::string&, void* data) {
            const event_info_ability_resolved* info = static_cast<const event_info_ability_resolved*>(data);
            reports.push_back({info->ability_type_id, info->source, info->targets, info->untargeted});
        };
        // Registered by the member's address, so copying or moving the struct would leave the game
        // calling a listener whose lambda points at the old object.
        g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &listener);
    }
};

TEST(AbilityBase, TextsFollowTheShortName) {
    test_game t;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_activated_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    EXPECT_EQ("Unknown ability desc", a.to_string());
    // With neither desc nor desc_long set, both texts fall back to fixed placeholder words.
    EXPECT_EQ("Unknown ability desc - Unknown ability long desc", a.get_long_desc());

    a.desc = "Ember Call";
    a.desc_long = "Deal 1 damage.";
    EXPECT_EQ("Ember Call", a.to_string());
    EXPECT_EQ("Ember Call - Deal 1 damage.", a.get_long_desc());

    // With desc empty, to_string falls back to the owner piece's name plus "'s ability", and the
    // long text drops the "desc - " part, leaving desc_long alone.
    a.desc.clear();
    EXPECT_EQ("Ashwarden's ability", a.to_string());
    EXPECT_EQ("Deal 1 damage.", a.get_long_desc());
}

TEST(AbilityBase, BuiltWithItsDefaults) {
    test_game t;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_activated_ability activated(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_triggered_ability triggered(owner, EVENT_ID_NEW_TURN);
    test_static_ability fixed(owner);

    EXPECT_EQ(ABILITY_STYLE_ACTIVATED, activated.style);
    EXPECT_EQ(ABILITY_STYLE_TRIGGERED, triggered.style);
    EXPECT_EQ(ABILITY_STYLE_STATIC, fixed.style);
    EXPECT_EQ(test_activated_ability::test_type_id, activated.type_id);
    EXPECT_EQ(-1, activated.state);
    EXPECT_TRUE(activated.stackable);
    EXPECT_FALSE(fixed.stackable);
    EXPECT_FALSE(fixed.persistent);
    EXPECT_TRUE(triggered.queue_on_trigger);
    // Only a lower bound is checked, since a reserve may give more capacity than asked.
    EXPECT_GE(activated.pending_actions.capacity(), 128u);
    EXPECT_EQ(-1, activated.x_payment);
    ASSERT_EQ(1u, activated.activation_conditions.size());
    // Each activated ability starts with one condition, requiring its piece to be in play.
    EXPECT_EQ("Piece in play", activated.activation_conditions[0]->get_description());
    ASSERT_EQ(1u, triggered.trigger_conditions.size());
    EXPECT_EQ("trigger owning piece match", triggered.trigger_conditions[0]->get_description());
}

TEST(AbilityBase, Equality) {
    test_game t;
    piece* first = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    piece* second = t.add_piece(&t.gold, "Ashwarden", "ZONE_C4");
    piece* other = t.add_piece(&t.gold, "Briarhound", "ZONE_C5");
    test_activated_ability a(first, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability same_name(second, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability other_name(other, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability other_cost(second, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 3);
    test_activated_ability other_type(second, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 2);
    test_mark_piece_ability other_class(second, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability other_desc(second, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    other_desc.desc = "Something else";
    test_activated_ability copy(second, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    copy.is_copy = true;
    action_choose_piece plain;

    // The owners are different pieces of different players but share the name Ashwarden, and that
    // is enough for equality.
    EXPECT_TRUE(a.equals(same_name));
    EXPECT_FALSE(a.equals(other_name));
    EXPECT_FALSE(a.equals(other_cost));
    EXPECT_FALSE(a.equals(other_type));
    EXPECT_FALSE(a.equals(other_class));
    EXPECT_FALSE(a.equals(other_desc));
    // An ability marked as a copy never equals the same ability that is not one.
    EXPECT_FALSE(a.equals(copy));
    // Equality between an ability and a plain action fails in both directions.
    EXPECT_FALSE(a.equals(plain));
    EXPECT_FALSE(plain.equals(a));

    // Parents are compared only when both have one.
    test_activated_ability parent(first, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    test_activated_ability other_parent(other, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    a.parent_ability = &parent;
    // Only a has a parent here, so parents are not compared and the two stay equal.
    EXPECT_TRUE(a.equals(same_name));
    EXPECT_TRUE(same_name.equals(a));
    same_name.parent_ability = &other_parent;
    EXPECT_FALSE(a.equals(same_name));
    same_name.parent_ability = &parent;
    EXPECT_TRUE(a.equals(same_name));

    // The action equality comes last: the step and the acting side.
    a.player = &t.silver;
    EXPECT_FALSE(a.equals(same_name));
    same_name.player = &t.silver;
    EXPECT_TRUE(a.equals(same_name));
    // A differing action step alone breaks equality.
    a.state = 2;
    EXPECT_FALSE(a.equals(same_name));
}

TEST(AbilityBase, CanUseAsksTheHooksAndEveryCondition) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_triggered_ability a(owner, EVENT_ID_NEW_TURN);
    EXPECT_TRUE(a.can_use(&g));  // no condition, no hook

    fixed_situation holds(true), fails(false);
    a.conditions = {&holds, &fails, &holds};
    EXPECT_FALSE(a.can_use(&g));
    // With holds, fails, holds, the first is asked once and the third never is, because the check
    // stops at fails.
    EXPECT_EQ(1, holds.asked);  // stops at the first that fails
    a.conditions = {&holds};
    EXPECT_TRUE(a.can_use(&g));

    // A veto of the can-use list; the conditions are still asked.
    bool_piece_ability_hook veto = [&](bool* allowed, game_state*, piece* p, ability* asked) {
        // Returning false leaves every other piece and ability to the remaining checks; returning
        // true after clearing allowed vetoes this one.
        if (p != owner || asked != &a) return false;
        *allowed = false;
        return true;
    };
    register_hook(&g, g.can_use_ability_checks, HOOK_LAYER_RESTRICT, &veto);
    int asked_before = holds.asked;
    EXPECT_FALSE(a.can_use(&g));
    // Even with the veto, the single condition is asked once more, so hooks do not cut the
    // conditions short.
    EXPECT_EQ(asked_before + 1, holds.asked);
}

TEST(AbilityBase, RaisesItsResolution) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    piece* target = t.add_piece(&t.gold, "Briarhound", "ZONE_C4");
    test_triggered_ability a(owner, EVENT_ID_NEW_TURN);
    resolved_listener heard(g);

    std::vector<piece*> targets = {target, owner};
    a.raise_resolved(&g, targets);
    // The third argument replaces the reported type id; without it the ability's own test_type_id
    // is used.
    a.raise_resolved(&g, targets, 10500);
    // A null piece gives an empty target list, and -1 as the id again means the ability's own type
    // id.
    a.raise_resolved_for_piece(&g, nullptr, -1);
    a.raise_resolved_for_piece(&g, target, 10501);
    // Only this call marks the report untargeted, and it carries no targets.
    a.raise_resolved_untargeted(&g, -1);

    ASSERT_EQ(5u, heard.reports.size());
    const int own = test_triggered_ability::test_type_id;
    struct expected {
        int id;
        std::vector<piece*> targets;
        bool untargeted;
    } cases[] = {
        {own, {target, owner}, false},
        {10500, {target, owner}, false},
        {own, {}, false},
        {10501, {target}, false},
        {own, {}, true},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].id, heard.reports[i].id);
        EXPECT_EQ(&a, heard.reports[i].source);
        EXPECT_EQ(cases[i].targets, heard.reports[i].targets);
        EXPECT_EQ(cases[i].untargeted, heard.reports[i].untargeted);
    }
}

TEST(AbilityBase, ContextSettersAreUndone) {
    test_game t;
    game_state& g = t.game;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    piece* target = t.add_piece(&t.gold, "Briarhound", "ZONE_C4");
    test_activated_ability a(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    a.set_context_piece(&g, owner);
    a.set_context_zone(&g, owner->zone);
    // The frame index of the first batch of setters is kept so both batches can be undone one at a
    // time.
    int first = g.commit_frame(nullptr);

    a.set_context_piece(&g, target);
    a.set_context_zone(&g, target->zone);
    a.set_x_payment(&g, 3);
    a.set_activating_action(&g, &a);
    a.set_activation_zone(&g, owner->zone);
    g.commit_frame(nullptr);
    EXPECT_EQ(target, a.context_piece);
    EXPECT_EQ(3, a.x_payment);

    // Undoing to first + 1 removes only the second batch: the context is back to owner, x_payment
    // is back to its default -1, and the activating action and activation zone are back to null.
    g.undo_to_frame(first + 1);
    EXPECT_EQ(owner, a.context_piece);
    EXPECT_EQ(owner->zone, a.context_zone);
    EXPECT_EQ(-1, a.x_payment);
    EXPECT_EQ(nullptr, a.activating_action);
    EXPECT_EQ(nullptr, a.activation_zone);
    // Undoing to first also removes the first batch, so the context returns to the nulls the
    // ability was built with.
    g.undo_to_frame(first);
    EXPECT_EQ(nullptr, a.context_piece);
    EXPECT_EQ(nullptr, a.context_zone);
}

}  // namespace
