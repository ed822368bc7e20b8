// The venom rule on Viper's board: binding registers one listener per game
// state, points reach the spawn cost and start a destruction, and venom is
// wiped when its piece leaves play and at the game's venom clear event.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "abilities/library/venom/venom.h"
#include "abilities/library/venom/venom_cloud.h"
#include "abilities/library/venom/venom_multiple.h"
#include "abilities/library/venom_mechanic.h"
#include "actions/action_destroy.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/journal_frame.h"
#include "journal/state_change_vector_event_listener.h"
#include "support/state_dump.h"
#include "venom_board.h"

namespace {

// The listeners registered for the id, in order.
std::vector<event_listener*> listeners_of(game_state& g, int id) {
    // Returns the list by value, so a saved copy stays as it was when later registrations change
    // the game's list; an id with no entry gives an empty list.
    auto found = g.listeners.find(id);
    if (found == g.listeners.end()) return {};
    return *found->second;
}

// The same board with Viper's abilities left unbound, so the test can watch binding happen from
// nothing.
struct VenomBinding : venom_board {
    VenomBinding() : venom_board(false) {}
};

TEST_F(VenomBinding, TheFirstVenomAbilityBoundMarksTheGameAndRegistersOneListener) {
    // The three ids the venom rule listens to, in the order its registrations are expected.
    const int ids[] = {EVENT_ID_PIECE_EXITED_PLAY, EVENT_ID_PHASE_EXIT, EVENT_ID_TURN_ENDED};
    std::vector<std::vector<event_listener*>> before;
    for (int id : ids) before.push_back(listeners_of(g, id));
    // Unbound, the game has no venom listener and every piece no venom.
    EXPECT_EQ(0u, g.ability_values.count(venom_mechanic::venom_counter_group));
    EXPECT_EQ(0, points(brute));
    const std::string unbound = dump_state(g);

    // The next frame number, taken before binding, is where undo returns to drop everything the
    // binds did.
    const int first = g.frame_counter + 1;
    // All three abilities are bound, yet the checks below expect a single listener per id and a
    // mark of 1, so only the first bind registers.
    sting()->bind(&g, g.all_pieces);
    cloud()->bind(&g, g.all_pieces);
    spray()->bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
    // The registrations come in this order.
    std::vector<int> registered_ids;
    // Walks the changes of the frame just committed, keeps those that edited a listener list, and
    // maps each edited list back to its id.
    for (std::size_t i = g.frames.back().first; i < g.committed_changes.size(); ++i) {
        const state_change* change = g.committed_changes[i];
        if (change->type != STATE_CHANGE_EVENT_LISTENER_LIST) continue;
        const auto* record = static_cast<const state_change_vector_event_listener*>(change);
        for (int id : ids) {
            if (record->target == g.listeners.at(id)) registered_ids.push_back(id);
        }
    }
    EXPECT_EQ(std::vector<int>(std::begin(ids), std::end(ids)), registered_ids);
    EXPECT_EQ(1, g.ability_values.at(venom_mechanic::venom_counter_group));
    event_listener* registered = nullptr;
    // Each list must keep its earlier listeners in order and end with exactly one new one, the
    // same object for all three ids.
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<event_listener*> now = listeners_of(g, ids[i]);
        ASSERT_EQ(before[i].size() + 1, now.size()) << ids[i];
        EXPECT_TRUE(std::equal(before[i].begin(), before[i].end(), now.begin())) << ids[i];
        if (registered == nullptr) registered = now.back();
        EXPECT_EQ(registered, now.back()) << ids[i];
    }
    // Undone, the mark and the registrations are gone again.
    g.undo_to_frame(first);
    // Comparing dumps shows the undo removed the mark and all three registrations.
    EXPECT_EQ(unbound, dump_state(g));
}

struct VenomRule : venom_board {
    // The piece's venom set to the value, as a starting position.
    void give(piece* p, int value) {
        // Writes the counter keyed by the piece's address directly, not through assign_venom;
        // committing makes the value part of the starting position.
        g.journal_set_custom_counter(&g.custom_counters, venom_mechanic::venom_counter_group,
                                     reinterpret_cast<counter_key>(p), value);
        g.commit_frame(nullptr);
    }
    const action_destroy* queued_destruction() const {
        // Returns an action only when the queue holds exactly one group with exactly one action
        // and that action is a destruction; anything else gives null.
        if (g.triggered_queue.size() != 1 || g.triggered_queue.front()->size() != 1) return nullptr;
        return dynamic_cast<const action_destroy*>(g.triggered_queue.front()->front());
    }
};

TEST_F(VenomRule, PointsAtTheSpawnCostStartTheDestruction) {
    struct row {
        int spawn_cost;
        int before;
        int amount;
        bool in_combat;
        int after;
        bool destroys;
    };
    // Worked rows: cost 3 with 2 points plus 1 gives 3 and destroys, with 1 point plus 1 gives 2
    // and does not; cost -1 destroys at 0 but not at -2; the last two rows expect the sum to stop
    // at INT_MAX and INT_MIN instead of wrapping.
    const row rows[] = {
        {3, 1, 1, false, 2, false},                  // one short
        {3, 2, 1, false, 3, true},                   // the spawn cost
        {-1, 0, 0, false, 0, true},                  // a variable cost, even with nothing added
        {-1, -3, 1, false, -2, false},               // still below it
        {2, 5, -1, false, 4, true},                  // taken away, yet above it
        {3, 2, 2, true, 4, true},                    // in a combat
        {3, INT_MAX - 5, 100, false, INT_MAX, true},  // no overflow
        {3, INT_MIN + 5, -100, false, INT_MIN, false},
    };
    const std::string start = dump_state(g);
    for (const row& r : rows) {
        const std::string label = std::to_string(r.spawn_cost) + " " + std::to_string(r.before) + " " +
                                  std::to_string(r.amount) + (r.in_combat ? " combat" : "");
        // The frame before this row's changes, so each row starts from the same state.
        const int first = g.frame_counter + 1;
        brute->spawn_cost = r.spawn_cost;
        // In the combat rows the destruction is expected as a mark on Brute for Silver rather than
        // as a queued action.
        if (r.in_combat) silver_strike(owner);
        give(brute, r.before);
        heard.clear();
        venom_mechanic::assign_venom(&g, sting(), brute, r.amount);
        EXPECT_EQ(r.after, points(brute)) << label;
        const std::vector<std::string> said = {"1 Brute was assigned enough counters to destroy it"};
        EXPECT_EQ(r.destroys ? said : std::vector<std::string>{}, heard) << label;
        if (r.in_combat) {
            EXPECT_TRUE(g.triggered_queue.empty()) << label;
            EXPECT_TRUE(g.is_marked_for_destruction(brute)) << label;
            EXPECT_EQ(&t.silver, g.get_destroying_player(brute)) << label;
        } else if (r.destroys) {
            const action_destroy* destroy = queued_destruction();
            ASSERT_NE(nullptr, destroy) << label;
            EXPECT_EQ(brute, destroy->piece) << label;
            EXPECT_EQ(&t.silver, destroy->destroying_player) << label;
        } else {
            EXPECT_TRUE(g.triggered_queue.empty()) << label;
        }
        // Uncommitted changes are dropped before the frame undo; the spawn cost was set directly
        // on the piece, so it is put back by hand before the dumps are compared.
        g.undo_open_changes();
        g.undo_to_frame(first);
        brute->spawn_cost = 3;
        EXPECT_EQ(start, dump_state(g)) << label;
    }
}

TEST_F(VenomRule, VenomIsWipedWhenItsPieceLeavesPlayAndAtTheClearEvent) {
    struct row {
        int clear_event;
        int raised;
        bool wiped;
    };
    // Venom is wiped only when the raised event equals the clear event; with combat ended as the
    // clear event, neither raised event wipes anything.
    const row rows[] = {
        {EVENT_ID_PHASE_EXIT, EVENT_ID_PHASE_EXIT, true},   {EVENT_ID_PHASE_EXIT, EVENT_ID_TURN_ENDED, false},
        {EVENT_ID_TURN_ENDED, EVENT_ID_TURN_ENDED, true},   {EVENT_ID_TURN_ENDED, EVENT_ID_PHASE_EXIT, false},
        {EVENT_ID_COMBAT_ENDED, EVENT_ID_PHASE_EXIT, false}, {EVENT_ID_COMBAT_ENDED, EVENT_ID_TURN_ENDED, false},
    };
    const std::string start = dump_state(g);
    for (const row& r : rows) {
        const std::string label = std::to_string(r.clear_event) + " " + std::to_string(r.raised);
        const int first = g.frame_counter + 1;
        // Set through the journal so the undo at the end of the row restores the previous clear
        // event.
        g.journal_set_int(&g.venom_clear_event, r.clear_event);
        give(brute, 2);
        give(squire, 1);
        event_entity::notify_event(r.raised, &g, nullptr);
        EXPECT_EQ(r.wiped ? 0 : 2, points(brute)) << label;
        EXPECT_EQ(r.wiped ? 0 : 1, points(squire)) << label;
        g.undo_open_changes();
        g.undo_to_frame(first);
        EXPECT_EQ(start, dump_state(g)) << label;
    }

    // Whatever the clear event, venom leaves with its piece, which comes
    // back with none.
    g.journal_set_int(&g.venom_clear_event, EVENT_ID_COMBAT_ENDED);
    give(brute, 2);
    give(squire, 1);
    zone* c4 = g.get_zone_by_name("ZONE_C4");
    // Leaving play for the graveyard wipes Brute's venom while Squire's stays, even though combat
    // ended is never raised; moving Brute back to C4 brings no venom with it.
    g.move_piece(brute, c3, t.gold.graveyard, false, nullptr);
    EXPECT_EQ(0, points(brute));
    EXPECT_EQ(1, points(squire));
    g.move_piece(brute, t.gold.graveyard, c4, false, nullptr);
    EXPECT_EQ(0, points(brute));
}

}  // namespace
