#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/game_state.h"
#include "journal/journal_frame.h"
#include "journal/state_change.h"
#include "players/encumbered_spawn_points.h"
#include "players/spawn_pool.h"

namespace {

struct list_step {
    int op;
    int element;
};

struct list_case {
    const char* name;
    std::vector<int> before;
    std::vector<list_step> steps;  // all in one frame
    std::vector<int> applied;      // the list after the steps
};

const int ADD = STATE_CHANGE_OP_ADD;
const int REMOVE = STATE_CHANGE_OP_REMOVE;
const int EMPTY = STATE_CHANGE_OP_EMPTY;

// Undo always gives back the list as it was, element for element.
const list_case cases[] = {
    {"add", {1, 2}, {{ADD, 3}}, {1, 2, 3}},
    {"add a duplicate", {7, 8, 7}, {{ADD, 7}}, {7, 8, 7, 7}},
    {"remove from the front", {1, 2, 3}, {{REMOVE, 1}}, {2, 3}},
    {"remove from the middle", {1, 2, 3}, {{REMOVE, 2}}, {1, 3}},
    {"remove takes the first equal only", {4, 5, 4}, {{REMOVE, 4}}, {5, 4}},
    {"remove of a missing element", {1, 2}, {{REMOVE, 9}}, {1, 2}},
    {"add then remove", {1, 2}, {{ADD, 3}, {REMOVE, 1}}, {2, 3}},
    {"empty", {1, 2}, {{EMPTY, 0}}, {}},
    {"empty then add", {1, 2}, {{EMPTY, 0}, {ADD, 5}}, {5}},
    {"remove then add the same", {1, 2, 3}, {{REMOVE, 2}, {ADD, 2}}, {1, 3, 2}},
    {"unknown op", {1}, {{9, 1}}, {1}},
};

TEST(ListRecords, ApplyAsAskedAndUndoRestoresTheListExactly) {
    for (const list_case& c : cases) {
        SCOPED_TRACE(c.name);
        game_state game;
        std::vector<int> list = c.before;
        for (const list_step& s : c.steps) game.journal_int_list(s.op, &list, s.element);
        int frame = game.commit_frame(nullptr);
        EXPECT_EQ(c.applied, list);
        game.undo_to_frame(frame);
        EXPECT_EQ(c.before, list);
    }
}

template <typename T>
T* fake(int n) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(n * 16));
}

// Every list kind shares the behaviour above; each maker must reach its own
// record kind and list.
TEST(ListRecords, EveryListKindRestoresOrderAfterRemoveThenUndo) {
    game_state game;
    std::vector<piece*> pieces{fake<piece>(1), fake<piece>(2), fake<piece>(3)};
    std::vector<zone*> zones{fake<zone>(1), fake<zone>(2), fake<zone>(3)};
    std::vector<action_group*> groups{fake<action_group>(1), fake<action_group>(2), fake<action_group>(3)};
    std::vector<activated_ability*> abilities{fake<activated_ability>(1), fake<activated_ability>(2)};
    event_listener first, second;
    std::vector<event_listener*> listeners{&first, &second};
    const auto pieces_before = pieces;
    const auto zones_before = zones;
    const auto groups_before = groups;
    const auto abilities_before = abilities;
    const auto listeners_before = listeners;

    game.journal_piece_list(REMOVE, &pieces, fake<piece>(1));
    game.journal_zone_list(REMOVE, &zones, fake<zone>(2));
    game.journal_action_group_list(REMOVE, &groups, fake<action_group>(1));
    game.journal_activated_ability_list(REMOVE, &abilities, fake<activated_ability>(1));
    game.journal_event_listener_list(REMOVE, &listeners, &first);
    int frame = game.commit_frame(nullptr);
    EXPECT_EQ((std::vector<piece*>{fake<piece>(2), fake<piece>(3)}), pieces);
    EXPECT_EQ((std::vector<event_listener*>{&second}), listeners);
    EXPECT_EQ(5u, game.committed_changes.size() - game.frames.back().first);

    game.undo_to_frame(frame);
    EXPECT_EQ(pieces_before, pieces);
    EXPECT_EQ(zones_before, zones);
    EXPECT_EQ(groups_before, groups);
    EXPECT_EQ(abilities_before, abilities);
    EXPECT_EQ(listeners_before, listeners);
}

TEST(ListRecords, RemovingAnEffectRemovesEveryEntryAndUndoPutsEachBack) {
    game_state game;
    effect* e = fake<effect>(1);
    effect* f = fake<effect>(2);
    std::vector<effect*> effects{e, f, e, f, e};
    const auto before = effects;
    game.journal_effect_list(REMOVE, &effects, e);
    int frame = game.commit_frame(nullptr);
    EXPECT_EQ((std::vector<effect*>{f, f}), effects);
    game.undo_to_frame(frame);
    EXPECT_EQ(before, effects);
}

// A list emptied through the journal keeps at least the room it had, so a
// search that refills it to the same length does not grow it again; its
// undo brings back the same elements.
TEST(ListRecords, EmptyingKeepsTheListsRoomAndUndoItsElements) {
    game_state game;
    std::vector<int> list;
    list.reserve(40);
    list.assign({3, 1, 2});
    game.journal_int_list(EMPTY, &list, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 40u);
    int frame = game.commit_frame(nullptr);
    game.undo_to_frame(frame);
    EXPECT_EQ((std::vector<int>{3, 1, 2}), list);
    EXPECT_GE(list.capacity(), 40u);

    // The same record again, now from the pool.
    game.journal_int_list(EMPTY, &list, 0);
    EXPECT_GE(list.capacity(), 40u);
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ((std::vector<int>{3, 1, 2}), list);
}

// What list records keep for their undo (emptied contents, the places of
// removed effects) shares one stack per game state, and value records keep
// one value that is first the new one, then the old one. Nested emptyings
// over several frames, records reused for other operations, frames undone
// one at a time, records forgotten or kept in place: every list, value and
// the stack come back exactly.
TEST(ListRecords, KeptContentsAndValuesStayExactAcrossFramesReuseForgettingAndKeeping) {
    game_state game;
    piece* a = fake<piece>(1);
    piece* b = fake<piece>(2);
    piece* c = fake<piece>(3);
    effect* e = fake<effect>(4);
    effect* f = fake<effect>(5);
    std::vector<piece*> pieces{a, b};
    std::vector<effect*> effects{e, f, e};
    std::vector<int> ints{-7, 0, 2147483647};
    int number = 1;
    piece* chosen = nullptr;
    struct snapshot {
        std::vector<piece*> pieces;
        std::vector<effect*> effects;
        std::vector<int> ints;
        int number;
        piece* chosen;
        bool operator==(const snapshot& o) const {
            return pieces == o.pieces && effects == o.effects && ints == o.ints && number == o.number &&
                   chosen == o.chosen;
        }
    };
    auto take = [&] { return snapshot{pieces, effects, ints, number, chosen}; };

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The second round reuses the first round's records, each for
        // another operation than before.
        const snapshot start = take();
        std::vector<snapshot> after;
        std::vector<int> marks;
        game.journal_piece_list(round == 0 ? EMPTY : ADD, &pieces, c);
        game.journal_piece_list(ADD, &pieces, c);
        game.journal_set_int(&number, 2);
        game.journal_set_int(&number, 3);
        game.journal_set_piece(&chosen, b);
        marks.push_back(game.commit_frame(nullptr));
        after.push_back(take());
        game.journal_effect_list(REMOVE, &effects, e);
        game.journal_int_list(EMPTY, &ints, 0);
        game.journal_int_list(ADD, &ints, -1);
        game.journal_piece_list(EMPTY, &pieces, nullptr);
        game.journal_set_piece(&chosen, nullptr);
        marks.push_back(game.commit_frame(nullptr));
        after.push_back(take());
        game.journal_piece_list(ADD, &pieces, a);
        game.journal_effect_list(ADD, &effects, e);
        game.journal_effect_list(REMOVE, &effects, e);
        game.journal_int_list(EMPTY, &ints, 0);
        marks.push_back(game.commit_frame(nullptr));
        EXPECT_TRUE(pieces == std::vector<piece*>{a});
        EXPECT_TRUE(effects == std::vector<effect*>{f});
        EXPECT_TRUE(ints.empty());
        EXPECT_EQ(3, number);
        EXPECT_FALSE(game.kept_list_elements.empty());

        // An open emptying kept in place gives its kept contents back.
        const std::size_t kept_before = game.kept_list_elements.size();
        game.journal_effect_list(ADD, &effects, f);
        game.journal_effect_list(EMPTY, &effects, nullptr);
        game.keep_open_changes_after(0);
        EXPECT_EQ(kept_before, game.kept_list_elements.size());
        EXPECT_TRUE(effects.empty());
        game.journal_effect_list(ADD, &effects, f);
        game.keep_open_changes_after(0);

        game.undo_to_frame(marks[2]);
        EXPECT_TRUE(after[1] == take());
        game.undo_to_frame(marks[1]);
        EXPECT_TRUE(after[0] == take());
        game.undo_to_frame(marks[0]);
        EXPECT_TRUE(start == take());
        EXPECT_TRUE(game.kept_list_elements.empty());
        EXPECT_TRUE(game.committed_changes.empty());
    }

    // Frames no undo can reach are let go of with what they kept; the lists
    // stay as the records left them, and later records undo exactly.
    game.journal_piece_list(EMPTY, &pieces, nullptr);
    game.commit_frame(nullptr);
    game.journal_effect_list(REMOVE, &effects, e);
    game.commit_frame(nullptr);
    const snapshot kept = take();
    game.forget_unreachable_frames();
    EXPECT_TRUE(game.frames.empty());
    EXPECT_TRUE(game.kept_list_elements.empty());
    EXPECT_TRUE(kept == take());
    game.journal_piece_list(ADD, &pieces, b);
    game.journal_int_list(EMPTY, &ints, 0);
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_TRUE(kept == take());
}

TEST(ListRecords, EmptyingAnEmptyListMakesNoRecord) {
    game_state game;
    std::vector<int> empty;
    game.journal_int_list(EMPTY, &empty, 0);
    EXPECT_TRUE(game.changes.empty());
}

TEST(SpawnPoolRecords, EntriesAreRestoredInOrderAndUndoneAddsAreRemoved) {
    game_state game;
    spawn_pool pool("silver_spawn_pool");
    encumbered_spawn_points* a = new encumbered_spawn_points();
    encumbered_spawn_points* b = new encumbered_spawn_points();
    encumbered_spawn_points* c = new encumbered_spawn_points();
    game.journal_spawn_pool_entry(ADD, &pool, a);
    game.journal_spawn_pool_entry(ADD, &pool, b);
    int kept = game.commit_frame(nullptr);

    game.journal_spawn_pool_entry(ADD, &pool, c);
    game.journal_spawn_pool_entry(REMOVE, &pool, a);
    EXPECT_EQ((std::vector<encumbered_spawn_points*>{b, c}), pool.encumbered);
    game.journal_clear_spawn_pool(&pool);
    EXPECT_TRUE(pool.encumbered.empty());
    game.undo_to_frame(game.commit_frame(nullptr));
    // c's addition was undone, so c has been deleted; a is back in front.
    EXPECT_EQ((std::vector<encumbered_spawn_points*>{a, b}), pool.encumbered);

    game.undo_to_frame(kept);
    EXPECT_TRUE(pool.encumbered.empty());
}

TEST(SpawnPoolRecords, BatchesOnlyForgottenRecordsHeldGoBackToThePool) {
    game_state game;
    spawn_pool pool("silver_spawn_pool");
    encumbered_spawn_points* a = new encumbered_spawn_points();
    encumbered_spawn_points* b = new encumbered_spawn_points();
    game.journal_spawn_pool_entry(ADD, &pool, a);
    game.journal_spawn_pool_entry(ADD, &pool, b);
    game.commit_frame(nullptr);
    game.journal_spawn_pool_entry(REMOVE, &pool, a);
    game.journal_clear_spawn_pool(&pool);
    game.commit_frame(nullptr);

    game.forget_unreachable_frames();
    EXPECT_TRUE(game.frames.empty());
    EXPECT_TRUE(pool.encumbered.empty());
    // The next additions reuse both batches, the one given back last first.
    pool.add_encumbered_points(&game, 2, {}, false, false);
    pool.add_encumbered_points(&game, 3, {}, false, false);
    EXPECT_EQ((std::vector<encumbered_spawn_points*>{b, a}), pool.encumbered);
    EXPECT_EQ(3, a->amount);
    // Undone, the additions hand the batches back to the pool, which frees
    // its spares.
    game.undo_open_changes();
    EXPECT_TRUE(pool.encumbered.empty());
}

}  // namespace
