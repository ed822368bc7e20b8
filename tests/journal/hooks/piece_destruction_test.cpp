/*
 * Exercises resolve_piece_destruction and resolve_piece_disruption on a runner_game where silver's
 * Raider and gold's Warden share cell C3. The fixture registers one listener for the destroyed
 * event, both disrupted events and the moved event. That listener copies each record's fields into
 * heard, or the move text into moves, so tests can check them after the record is gone. SetUp
 * commits a frame and snapshots dump_state, so a test can undo its step and compare the whole
 * state with that snapshot. Hooks added through hook_keeper steer the resolvers' points,
 * replacements, move checks and reactions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/piece_destruction.h"
#include "support/runner_game.h"
#include "support/state_dump.h"

namespace {

// What one destruction or disruption event carried, copied while the
// record still lives.
struct heard_event {
    int id;
    std::string text;
    piece* p;
    zone* from;
    // Only disruption records fill to, and only destruction records fill destroyer; the other
    // field stays null.
    zone* to;
    player* destroyer;
};

struct destruction_and_disruption : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    hook_keeper hooks;
    std::vector<heard_event> heard;
    std::vector<std::string> moves;
    // Any id other than destroyed or moved is read as a disruption record, which holds only
    // because SetUp registers exactly these four ids.
    event_listener listener = [this](int id, game_state*, const std::string& text, void* data) {
        if (id == EVENT_ID_PIECE_DESTROYED) {
            auto* r = static_cast<event_info_piece_destroyed*>(data);
            // The destroyed record's zone is where the piece stood before it went to the
            // graveyard.
            heard.push_back({id, text, r->piece, r->zone, nullptr, r->destroyer});
        } else if (id == EVENT_ID_PIECE_MOVED) {
            moves.push_back(text);
        } else {
            auto* r = static_cast<event_info_piece_disrupted*>(data);
            heard.push_back({id, text, r->piece, r->from, r->to, nullptr});
        }
    };
    // Both creatures start in C3, so once one is destroyed or disrupted the other is the cell's
    // only piece.
    piece* raider = g.creature(&g.silver, "Raider", "C3");
    piece* warden = g.creature(&g.gold, "Warden", "C3");
    std::string before;

    void SetUp() override {
        // The suffixed names appear verbatim in the event and move texts the tests compare.
        raider->set_name("Raider (A)");
        warden->set_name("Warden (B)");
        for (int id : {EVENT_ID_PIECE_DESTROYED, EVENT_ID_PIECE_DISRUPTED_MOVED, EVENT_ID_PIECE_DISRUPTED_NO_MOVE,
                       EVENT_ID_PIECE_MOVED}) {
            game->add_event_listener(id, &listener);
        }
        // Committing before the snapshot means undo() after a test step returns exactly to this
        // state.
        game->commit_frame(nullptr);
        before = dump_state(*game);
    }

    void destroy(piece* p, player* destroyer) {
        resolve_piece_destruction(game->destruction_replacements, game, p, nullptr, destroyer);
    }
    void disrupt(piece* p, const std::string& cell) {
        resolve_piece_disruption(game->piece_disrupted_hooks, game, p, g.cell(cell));
    }
    // Commits what the step did and takes it back.
    void undo() { game->undo_to_frame(game->commit_frame(nullptr)); }
};

TEST_F(destruction_and_disruption, DestroyingGrantsPointsGravesThePieceAndRaisesItsEventThenUndoes) {
    // Gold owns the Warden (index 1) and Silver destroys it (index 0), so gold gains 2 spawn
    // points, silver gains 1 conquest, and neither gains the other bonus.
    destroy(warden, &g.silver);
    EXPECT_EQ(2, game->bonus_spawn_points[1]);                               // the owner's spawn points
    EXPECT_EQ(1, game->bonus_conquest[0]);                                  // the opponent's conquest
    EXPECT_EQ(0, game->bonus_spawn_points[0]);
    EXPECT_EQ(0, game->bonus_conquest[1]);
    EXPECT_EQ(game->gold_graveyard, warden->zone);
    EXPECT_EQ((piece_list{raider}), g.cell("C3")->pieces);
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ("Warden (B) destroyed by Silver", heard[0].text);
    EXPECT_EQ(warden, heard[0].p);
    EXPECT_EQ(g.cell("C3"), heard[0].from);  // where it stood, not the graveyard
    EXPECT_EQ(&g.silver, heard[0].destroyer);
    undo();
    // One undo takes back the points, the graveyard move and the cell's piece list together.
    EXPECT_EQ(before, dump_state(*game));
}

TEST_F(destruction_and_disruption, DestroyingOnesOwnPieceEarnsNobodyConquest) {
    // Gold controls silver's raider and destroys it.
    raider->controller = &g.gold;
    // Destroyer and controller are the same player here, and neither side scores conquest, while
    // silver as owner still gets its spawn points.
    destroy(raider, &g.gold);
    EXPECT_EQ(2, game->bonus_spawn_points[0]);  // the owner still gains
    EXPECT_EQ(0, game->bonus_conquest[0]);
    EXPECT_EQ(0, game->bonus_conquest[1]);
    EXPECT_EQ(game->silver_graveyard, raider->zone);  // the owner's graveyard
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ("Raider (A) destroyed by Gold", heard[0].text);
}

TEST_F(destruction_and_disruption, PointsOfZeroOrLessAreNotJournaled) {
    // Counting journal records before and after gives how many a destruction with normal points
    // writes.
    std::size_t start = game->changes.size();
    destroy(warden, &g.silver);
    std::size_t with_points = game->changes.size() - start;
    // The undo puts the warden back in C3, so the second destruction starts from the same
    // position.
    undo();

    // Spawn points are forced to 0 in layer 1 and conquest to -1 in layer 3; neither player's
    // total changes.
    hooks.add(game->spawn_for_destroyed_modifiers, 1, [](int* v, auto&&...) {
        *v = 0;
        return false;
    });
    hooks.add(game->conquest_for_destroyed_modifiers, 3, [](int* v, auto&&...) {
        *v = -1;
        return false;
    });
    start = game->changes.size();
    destroy(warden, &g.silver);
    EXPECT_EQ(0, game->bonus_spawn_points[1]);
    EXPECT_EQ(0, game->bonus_conquest[0]);
    EXPECT_EQ(game->gold_graveyard, warden->zone);
    // The two point records are all that is missing.
    EXPECT_EQ(with_points - 2, game->changes.size() - start);
}

TEST_F(destruction_and_disruption, AReplacedDestructionCallsEveryReplacementAndDoesNothingElse) {
    std::vector<int> called;
    // Both replacements sit in layer 0; the first answers true, yet the second still runs, and
    // each is called once with query false (1 and 2, not 10 and 20).
    hooks.add(game->destruction_replacements, 0, [&called](game_state*, bool query, auto&&...) {
        called.push_back(query ? 10 : 1);
        return true;
    });
    hooks.add(game->destruction_replacements, 0, [&called](game_state*, bool query, auto&&...) {
        called.push_back(query ? 20 : 2);
        return false;
    });
    // The snapshot is taken after the hooks are added, so only the destruction's own effect is
    // compared.
    std::string with_hooks = dump_state(*game);
    destroy(warden, &g.silver);
    EXPECT_EQ((std::vector<int>{1, 2}), called);
    // No destroyed event and an unchanged dump show that a replaced destruction does none of the
    // default work.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(with_hooks, dump_state(*game));
}

TEST_F(destruction_and_disruption, TheDestroyedEventIsRaisedDuringASearchToo) {
    // With searching switched on, the destruction still raises its event with full text.
    g.set_searching(true);
    destroy(warden, &g.silver);
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ("Warden (B) destroyed by Silver", heard[0].text);
    // The move itself is heard, but without its report text.
    EXPECT_EQ(std::vector<std::string>{""}, moves);
}

TEST_F(destruction_and_disruption, ADestructionWithinAnotherLeavesTheOuterTextIntact) {
    // A listener that destroys the raider when the warden is destroyed runs
    // before a second recorder, which must still read the warden's text.
    event_listener chain = [this](int, game_state*, const std::string&, void* data) {
        // Checking for the warden keeps chain from reacting to the raider's own destroyed event,
        // so the nesting stops at one level.
        if (static_cast<event_info_piece_destroyed*>(data)->piece == warden) destroy(raider, &g.gold);
    };
    std::vector<std::string> late_texts;
    event_listener late = [&late_texts](int, game_state*, const std::string& text, void*) {
        late_texts.push_back(text);
    };
    game->add_event_listener(EVENT_ID_PIECE_DESTROYED, &chain);
    // Order matters: the fixture listener, then chain, then late, so chain's nested destruction
    // reaches late before late hears the warden.
    game->add_event_listener(EVENT_ID_PIECE_DESTROYED, &late);
    g.set_searching(true);

    destroy(warden, &g.silver);

    // The raider's text comes first because the nested call completes inside chain; the warden's
    // text that follows must be untouched by it.
    EXPECT_EQ((std::vector<std::string>{"Raider (A) destroyed by Gold", "Warden (B) destroyed by Silver"}),
              late_texts);
    // The listeners are locals, so they are removed before the test body ends and the game no
    // longer points at them.
    game->remove_event_listener(EVENT_ID_PIECE_DESTROYED, &late);
    game->remove_event_listener(EVENT_ID_PIECE_DESTROYED, &chain);
}

TEST_F(destruction_and_disruption, DisruptingMovesThePieceOrLeavesItAndUndoes) {
    disrupt(warden, "D4");
    // The default disruption moves the piece to the chosen cell, raising the moved variant of the
    // event and a move event.
    EXPECT_EQ(g.cell("D4"), warden->zone);
    EXPECT_EQ((piece_list{warden}), g.cell("D4")->pieces);
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(EVENT_ID_PIECE_DISRUPTED_MOVED, heard[0].id);
    EXPECT_EQ("Piece Warden (B) disrupted to D4", heard[0].text);
    EXPECT_EQ(g.cell("C3"), heard[0].from);
    EXPECT_EQ(g.cell("D4"), heard[0].to);
    EXPECT_EQ((std::vector<std::string>{"Warden (B) was moved from C3 to D4"}), moves);
    undo();
    EXPECT_EQ(before, dump_state(*game));

    // A piece that may not move stays, and the record names its zone twice.
    hooks.add(game->can_move_checks, 2, [](bool* out, auto&&...) {
        *out = false;
        // Answering true with out set false forbids the move for every piece, which turns the
        // disruption into the no-move case.
        return true;
    });
    // Clearing heard makes the second disruption's record heard[0].
    heard.clear();
    disrupt(warden, "D4");
    EXPECT_EQ(g.cell("C3"), warden->zone);
    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(EVENT_ID_PIECE_DISRUPTED_NO_MOVE, heard[0].id);
    EXPECT_EQ("Piece Warden (B) disrupted but not moved", heard[0].text);
    EXPECT_EQ(g.cell("C3"), heard[0].from);
    EXPECT_EQ(g.cell("C3"), heard[0].to);
}

TEST_F(destruction_and_disruption, ATakenOverDisruptionStillTellsTheReactingHooks) {
    std::vector<std::string> reactions;
    // A layer-0 hook answering true takes over: no move and no event follow, but the layer-2 hook
    // still runs with the piece and its target.
    hooks.add(game->piece_disrupted_hooks, 0, [](auto&&...) { return true; });
    hooks.add(game->piece_disrupted_hooks, 2, [&reactions](game_state*, piece* p, zone* to) {
        reactions.push_back(p->display_name + " to " + to->name);
        return true;
    });
    disrupt(warden, "D4");
    EXPECT_EQ(g.cell("C3"), warden->zone);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ((std::vector<std::string>{"Warden (B) to D4"}), reactions);
}

TEST_F(destruction_and_disruption, ANestedDisruptionMovesOnceAndTellsTheReactingHooksOnce) {
    // The guarded hook asks for the default move from inside the step, as
    // the effect that destroys a disrupted target does when it may not.
    bool busy = false;
    // On re-entry busy is set, so the inner call's hook answers false and the default move happens
    // there; the outer call then answers true, so it neither moves again nor tells layer 2 again.
    hooks.add(game->piece_disrupted_hooks, 0, [&busy](game_state* gs, piece* p, zone* to) {
        if (busy) return false;
        busy = true;
        resolve_piece_disruption(gs->piece_disrupted_hooks, gs, p, to);
        busy = false;
        return true;
    });
    int reactions = 0;
    hooks.add(game->piece_disrupted_hooks, 2, [&reactions](auto&&...) {
        ++reactions;
        return false;
    });
    disrupt(warden, "D4");
    EXPECT_EQ(g.cell("D4"), warden->zone);
    EXPECT_EQ(1u, heard.size());
    // One event and one reaction show that the inner default step and the outer taken-over step
    // are not both reported.
    EXPECT_EQ(1, reactions);

    // A disruption of another piece inside the step is told on its own.
    reactions = 0;
    heard.clear();
    // Clearing layer 0 directly removes the guarded hook before the second scenario adds its own.
    game->piece_disrupted_hooks.layers[0].clear();
    hooks.add(game->piece_disrupted_hooks, 0, [this](game_state* gs, piece* p, zone*) {
        // Answering false lets the warden's own default move to E4 go ahead after the raider's
        // nested disruption to B2.
        if (p == warden) resolve_piece_disruption(gs->piece_disrupted_hooks, gs, raider, g.cell("B2"));
        return false;
    });
    disrupt(warden, "E4");
    EXPECT_EQ(g.cell("B2"), raider->zone);
    EXPECT_EQ(g.cell("E4"), warden->zone);
    // Two reactions: one for the raider's nested disruption and one for the warden's.
    EXPECT_EQ(2, reactions);
}

}  // namespace
