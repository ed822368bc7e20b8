/*
 * Checks how pooled effects move between their per-type pools, the list of objects taken at each
 * search depth and the game's hook, listener and expiry lists. An effect is taken with
 * take_pooled, initialised, applied and filed with add_effect_until. commit_frame and
 * undo_to_frame bracket the changes, and release_temporaries returns objects to their pools only
 * once they are no longer in force. Further tests check that expiries fire once and in filing
 * order, that ids without an expiry list are refused without a trace, that undo restores every
 * list element for element, and that a warmed-up search step allocates nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/effect_move_piece.h"
#include "game/expiry_events.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/state_dump.h"
#include "support/test_effect.h"
#include "support/test_game.h"
#include "support/test_listener_effect.h"

namespace {

// Counts the objects of one type waiting in the game's free pool, looked up through the slot
// object_pool_slot gives for the type id.
size_t free_count(const game_state& game, int type_id) {
    return game.free_objects[game_state::object_pool_slot(type_id)].size();
}

// Dereferences the list for that depth without checking it, so a list must already exist at the
// depth asked for.
const std::vector<action*>& filed_under_depth(const game_state& game, int depth) {
    return *game.depth_objects[depth];
}

// A hook effect and a listener effect taken from their pools, applied and
// filed until the event.
test_effect* hook_effect(game_state& g, player* by, const std::string& text, int until) {
    test_effect* e = g.take_pooled<test_effect>();
    e->init(by, text, nullptr);
    // Applying is what binds the hook and raises holds to 1; an effect that is only filed keeps
    // holds at 0, as the first test checks.
    e->apply(&g);
    g.add_effect_until(until, e);
    return e;
}

test_listener_effect* listener_effect(game_state& g, player* by, int* heard, int until) {
    test_listener_effect* e = g.take_pooled<test_listener_effect>();
    // The listener counts each piece-destroyed notification in *heard, so the counter must outlive
    // the effect's time in force.
    e->init(by, nullptr, EVENT_ID_PIECE_DESTROYED, heard);
    e->apply(&g);
    g.add_effect_until(until, e);
    return e;
}

TEST(EffectLifecycle, EffectsInForceStayOutOfTheirPoolsUntilUndoneOrExpired) {
    test_game t;
    game_state& g = t.game;
    piece* guard = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    g.init_depth_pools(1);
    g.search_depth = 2;
    // A first frame, so that the next commit_frame returns a frame holding only the effects'
    // changes, which the undo below rewinds.
    g.commit_frame(nullptr);

    int heard = 0;
    test_effect* hook = hook_effect(g, &t.silver, "power", EVENT_ID_TURN_ENDED);
    test_listener_effect* listener = listener_effect(g, &t.silver, &heard, EVENT_ID_PHASE_EXIT);
    // Taken and filed but never applied: filing alone binds nothing, so its holds stay 0.
    test_effect* filed_only = g.take_pooled<test_effect>();
    filed_only->init(&t.silver, "filed only", nullptr);
    g.add_effect_until(EVENT_ID_COMBAT_ENDED, filed_only);
    // The addresses of the bound function objects are kept to show that a reused object brings
    // back the same ones.
    int_piece_hook* bound_hook = &hook->hook_function;
    event_listener* bound_listener = &listener->listener_function;
    EXPECT_EQ(1, hook->holds);
    EXPECT_EQ(1, listener->holds);
    EXPECT_EQ(0, filed_only->holds);

    // Released while in force: none goes back to its pool.
    const int applied = g.commit_frame(nullptr);
    g.release_temporaries();
    // Objects are listed under the depth in the order they were taken, whether applied or only
    // filed.
    EXPECT_EQ((std::vector<action*>{hook, listener, filed_only}), filed_under_depth(g, 2));
    EXPECT_EQ(0u, free_count(g, test_effect::class_type_id));
    EXPECT_EQ(0u, free_count(g, test_listener_effect::class_type_id));

    // Undone: all go back, and come out last in, first out, each with the
    // function it was bound to, which answers for the new use.
    g.undo_to_frame(applied);
    EXPECT_EQ(0, hook->holds);
    EXPECT_EQ(0, listener->holds);
    // Once undone, releasing empties the depth list and sends both test effects and the listener
    // effect back to their pools.
    g.release_temporaries();
    EXPECT_TRUE(filed_under_depth(g, 2).empty());
    EXPECT_EQ(2u, free_count(g, test_effect::class_type_id));
    // Last in, first out: filed_only went back last, so it comes out first, then the hook effect.
    EXPECT_EQ(filed_only, g.take_pooled<test_effect>());
    test_effect* hook_again = g.take_pooled<test_effect>();
    test_listener_effect* listener_again = g.take_pooled<test_listener_effect>();
    ASSERT_EQ(hook, hook_again);
    ASSERT_EQ(listener, listener_again);

    int heard_again = 0;
    hook_again->init(&t.gold, "power again", nullptr);
    hook_again->apply(&g);
    g.add_effect_until(EVENT_ID_TURN_ENDED, hook_again);
    listener_again->init(&t.gold, nullptr, EVENT_ID_PIECE_DESTROYED, &heard_again);
    listener_again->apply(&g);
    g.add_effect_until(EVENT_ID_PHASE_EXIT, listener_again);
    // The reused hook effect's layer entry is still the function object bound on first use, and it
    // now adds 1 to the Guard's power for the new use.
    EXPECT_EQ(std::vector<int_piece_hook*>{bound_hook}, g.power_modifiers.layers[HOOK_LAYER_MODIFY]);
    EXPECT_EQ(guard->power + 1, run_power_modifiers(g.power_modifiers, &g, guard));
    EXPECT_EQ(bound_listener, g.listeners.at(EVENT_ID_PIECE_DESTROYED)->back());
    // Only the new counter hears the event, because init pointed the listener at heard_again; the
    // first counter stays at 0.
    event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &g, nullptr);
    EXPECT_EQ(0, heard);
    EXPECT_EQ(1, heard_again);

    // Expired: the hook effect goes back once its depth is released; the
    // listener, whose event has not come, stays.
    g.commit_frame(nullptr);
    g.release_temporaries();
    EXPECT_EQ(1u, free_count(g, test_effect::class_type_id));  // the one filed only, spent
    // Turn ended expires the hook effect and undoes its hold; the listener is filed until phase
    // exit, which is never sent, so it stays listed.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ(0, hook->holds);
    g.commit_frame(nullptr);
    g.release_temporaries();
    EXPECT_EQ(std::vector<action*>{listener}, filed_under_depth(g, 2));
    EXPECT_EQ(2u, free_count(g, test_effect::class_type_id));
    // The hook effect went back to the pool last, so it is taken first.
    EXPECT_EQ(hook, g.take_pooled<test_effect>());
}

#ifndef NDEBUG
// In debug builds, taking from the pool an object that is still in force aborts with a message
// containing "in force".
TEST(EffectLifecycleDeathTest, TakingAnEffectInForceForReuseStops) {
    EXPECT_DEATH(
        {
            test_game t;
            test_effect* e = hook_effect(t.game, &t.silver, "in force", EVENT_ID_TURN_ENDED);
            t.game.recycle_object(e);  // wrongly, while it is in force
            t.game.take_pooled<test_effect>();
        },
        "in force");
}
#endif

TEST(EffectLifecycle, FiledEffectsExpireOnceInFilingOrderAndOtherIdsAreRefused) {
    test_game t;
    game_state& g = t.game;
    std::vector<std::string> log;
    // E1 and E2 log their text to log when they expire; the two "never" effects are filed under
    // combat started and game over.
    for (const char* text : {"E1", "E2"}) {
        test_effect* e = g.take_pooled<test_effect>();
        e->init(&t.silver, text, &log);
        g.add_effect_until(EVENT_ID_TURN_ENDED, e);
    }
    for (int forever : {EVENT_ID_COMBAT_STARTED, EVENT_ID_GAME_OVER}) {
        test_effect* e = g.take_pooled<test_effect>();
        e->init(&t.silver, "never", &log);
        g.add_effect_until(forever, e);
    }
    // Turn ended is sent twice; E1 and E2 appear once each, in the order filed, and after every id
    // the two "never" effects are still in their lists and have logged nothing.
    for (int id : {EVENT_ID_TURN_ENDED, EVENT_ID_TURN_ENDED, EVENT_ID_COMBAT_STARTED, EVENT_ID_COMBAT_ENDED,
                   EVENT_ID_PHASE_EXIT, EVENT_ID_NEW_TURN, EVENT_ID_GAME_OVER}) {
        event_entity::notify_event(id, &g, nullptr);
    }
    EXPECT_EQ((std::vector<std::string>{"E1", "E2"}), log);
    EXPECT_EQ(1u, g.expiring_effects.at(EVENT_ID_COMBAT_STARTED)->size());
    EXPECT_EQ(1u, g.expiring_effects.at(EVENT_ID_GAME_OVER)->size());

    // Only the six ids have lists; filing under another one is refused and
    // logged by the main game.
    for (int id : {EVENT_ID_NEW_TURN, EVENT_ID_TURN_ENDED, EVENT_ID_PHASE_EXIT, EVENT_ID_COMBAT_STARTED,
                   EVENT_ID_COMBAT_ENDED, EVENT_ID_GAME_OVER}) {
        EXPECT_TRUE(is_expiry_event_id(id)) << id;
    }
    for (int id : {-1, 1, 203, 3002, 5001}) {
        EXPECT_FALSE(is_expiry_event_id(id)) << id;
    }
    // The snapshot and the journal's record count are taken first, so the refused filings below
    // can be shown to leave no trace.
    const std::string before = dump_state(g);
    const std::size_t records = g.open_change_count();
    test_effect* stray = g.take_pooled<test_effect>();
    stray->init(&t.silver, "Stray", &log);
    {
        log_capture captured;
        g.add_effect_until(EVENT_ID_PHASE_ENTER, stray);  // a worker copy stays silent
        EXPECT_EQ("", captured.text());
        // Of the three refused calls, only this one, on a primary game whose side is not
        // searching, writes a line.
        g.is_primary = true;
        g.add_effect_until(EVENT_ID_PHASE_ENTER, stray);
        t.silver.is_searching = true;  // so does a search
        g.add_effect_until(EVENT_ID_PIECE_DESTROYED, stray);
        t.silver.is_searching = false;
        EXPECT_EQ("Cannot file effect Stray until event 203\n", captured.text());
    }
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(records, g.open_change_count());
    // A refused id gets no expiry list of its own.
    EXPECT_EQ(0u, g.expiring_effects.count(EVENT_ID_PHASE_ENTER));
}

TEST(EffectLifecycle, UndoRestoresHookLayersListenerListsExpiryListsAndHoldsElementForElement) {
    test_game t;
    game_state& g = t.game;
    g.search_depth = 0;
    const std::string start = dump_state(g);
    g.commit_frame(nullptr);

    // Interleaved, so that an expiry takes entries out of the middle.
    int heard = 0;
    // Six effects alternate hooks and listeners between turn ended and phase exit, so the
    // turn-ended expiry removes entries from the middle of each list.
    hook_effect(g, &t.silver, "A", EVENT_ID_TURN_ENDED);
    listener_effect(g, &t.silver, &heard, EVENT_ID_TURN_ENDED);
    hook_effect(g, &t.silver, "B", EVENT_ID_PHASE_EXIT);
    listener_effect(g, &t.gold, &heard, EVENT_ID_PHASE_EXIT);
    hook_effect(g, &t.gold, "C", EVENT_ID_TURN_ENDED);
    listener_effect(g, &t.gold, &heard, EVENT_ID_TURN_ENDED);
    const int applied = g.commit_frame(nullptr);
    const std::string in_force = dump_state(g);
    EXPECT_EQ(3u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    EXPECT_EQ(4u, g.listeners.at(EVENT_ID_PIECE_DESTROYED)->size());  // the expiry listener first

    // Turn ended takes out the hooks of A and C and two listener entries, leaving B's hook and, by
    // the counts, two listener entries.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ(1u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    EXPECT_EQ(2u, g.listeners.at(EVENT_ID_PIECE_DESTROYED)->size());
    // Committing and undoing at once rewinds only the expiry, so the state again equals the
    // snapshot taken while all six were in force, order included.
    g.undo_to_frame(g.commit_frame(nullptr));
    EXPECT_EQ(in_force, dump_state(g));

    // Undoing to the frame before the effects removes all six and returns to the starting
    // snapshot.
    g.undo_to_frame(applied);
    EXPECT_EQ(start, dump_state(g));
}

// One search step: a hook effect taken, initialised, applied, filed until
// the end of the phase and expired by it, and a move made, all undone.
struct effect_step_game {
    test_game t;
    piece* runner = t.add_piece(&t.silver, "Runner", "ZONE_B2");
    zone* cell = t.game.get_zone_by_name("ZONE_C3");
    const std::string text{"until the end of the phase"};

    // Two depth pools and depth 1 with Silver searching, so each step below works at depth 2.
    effect_step_game() {
        t.game.init_depth_pools(2);
        t.game.search_depth = 1;
        t.silver.is_searching = true;
    }

    void step() {
        game_state& g = t.game;
        // Each step works one depth deeper, so the objects it takes are listed under depth 2 and
        // released there before the depth goes back.
        ++g.search_depth;
        test_effect* lasting = g.take_pooled<test_effect>();
        lasting->init(&t.silver, text, nullptr);
        lasting->apply(&g);
        g.add_effect_until(EVENT_ID_PHASE_EXIT, lasting);
        effect_move_piece* move = g.take_pooled<effect_move_piece>();
        // The move names the lasting effect as its source.
        move->init(&t.silver, lasting, runner, cell);
        move->apply(&g);
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &g, nullptr);
        // Commit and undo at once, so every change of the step is reversed before
        // release_temporaries hands its objects back to their pools.
        g.undo_to_frame(g.commit_frame(nullptr));
        g.release_temporaries();
        --g.search_depth;
    }
};

TEST(EffectLifecycle, AWarmSearchStepWithAHookEffectAndAMoveAllocatesNothing) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    effect_step_game s;
    // Four warm-up steps let the pools and lists reach their size, so the measured steps can reuse
    // what those steps allocated.
    for (int i = 0; i < 4; ++i) s.step();
    const std::string before = dump_state(s.t.game);

    start_counting_allocations();
    for (int i = 0; i < 50; ++i) s.step();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(s.t.game));
    // After a step no object is left listed at depth 2.
    EXPECT_TRUE(s.t.game.depth_objects[2]->empty());
}

}  // namespace
