/*
 * Tests the pools game_state keeps so that search playouts reuse objects instead of allocating.
 * Freed actions and effects go on stacks chosen by type id. Each object, action group and temp
 * buffer taken is filed in a list for the current search depth. release_temporaries gives a
 * depth's temporaries back to their stacks, to be reused last in first out. What stays filed is
 * what is still needed: work pending on the resolution stack, an effect waiting on an event, an
 * object holding a hook. The last test repeats a full search step and counts allocations once the
 * pools are warm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/action_start_game.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/state_change.h"
#include "support/allocation_counter.h"
#include "support/test_effect.h"
#include "support/test_game.h"

namespace {

bool filed_at(const game_state& game, int depth, const action* object) {
    // Dereferences depth_objects[depth], so the list for that depth must already exist.
    const std::vector<action*>& list = *game.depth_objects[depth];
    return std::find(list.begin(), list.end(), object) != list.end();
}

// An action of a type id that is never pooled, as an ability's is.
action& game_wide_ability_stand_in() {
    // A function-local static, so each call returns the same object; its type id lies outside both
    // ranges the first test maps to slots.
    static action stand_in;
    stand_in.type_id = 10001;
    return stand_in;
}

size_t free_count(const game_state& game, int type_id) {
    // Indexes free_objects by object_pool_slot, so it is called only with type ids that have a
    // slot.
    return game.free_objects[game_state::object_pool_slot(type_id)].size();
}

TEST(SearchTemporaries, EveryPooledTypeIdHasAStackOfItsOwn) {
    std::set<int> slots;
    // Ids 2 to 40 without 5 and 33 give 37 slots, and 5501 to 5555 without 5518 and 5524 give 53,
    // so 90 distinct slots numbered 0 to 89.
    for (int id = 2; id <= 40; ++id) {
        if (id == 5 || id == 33) continue;
        slots.insert(game_state::object_pool_slot(id));
    }
    for (int id = 5501; id <= 5555; ++id) {
        if (id == 5518 || id == 5524) continue;
        slots.insert(game_state::object_pool_slot(id));
    }
    ASSERT_EQ(90u, slots.size());
    EXPECT_EQ(0, *slots.begin());
    EXPECT_EQ(89, *slots.rbegin());
    // Ids below, between and above those ranges, and the gaps inside them, all map to -1.
    for (int id : {-1, 0, 1, 5, 33, 41, 5000, 5001, 5005, 5500, 5518, 5524, 5556, 10000}) {
        EXPECT_EQ(-1, game_state::object_pool_slot(id)) << id;
    }
}

TEST(SearchTemporaries, ObjectsComeBackLastInFirstOutAndAreFiledAtTheNewDepth) {
    game_state game(true);
    game.init_depth_pools(2);
    // Depth 2 is within the lists made by init_depth_pools(2), so both objects are filed there.
    game.search_depth = 2;
    action_start_game* o1 = game.take_pooled<action_start_game>();
    action_start_game* o2 = game.take_pooled<action_start_game>();
    EXPECT_TRUE(filed_at(game, 2, o1));
    EXPECT_TRUE(filed_at(game, 2, o2));
    // Releasing empties depth 2's list and pushes both objects onto one stack, the one counted
    // under type id 7.
    game.release_temporaries();
    EXPECT_TRUE(game.depth_objects[2]->empty());
    EXPECT_EQ(2u, free_count(game, 7));

    game.search_depth = 3;
    // o2, pushed last, comes out first and is filed at the new depth 3.
    EXPECT_EQ(o2, game.take_pooled<action_start_game>());
    EXPECT_TRUE(filed_at(game, 3, o2));
    EXPECT_EQ(o1, game.take_pooled<action_start_game>());
    // Stacks of other classes are untouched.
    EXPECT_NE(static_cast<action*>(o1), game.take_pooled<action_sacrifice_piece>());
}

TEST(SearchTemporaries, GroupsAndBuffersAreReusedLastInFirstOut) {
    game_state game(true);
    game.search_depth = 0;
    action_start_game start;
    action_sacrifice_piece a, b;
    action_group* g1 = game.make_action_group({&a, &b});
    action_group* g2 = game.make_action_group({&b});
    char* b1 = game.get_temp_buffer();
    char* b2 = game.get_temp_buffer();
    char* b3 = game.get_temp_buffer();
    EXPECT_EQ((std::vector<action*>{&a, &b}), std::vector<action*>(g1->begin(), g1->end()));
    game.release_temporaries();

    // Buffers come back in the reverse of the order they were handed out.
    EXPECT_EQ(b3, game.get_temp_buffer());
    EXPECT_EQ(b2, game.get_temp_buffer());
    EXPECT_EQ(b1, game.get_temp_buffer());
    // A reused group holds exactly what it is given.
    action_group* single = game.make_single_action_group(&start);
    // Groups are reused last in first out too: g2, made last, is the first handed back, then g1.
    EXPECT_EQ(g2, single);
    ASSERT_EQ(1u, single->size());
    EXPECT_EQ(&start, single->front());
    // g1 held two actions before; made empty now, it keeps neither.
    EXPECT_EQ(g1, game.make_action_group({}));
    EXPECT_TRUE(g1->empty());
}

TEST(SearchTemporaries, UnpooledTypeIdsAreNeitherPooledNorDestroyed) {
    game_state game(true);
    action undo_like;
    undo_like.type_id = 1;
    effect one_shot;
    one_shot.type_id = 5001;
    // Both objects live on the test's stack, so recycle_object must neither pool nor delete them;
    // every free stack stays empty.
    game.recycle_object(&undo_like);
    game.recycle_object(&one_shot);
    for (const auto& stack : game.free_objects) EXPECT_TRUE(stack.empty());
}

TEST(SearchTemporaries, DepthListsCoverEveryDepthReached) {
    game_state game(true);
    game.init_depth_pools(8);
    // Depth 8 gives 32 lists, each object list reserving 1000 entries; a second call with the same
    // depth keeps the count at 32.
    EXPECT_EQ(32u, game.depth_objects.size());
    EXPECT_EQ(32u, game.depth_action_groups.size());
    EXPECT_EQ(1000u, game.depth_objects[31]->capacity());
    game.init_depth_pools(8);
    EXPECT_EQ(32u, game.depth_objects.size());

    game_state none(true);
    none.init_depth_pools(0);
    EXPECT_TRUE(none.depth_objects.empty());
    // Work before the game loop raises the depth from -1 counts as depth 0;
    // a playout deeper than the prepared lists gets lists of its own.
    action_start_game* early = none.take_pooled<action_start_game>();
    ASSERT_EQ(1u, none.depth_objects.size());
    EXPECT_TRUE(filed_at(none, 0, early));
    none.search_depth = 40;
    // Depth 40 lies beyond every list, so the lists grow to 41 to reach index 40, for objects and
    // groups alike.
    action_start_game* deep = none.take_pooled<action_start_game>();
    none.make_single_action_group(deep);
    ASSERT_EQ(41u, none.depth_objects.size());
    EXPECT_TRUE(filed_at(none, 40, deep));
    EXPECT_EQ(1u, none.depth_action_groups[40]->size());
    none.release_temporaries();
    EXPECT_TRUE(none.depth_objects[40]->empty());
}

TEST(SearchTemporaries, LowDepthsKeepTheirTemporariesWhileWorkIsPending) {
    game_state game(true);
    game.init_depth_pools(1);
    // A group list on the resolution stack stands for pending work; while it is there, release
    // keeps what depths 0 and 1 hold.
    action_group_list* entry = game.take_group_list();
    game.journal_push_stack(&game.resolution_stack, entry);

    for (int depth : {0, 1, 2}) {
        game.search_depth = depth;
        // Each depth takes an object, a group and a buffer: buffers are freed at every depth,
        // while the object and group stay filed at depths 0 and 1 and go back at depth 2.
        action_start_game* start = game.take_pooled<action_start_game>();
        game.make_single_action_group(start);
        game.get_temp_buffer();
        game.release_temporaries();
        EXPECT_TRUE(game.temp_buffers_in_use.empty()) << depth;
        bool kept = depth <= 1;
        EXPECT_EQ(kept, filed_at(game, depth, start)) << depth;
        EXPECT_EQ(kept ? 1u : 0u, game.depth_action_groups[depth]->size()) << depth;
    }

    // With the stack empty, an effect waiting for the end of the turn whose
    // source is a pooled object keeps depth 1 waiting too; an empty list
    // does not.
    game.undo_to_frame(game.commit_frame(nullptr));
    // The undo took the pending entry off, so the stack no longer keeps depth 1's temporaries.
    ASSERT_TRUE(game.resolution_stack.empty());
    game.search_depth = 1;
    action_start_game* source = game.take_pooled<action_start_game>();
    test_effect* waiting = game.take_pooled<test_effect>();
    waiting->init(nullptr, "until the end of the turn", nullptr);
    waiting->source = source;
    // Filing the effect until the turn ends keeps it and its pooled source at depth 1 while it
    // waits.
    game.add_effect_until(EVENT_ID_TURN_ENDED, waiting);
    game.release_temporaries();
    EXPECT_TRUE(filed_at(game, 1, waiting));
    EXPECT_TRUE(filed_at(game, 1, source));
    // Undoing the filing lets the next release return the effect, which take_pooled then hands
    // back.
    game.undo_to_frame(game.commit_frame(nullptr));
    game.release_temporaries();
    EXPECT_TRUE(game.depth_objects[1]->empty());
    EXPECT_EQ(waiting, game.take_pooled<test_effect>());

    // One whose source is never pooled (an ability, say) or that has none
    // keeps only its own place: the depth's other objects go back.
    for (action* unpooled_source : std::vector<action*>{nullptr, &game_wide_ability_stand_in()}) {
        game.release_temporaries();
        test_effect* lasting = game.take_pooled<test_effect>();
        action_start_game* spent = game.take_pooled<action_start_game>();
        lasting->init(nullptr, "until the end of the turn", nullptr);
        lasting->source = unpooled_source;
        game.add_effect_until(EVENT_ID_TURN_ENDED, lasting);
        game.release_temporaries();
        // lasting is depth 1's only entry, and spent is the first to come back from its stack.
        EXPECT_EQ(std::vector<action*>{lasting}, *game.depth_objects[1]);
        EXPECT_EQ(spent, game.take_pooled<action_start_game>());
        // The undo drops the filing, so each round starts from the same state.
        game.undo_to_frame(game.commit_frame(nullptr));
    }
}

TEST(SearchTemporaries, AnEffectThatNeverEndsDoesNotStopRecyclingButStaysOutOfItsPool) {
    test_game t;
    game_state& game = t.game;
    game.search_depth = 0;
    test_effect* forever = game.take_pooled<test_effect>();
    forever->init(&t.silver, "for the rest of the game", nullptr);
    forever->apply(&game);
    game.add_effect_until(EVENT_ID_GAME_OVER, forever);
    test_effect* combat = game.take_pooled<test_effect>();
    combat->init(&t.silver, "filed under the start of a combat", nullptr);
    game.add_effect_until(EVENT_ID_COMBAT_STARTED, combat);
    action_start_game* spent = game.take_pooled<action_start_game>();
    game.commit_frame(nullptr);

    game.release_temporaries();
    // Both effects filed until an event stay at depth 0 while spent goes back: one object on the
    // stack for type id 7, none on test_effect's.
    EXPECT_EQ((std::vector<action*>{forever, combat}), *game.depth_objects[0]);
    EXPECT_EQ(1u, free_count(game, 7));
    EXPECT_EQ(spent, game.take_pooled<action_start_game>());
    EXPECT_EQ(0u, free_count(game, test_effect::class_type_id));
}

TEST(SearchTemporaries, AnObjectHoldingAHookStaysOutOfItsPoolUntilItIsRemoved) {
    test_game t;
    game_state& game = t.game;
    game.search_depth = 0;
    test_effect* granted = game.take_pooled<test_effect>();
    granted->init(&t.silver, "while in play", nullptr);
    // apply registers a hook on power_modifiers' modify layer, which expire empties below, and
    // raises holds to 1.
    granted->apply(&game);  // registers its hook, not filed for expiry
    int registered = game.commit_frame(nullptr);
    EXPECT_EQ(1, granted->holds);

    game.release_temporaries();
    // While holds is 1 the effect stays filed at depth 0 and its pool gets nothing.
    EXPECT_TRUE(filed_at(game, 0, granted));
    EXPECT_EQ(0u, free_count(game, test_effect::class_type_id));

    granted->expire(&game, EVENT_ID_TURN_ENDED);
    EXPECT_EQ(0, granted->holds);
    EXPECT_TRUE(game.power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    // Undoing the removal holds it again; undoing the registration frees it.
    int removed = game.commit_frame(nullptr);
    // Undoing the removal brings holds back to 1 and undoing the registration brings it to 0, so
    // holds follows the hook through the journal.
    game.undo_to_frame(removed);
    EXPECT_EQ(1, granted->holds);
    game.undo_to_frame(registered);
    EXPECT_EQ(0, granted->holds);
    game.release_temporaries();
    // With holds back at 0, release returns it to its pool.
    EXPECT_EQ(granted, game.take_pooled<test_effect>());
}

// The alternatives an ability offered in one step's execution and the next
// step offered: the unpicked ones go back to their pool, in the order they
// were filed; the picked one, one an action offered, one still on the
// stack, one not offered and one in force stay filed.
TEST(SearchTemporaries, APlayoutStepGivesBackTheAlternativesItDidNotPick) {
    game_state game(true);
    game.search_depth = 2;
    action* ability = &game_wide_ability_stand_in();
    action_start_game* pooled_offerer = game.take_pooled<action_start_game>();
    // first and end bound the seven alternatives in depth 2's list; pooled_offerer was filed
    // before first, so it lies outside the range.
    const std::size_t first = game.depth_objects[2]->size();
    auto alternative = [&](action* parent) {
        action_start_game* a = game.take_pooled<action_start_game>();
        a->parent = parent;
        return a;
    };
    action_start_game* picked = alternative(ability);
    action_start_game* unpicked = alternative(ability);
    action_start_game* of_an_action = alternative(pooled_offerer);
    action_start_game* on_the_stack = alternative(ability);
    action_start_game* not_offered = alternative(ability);
    action_start_game* in_force = alternative(ability);
    action_start_game* also_unpicked = alternative(ability);
    // A nonzero holds marks in_force as in force, so it is kept.
    in_force->holds = 1;
    const std::size_t end = game.depth_objects[2]->size();
    // not_offered is left out of legal_actions, and on_the_stack is also put in a group on the
    // resolution stack.
    game.legal_actions = {picked, unpicked, of_an_action, on_the_stack, in_force, also_unpicked};
    action_group_list* entry = game.take_group_list();
    entry->push_back(game.make_single_action_group(on_the_stack));
    game.resolution_stack.push_back(entry);

    // Only unpicked and also_unpicked are offered by the ability, not picked, not on the stack and
    // not holding, so two go back; the rest keep their filed order.
    EXPECT_EQ(2u, game.release_unpicked_alternatives(first, end, picked));
    EXPECT_EQ((std::vector<action*>{pooled_offerer, picked, of_an_action, on_the_stack, not_offered, in_force}),
              *game.depth_objects[2]);
    // also_unpicked, filed after unpicked, comes off the stack first.
    EXPECT_EQ(also_unpicked, game.take_pooled<action_start_game>());
    EXPECT_EQ(unpicked, game.take_pooled<action_start_game>());
    // An empty range gives back nothing.
    EXPECT_EQ(0u, game.release_unpicked_alternatives(end, end, picked));
    // The entry is cleared directly, so the stack holds nothing once the test ends.
    game.resolution_stack.clear();
}

// One step of a search below the root, as the searches run it: raise the
// depth, build, execute (here: offer choices, queue triggered work, file an
// effect that the end of the phase then expires), commit, undo, release.
// The effect is filed without registering a hook: hook records are the one
// kind the journal makes new each time.
void search_step(test_game& t, piece* target, std::vector<action*>& choices) {
    // Static strings, so each step passes the same strings instead of building new ones.
    static const std::string source_text("Multiple uniques");
    static const std::string lasting_text("until the end of the phase");
    game_state& game = t.game;
    // Raising the depth files this step's objects one level below the caller's.
    ++game.search_depth;
    game.build_legal_actions();
    action_sacrifice_piece* sacrifice = game.take_pooled<action_sacrifice_piece>();
    sacrifice->init(&t.gold, target, source_text);
    action_handle_damage_outside_of_combat* handler = game.take_pooled<action_handle_damage_outside_of_combat>();
    handler->init(&t.silver);
    // assign reuses the capacity choices already has, so once warm it needs no new memory.
    choices.assign({sacrifice, handler});
    game.queue_action_group(game.make_action_group(choices));
    game.push_queued_groups();
    test_effect* lasting = game.take_pooled<test_effect>();
    lasting->init(&t.silver, lasting_text, nullptr);
    game.add_effect_until(EVENT_ID_PHASE_EXIT, lasting);
    game.mark_for_disruption(target);
    game.add_bonus_conquest(&t.gold, 1);
    // Notifying the phase exit expires the lasting effect within the step.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
    game.get_temp_buffer();
    // Undo reverses the step's changes before release returns its temporaries, the order the
    // searches use.
    game.undo_to_frame(game.commit_frame(nullptr));
    game.release_temporaries();
    --game.search_depth;
}

TEST(SearchTemporaries, AWarmSearchStepAllocatesNothing) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    test_game t;
    piece* target = t.add_piece(&t.gold, "Sentinel", "ZONE_C3");
    t.game.init_depth_pools(2);
    t.game.start_game_done = true;
    t.game.search_depth = 1;
    std::vector<action*> choices;
    // Four warm-up steps fill the pools the counted steps draw on.
    for (int i = 0; i < 4; ++i) search_step(t, target, choices);

    start_counting_allocations();
    for (int i = 0; i < 50; ++i) search_step(t, target, choices);
    // Across 50 counted steps nothing is allocated; afterwards depth 2 holds nothing and the
    // disruption mark and pushed groups are undone.
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_TRUE(t.game.depth_objects[2]->empty());
    EXPECT_TRUE(t.game.marked_for_disruption.empty());
    EXPECT_TRUE(t.game.resolution_stack.empty());
}

}  // namespace
