/*
 * Exercises how event_entity delivers events through the listener lists that a game_state keeps
 * for each event id. event_scene supplies eight fixed listeners that log each call into calls and
 * may then run a step set for that listener. Tests register listeners by pointer, raise or notify
 * the watched id, and compare the call log with the expected order and the live list with the
 * expected pointers. The steps let a listener change the list, or raise again, while a dispatch is
 * running, which is how the snapshot behaviour is probed. Undo is driven through commit_frame and
 * undo_to_frame on the same game state.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

namespace {

// An id that nothing in a fresh game state listens to.
const int watched = EVENT_ID_PIECE_SHIFTED;

// A game state and named listeners that record their calls as "name" (or
// "name:text" when the text is not empty) and then run an optional step.
struct event_scene {
    // Owns the listener lists under test; each add, remove and raise below goes to this object.
    game_state game;
    // Log of listener calls in the order they happened, in the format built by the listener
    // bodies.
    std::vector<std::string> calls;
    // Optional action for each listener index, run right after that listener logs; a null entry
    // means the listener only logs.
    std::vector<std::function<void()>> steps;
    std::vector<event_listener> listeners;

    // The lambdas capture this, so a scene must stay where it was built; the tests only use it in
    // place, either as a fixture base or as a local.
    event_scene()
    {
        // Reserving all eight slots first keeps emplace_back from reallocating, so the pointers
        // that L hands to the game state stay valid for the scene's lifetime.
        listeners.reserve(8);
        steps.resize(8);
        for (int i = 0; i < 8; ++i) {
            listeners.emplace_back([this, i](int, game_state*, const std::string& text, void*) {
                // For example, listener 2 raised with "x" logs "L2:x", and with empty text it logs
                // just "L2".
                calls.push_back("L" + std::to_string(i) + (text.empty() ? "" : ":" + text));
                // The step runs after the log entry, so a nested raise from a step logs its calls
                // after the outer call's entry, as the nested test expects.
                if (steps[i])
                    steps[i]();
            });
        }
    }

    event_listener* L(int i) { return &listeners[i]; }

    void add(int i) { event_entity::add_event_listener(&game, watched, L(i)); }
    void remove(int i) { event_entity::remove_event_listener(&game, watched, L(i)); }
    void raise(const std::string& text = "") { event_entity::raise_event(watched, &game, text, nullptr); }

    // Copies the id's live list; at throws std::out_of_range when no list exists for the id, so
    // call this only after something was added under watched.
    std::vector<event_listener*> live() { return *game.listeners.at(watched); }
    std::vector<event_listener*> list_of(std::initializer_list<int> ids)
    {
        std::vector<event_listener*> out;
        for (int i : ids)
            out.push_back(L(i));
        return out;
    }
};

// Mixing the scene into the fixture lets test bodies call add, raise and L directly against the
// fixture's own game state.
struct EventDispatchTest : ::testing::Test, event_scene {};

}  // namespace

// The probe checks the id and game pointer it receives and records text and data, but it logs
// nothing, so calls shows only the numbered listeners. L2, L0, L1 follow registration order, not
// index order. notify_event delivers an empty text, hence "" in texts[1] and bare names in the
// log.
TEST_F(EventDispatchTest, ListenersHearEveryEventInRegistrationOrder)
{
    int payload = 7;
    std::vector<std::string> texts;
    std::vector<void*> data;
    event_listener probe = [&](int id, game_state* g, const std::string& text, void* d) {
        EXPECT_EQ(id, watched);
        EXPECT_EQ(g, &game);
        texts.push_back(text);
        data.push_back(d);
    };
    add(2);
    add(0);
    event_entity::add_event_listener(&game, watched, &probe);
    add(1);

    event_entity::raise_event(watched, &game, "Shifting A from B1 to B2", &payload);
    event_entity::notify_event(watched, &game, &payload);

    EXPECT_EQ(calls, (std::vector<std::string>{"L2:Shifting A from B1 to B2", "L0:Shifting A from B1 to B2",
                                               "L1:Shifting A from B1 to B2", "L2", "L0", "L1"}));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Shifting A from B1 to B2");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(data, (std::vector<void*>{&payload, &payload}));
}

// Nothing is called for an id with no listeners. Raising, notifying or removing under that id
// creates neither a listener list nor a snapshot entry, and removing L0 under that other id leaves
// watched untouched.
TEST_F(EventDispatchTest, AnIdNobodyListensToCallsNothingAndMakesNoList)
{
    add(0);
    event_entity::raise_event(EVENT_ID_GAME_OVER, &game, "over", nullptr);
    event_entity::notify_event(EVENT_ID_GAME_OVER, &game, nullptr);
    event_entity::remove_event_listener(&game, EVENT_ID_GAME_OVER, L(0));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(game.listeners.count(EVENT_ID_GAME_OVER), 0u);
    EXPECT_EQ(game.listener_snapshots.count(EVENT_ID_GAME_OVER), 0u);
    EXPECT_EQ(live(), list_of({0}));
}

TEST_F(EventDispatchTest, ListenersMayChangeTheListWhileTheyAreCalled)
{
    struct mutation_case {
        const char* what;
        std::function<void(event_scene&)> arrange;
        std::vector<std::string> first_dispatch;
        std::vector<int> live_after;
        std::vector<std::string> second_dispatch;
    };
    // In each row, listeners 1, 2 and 3 are registered in that order. The first dispatch still
    // calls all three even when one is removed mid-walk, and a listener added mid-walk is not
    // called, so dispatch walks the list as it stood when the raise began. live_after and the
    // second dispatch then show the list that the changes left behind.
    const std::vector<mutation_case> cases = {
        {"the first removes itself",
         [](event_scene& t) { t.steps[1] = [&t] { t.remove(1); }; },
         {"L1", "L2", "L3"}, {2, 3}, {"L2", "L3"}},
        {"the last removes itself",
         [](event_scene& t) { t.steps[3] = [&t] { t.remove(3); }; },
         {"L1", "L2", "L3"}, {1, 2}, {"L1", "L2"}},
        {"the first removes a later one, which still hears this event",
         [](event_scene& t) { t.steps[1] = [&t] { t.remove(3); }; },
         {"L1", "L2", "L3"}, {1, 2}, {"L1", "L2"}},
        {"the last removes every other one",
         [](event_scene& t) { t.steps[3] = [&t] { t.remove(1); t.remove(2); }; },
         {"L1", "L2", "L3"}, {3}, {"L3"}},
        {"one added during the walk is first called by the next dispatch",
         [](event_scene& t) { t.steps[2] = [&t] { t.steps[2] = nullptr; t.add(4); }; },
         {"L1", "L2", "L3"}, {1, 2, 3, 4}, {"L1", "L2", "L3", "L4"}},
        {"the middle one removes itself and adds itself back at the end",
         [](event_scene& t) { t.steps[2] = [&t] { t.steps[2] = nullptr; t.remove(2); t.add(2); }; },
         {"L1", "L2", "L3"}, {1, 3, 2}, {"L1", "L3", "L2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each row keeps the steps and registrations of one row out of the next.
        event_scene t;
        t.add(1);
        t.add(2);
        t.add(3);
        c.arrange(t);
        t.raise();
        EXPECT_EQ(t.calls, c.first_dispatch);
        std::vector<event_listener*> expected;
        for (int i : c.live_after)
            expected.push_back(t.L(i));
        EXPECT_EQ(t.live(), expected);
        // Clearing the log and all the steps makes the second raise a plain walk of the resulting
        // list.
        t.calls.clear();
        for (auto& step : t.steps)
            step = nullptr;
        t.raise();
        EXPECT_EQ(t.calls, c.second_dispatch);
    }
}

// The list keeps duplicate pointers, and one removal drops one entry, not both.
TEST_F(EventDispatchTest, AListenerRegisteredTwiceRunsTwiceUntilOneRemoval)
{
    add(1);
    add(1);
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"L1", "L1"}));
    remove(1);
    calls.clear();
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"L1"}));
}

TEST_F(EventDispatchTest, ANestedDispatchOfTheSameIdLeavesTheOuterWalkIntact)
{
    add(1);
    add(2);
    add(3);
    // L1 takes L2 out and raises the same id again from inside its own call:
    // the inner walk no longer sees L2, the outer one still does.
    steps[1] = [this] {
        // Clearing its own step first keeps L1's call from the inner raise from raising yet again.
        steps[1] = nullptr;
        remove(2);
        raise("inner");
    };
    raise("outer");
    // Trace: the outer walk snapshots L1, L2, L3. L1 removes L2 and raises "inner", whose walk
    // sees L1 and L3. Then the outer walk resumes with L2 and L3.
    EXPECT_EQ(calls, (std::vector<std::string>{"L1:outer", "L1:inner", "L3:inner", "L2:outer", "L3:outer"}));
    // Once both walks have ended, nothing is left in the snapshot store for the id.
    EXPECT_TRUE(game.listener_snapshots.at(watched)->empty());
    EXPECT_EQ(live(), list_of({1, 3}));
}

TEST_F(EventDispatchTest, AListenerWithoutATargetFailsTheSenderAndLeavesDispatchSound)
{
    // A default-constructed std::function has no target, so invoking it throws
    // std::bad_function_call.
    event_listener unbound;
    add(1);
    event_entity::add_event_listener(&game, watched, &unbound);
    add(2);
    // The exception leaves raise after L1, so L2 is never reached; the empty snapshot store shows
    // the walk unwound without leaving its snapshot behind.
    EXPECT_THROW(raise(), std::bad_function_call);
    EXPECT_EQ(calls, (std::vector<std::string>{"L1"}));
    EXPECT_TRUE(game.listener_snapshots.at(watched)->empty());

    event_entity::remove_event_listener(&game, watched, &unbound);
    calls.clear();
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"L1", "L2"}));
}

// As the expectations show, commit_frame returns the number of the frame that holds the changes
// made since the previous commit, and undo_to_frame(n) rewinds that frame and each later one.
TEST_F(EventDispatchTest, UndoRestoresTheExactListenerList)
{
    game.commit_frame(nullptr);
    add(1);
    const int first = game.commit_frame(nullptr);
    add(2);
    add(3);
    const int second = game.commit_frame(nullptr);
    ASSERT_EQ(live(), list_of({1, 2, 3}));

    remove(1);
    add(4);
    remove(3);
    // Registering through the game state directly appends to the same list that
    // event_entity::add_event_listener uses, giving 2, 4, 1.
    game.register_event_listener(watched, L(1));
    EXPECT_EQ(live(), list_of({2, 4, 1}));
    game.commit_frame(nullptr);

    // Rewinds the frame holding remove(1), add(4), remove(3) and the re-registration, which brings
    // back 1, 2, 3 in their old order.
    game.undo_to_frame(second + 1);
    EXPECT_EQ(live(), list_of({1, 2, 3}));
    raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"L1", "L2", "L3"}));

    // Undoing the frame that made the id's first registration empties the
    // list, which stays in the game state.
    game.undo_to_frame(first);
    EXPECT_TRUE(live().empty());
    // The snapshot entry for the id survives the undo as well.
    EXPECT_EQ(game.listener_snapshots.count(watched), 1u);
    calls.clear();
    raise();
    EXPECT_TRUE(calls.empty());
}

// Removing a listener that is not in the list leaves the list as it was, and undoing the frame
// with that removal adds nothing back.
TEST_F(EventDispatchTest, RemovingAnUnregisteredListenerChangesNothingEvenOnUndo)
{
    add(1);
    add(2);
    game.commit_frame(nullptr);
    remove(3);
    EXPECT_EQ(live(), list_of({1, 2}));
    const int frame = game.commit_frame(nullptr);
    game.undo_to_frame(frame);
    EXPECT_EQ(live(), list_of({1, 2}));
}

TEST_F(EventDispatchTest, EveryEntityKindSendsThroughTheSameDispatcher)
{
    add(1);
    player side("Silver");
    // A player raises through the same entity interface, and the event reaches the listener
    // registered on the game state.
    side.raise_event(watched, &game, "from a player", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"L1:from a player"}));
}

TEST_F(EventDispatchTest, WhetherAnIdIsHeardFollowsRegistrationsAndUndo)
{
    // The expiry listener hears its ids from the start; nothing else is heard.
    EXPECT_TRUE(game.has_event_listeners(EVENT_ID_PHASE_EXIT));
    EXPECT_TRUE(game.has_event_listeners(EVENT_ID_PIECE_DESTROYED));
    EXPECT_FALSE(game.has_event_listeners(watched));
    EXPECT_FALSE(game.has_event_listeners(EVENT_ID_INVALID));

    game.commit_frame(nullptr);
    add(1);
    EXPECT_TRUE(game.has_event_listeners(watched));
    const int added = game.commit_frame(nullptr);
    remove(1);
    EXPECT_FALSE(game.has_event_listeners(watched));
    game.commit_frame(nullptr);

    // Undoing the frame with remove(1) makes the id heard again; undoing the frame with add(1)
    // makes it unheard.
    game.undo_to_frame(added + 1);
    EXPECT_TRUE(game.has_event_listeners(watched));
    game.undo_to_frame(added);
    EXPECT_FALSE(game.has_event_listeners(watched));
}

TEST_F(EventDispatchTest, ManyIdsEachReachOnlyTheirOwnListeners)
{
    // More ids than the lookup first has room for, spread like the real ones
    // (runs of neighbours, far apart) and including negative ones: every id
    // keeps its own list as the lookup grows.
    std::vector<int> ids;
    // Six runs of 30 neighbouring ids, 180 in all, with -40 to -11 as the negative run.
    for (int base : {-40, 100, 700, 2000, 3000, 70000})
        for (int i = 0; i < 30; ++i)
            ids.push_back(base + i);
    std::vector<int> heard;
    std::vector<event_listener> probes;
    // Reserving first keeps the probes.back() addresses valid while later probes are emplaced,
    // since the game state holds pointers to them.
    probes.reserve(ids.size());
    for (int id : ids) {
        if (game.has_event_listeners(id))
            continue;  // an id the game state listens to itself
        probes.emplace_back([&heard, id](int event_id, game_state*, const std::string&, void*) {
            EXPECT_EQ(event_id, id);
            heard.push_back(id);
        });
        event_entity::add_event_listener(&game, id, &probes.back());
    }
    // Requires that more than 100 of the 180 ids got a probe, so the lookup really had to hold
    // many lists.
    ASSERT_GT(probes.size(), 100u);
    for (int id : ids) {
        heard.clear();
        event_entity::notify_event(id, &game, nullptr);
        // Ids skipped during registration have the game's expiry listener at the front of their
        // list, so this check passes over them and only probed ids are checked.
        if (game.listeners.at(id)->front() == &game.expiry_listener)
            continue;
        // Exactly one call, carrying the id's own value, shows that no other id's list was
        // reached.
        EXPECT_EQ(heard, std::vector<int>{id});
    }
    EXPECT_FALSE(game.has_event_listeners(watched));
}
