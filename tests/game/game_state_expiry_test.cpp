/*
 * Tests how game_state files effects under an event with add_effect_until and ends them when
 * event_entity::notify_event fires that event. An effect is taken from the pool, initialised and
 * applied before filing, and applying it adds one hook to the modify layer of power_modifiers. At
 * its event, the effects filed under it expire in filing order and their hooks go with them. Other
 * event handlers empty per-turn and per-combat bookkeeping. commit_frame followed by undo_to_frame
 * restores both the effects and that bookkeeping. A long run checks that expired effects return to
 * a depth pool and are reused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_effect.h"
#include "support/test_game.h"

namespace {

// Applies the effect before filing it. The log pointer may be null, as in the long-run test.
test_effect* lasting_effect(test_game& t, const std::string& text, std::vector<std::string>* log, int event_id) {
    test_effect* e = t.game.take_pooled<test_effect>();
    e->init(&t.silver, text, log);
    e->apply(&t.game);
    t.game.add_effect_until(event_id, e);
    return e;
}

// Uses at(), so an event with no filing list throws std::out_of_range instead of inserting one.
size_t filed(const game_state& g, int event_id) { return g.expiring_effects.at(event_id)->size(); }

TEST(EffectExpiry, EffectsEndAtTheirEventInFilingOrder) {
    test_game t;
    game_state& g = t.game;
    std::vector<std::string> log;
    lasting_effect(t, "turn 1", &log, EVENT_ID_TURN_ENDED);
    lasting_effect(t, "phase", &log, EVENT_ID_PHASE_EXIT);
    lasting_effect(t, "turn 2", &log, EVENT_ID_TURN_ENDED);
    lasting_effect(t, "combat", &log, EVENT_ID_COMBAT_ENDED);
    lasting_effect(t, "game over", &log, EVENT_ID_GAME_OVER);
    lasting_effect(t, "combat started", &log, EVENT_ID_COMBAT_STARTED);
    // Each of the six applied effects added one hook.
    EXPECT_EQ(6u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());

    // By the time the next phase is entered, the phase's effect is gone,
    // its hook with it.
    size_t hooks_at_enter = 0, filed_at_enter = 1;
    // The listener samples the state during the next phase's entry, which proves the phase effect
    // ended at the phase exit and not later.
    event_listener on_enter = [&](int, game_state* game, const std::string&, void*) {
        hooks_at_enter = game->power_modifiers.layers[HOOK_LAYER_MODIFY].size();
        filed_at_enter = filed(*game, EVENT_ID_PHASE_EXIT);
    };
    g.add_event_listener(EVENT_ID_PHASE_ENTER, &on_enter);
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &g, nullptr);
    event_entity::notify_event(EVENT_ID_PHASE_ENTER, &g, nullptr);
    // 6 hooks minus the phase effect's one leaves 5.
    EXPECT_EQ(5u, hooks_at_enter);
    EXPECT_EQ(0u, filed_at_enter);

    // Firing COMBAT_STARTED leaves its own effect filed. The log then shows the combat effect,
    // followed by the two turn effects in the order they were filed.
    event_entity::notify_event(EVENT_ID_COMBAT_STARTED, &g, nullptr);
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ((std::vector<std::string>{"phase", "combat", "turn 1", "turn 2"}), log);
    EXPECT_EQ(0u, filed(g, EVENT_ID_TURN_ENDED));
    // Filed under the start of a combat or the end of the game: in force for
    // the rest of the game.
    EXPECT_EQ(1u, filed(g, EVENT_ID_GAME_OVER));
    EXPECT_EQ(1u, filed(g, EVENT_ID_COMBAT_STARTED));
    // 6 hooks minus phase, combat and the two turn effects leaves 2.
    EXPECT_EQ(2u, g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
}

TEST(EffectExpiry, BookkeepingIsEmptiedAtItsEvents) {
    test_game t;
    game_state& g = t.game;
    piece* gold_piece = t.add_piece(&t.gold, "Raider", "ZONE_C3");
    piece* silver_piece = t.add_piece(&t.silver, "Guard", "ZONE_C4");
    test_activated_ability spawn_trick(silver_piece, 2, 3), blade_trick(silver_piece, 0, 22);
    g.used_spawn_abilities = {&spawn_trick};
    g.used_abilities = {&blade_trick};

    // The first COMBAT_ENDED empties used_abilities and records one change. The second finds it
    // already empty and records none, so the count grows by exactly 1.
    size_t n = g.changes.size();
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    EXPECT_TRUE(g.used_abilities.empty());
    // Spawn abilities survive the end of a combat and are cleared only when the turn ends.
    EXPECT_EQ(1u, g.used_spawn_abilities.size());
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);  // empty: no record
    EXPECT_EQ(n + 1, g.changes.size());
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_TRUE(g.used_spawn_abilities.empty());

    // A Gold piece destroyed for Silver counts for Silver; twice is twice.
    event_info_piece_destroyed by_silver(gold_piece, gold_piece->zone, &t.silver);
    event_info_piece_destroyed by_gold(silver_piece, silver_piece->zone, &t.gold);
    event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &g, &by_silver);
    event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &g, &by_silver);
    event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &g, &by_gold);
    EXPECT_EQ(std::vector<piece*>({gold_piece, gold_piece}), g.destroyed_this_turn[0]);
    EXPECT_EQ(std::vector<piece*>{silver_piece}, g.destroyed_this_turn[1]);

    g.turn_scored = true;
    event_entity::notify_event(EVENT_ID_NEW_TURN, &g, nullptr);
    // Once a turn has been scored, victory points can end the game for the
    // rest of it: a new turn leaves that alone.
    EXPECT_TRUE(g.turn_scored);
    EXPECT_TRUE(g.destroyed_this_turn[0].empty());
    EXPECT_TRUE(g.destroyed_this_turn[1].empty());
}

TEST(EffectExpiry, UndoingAnExpiryRestoresTheEffectsAndTheBookkeeping) {
    test_game t;
    game_state& g = t.game;
    piece* p = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    test_activated_ability spawn_trick(p, 2, 3);
    std::vector<std::string> log;
    lasting_effect(t, "first", &log, EVENT_ID_TURN_ENDED);
    lasting_effect(t, "second", &log, EVENT_ID_TURN_ENDED);
    g.used_spawn_abilities = {&spawn_trick};
    g.turn_scored = true;
    g.destroyed_this_turn[1] = {p};
    // Committing first makes the dump and the filing order describe committed state.
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    const std::vector<effect*> order = *g.expiring_effects.at(EVENT_ID_TURN_ENDED);

    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    event_entity::notify_event(EVENT_ID_NEW_TURN, &g, nullptr);
    EXPECT_NE(before, dump_state(g));
    // commit_frame closes the changes made by the two events into one frame; undoing it restores
    // the dump and the original filing order.
    g.undo_to_frame(g.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(order, *g.expiring_effects.at(EVENT_ID_TURN_ENDED));
    EXPECT_EQ(1, order[0]->holds);
}

// An effect that, when it ends, files a successor under the same event.
class relay_effect : public test_effect {
public:
    static const int class_type_id = 5510;
    relay_effect() { type_id = class_type_id; }
    // Expires through the base class first, which writes the log entry, and then files a fresh
    // pooled successor under the same event.
    void expire(game_state* game, int event_id) override {
        test_effect::expire(game, event_id);
        relay_effect* next = game->take_pooled<relay_effect>();
        next->init(player, description, log);
        game->add_effect_until(event_id, next);
    }
};

TEST(EffectExpiry, AnEffectFiledWhileItsEventEndsOthersWaitsForTheNextOne) {
    test_game t;
    std::vector<std::string> log;
    relay_effect* relay = t.game.take_pooled<relay_effect>();
    relay->init(&t.silver, "relay", &log);
    t.game.add_effect_until(EVENT_ID_PHASE_EXIT, relay);
    // The successor filed during this notification does not expire in it, so the log holds one
    // entry and the filed effect is no longer the relay.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &t.game, nullptr);
    EXPECT_EQ(std::vector<std::string>{"relay"}, log);
    ASSERT_EQ(1u, filed(t.game, EVENT_ID_PHASE_EXIT));
    EXPECT_NE(static_cast<effect*>(relay), t.game.expiring_effects.at(EVENT_ID_PHASE_EXIT)->front());
    // The next firing ends the successor, which logs a second entry and files yet another
    // successor.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &t.game, nullptr);
    EXPECT_EQ(2u, log.size());
}

TEST(EffectExpiry, ALongGameOfFilingAndExpiringReusesTheSameFewObjects) {
    test_game t;
    game_state& g = t.game;
    // One depth pool is set up. Effects are taken with search_depth at 0 and released by
    // release_temporaries before search_depth returns to -1.
    g.init_depth_pools(1);
    std::set<effect*> seen;
    // Early in the game an effect is filed to last for the rest of it.
    g.search_depth = 0;
    seen.insert(lasting_effect(t, "for good", nullptr, EVENT_ID_GAME_OVER));
    g.commit_frame(nullptr);
    g.release_temporaries();
    g.search_depth = -1;

    // Each step of the game files an effect until the end of the phase and
    // ends the phase; every fourth ends the turn as well.
    for (int step = 0; step < 2000; ++step) {
        g.search_depth = 0;
        seen.insert(lasting_effect(t, "phase", nullptr, EVENT_ID_PHASE_EXIT));
        if (step % 4 == 0) seen.insert(lasting_effect(t, "turn", nullptr, EVENT_ID_TURN_ENDED));
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &g, nullptr);
        if (step % 4 == 3) event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
        g.commit_frame(nullptr);
        g.release_temporaries();
        g.search_depth = -1;
        // Over 2000 steps the pool never grows past 6 objects, and at most 6 distinct addresses
        // are ever seen, so expired effects are reused rather than new ones created.
        ASSERT_LE(g.depth_objects[0]->size(), 6u) << step;
    }
    EXPECT_LE(seen.size(), 6u);
    // The effect filed until game over outlives every phase and turn.
    EXPECT_EQ(1u, filed(g, EVENT_ID_GAME_OVER));
}

}  // namespace
