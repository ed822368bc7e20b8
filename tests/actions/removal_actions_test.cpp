/*
 * Tests the actions that banish, sacrifice or remove a piece from the game, plus the equality
 * rules shared by the piece actions. The fixture gives the warden 2 damage and a disruption mark,
 * commits a frame and dumps the state, so each removal can be executed, checked and undone back to
 * that exact text. get_piece_action_target is expected to hand a removal's piece to the ability's
 * context, and for a sacrifice also the zone it left; for plain choices it reports false. The
 * equality test builds each action in two separate games and compares them by shown name and, for
 * some, by source text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action_banish_piece.h"
#include "actions/action_choose_disrupt_destination.h"
#include "actions/action_choose_identifier.h"
#include "actions/action_choose_piece.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_mark_for_destruction.h"
#include "actions/action_mark_for_disruption.h"
#include "actions/action_remove_piece_from_game.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/piece_action_fixture.h"
#include "actions/piece_action_target.h"
#include "foundation/enumerations.h"
#include "game/zone.h"
#include "support/test_abilities.h"

namespace {

struct RemovalActionsTest : ::testing::Test, piece_action_game {
    // The ability sits on Raider; get_piece_action_target fills its context fields.
    test_activated_ability ab{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0};
    std::string before;

    RemovalActionsTest() {
        // Damage and the mark are set before the commit, so they belong to the baseline every undo
        // must return to.
        game->journal_set_map_ptr_int(&game->damage, warden, 2, true);
        game->mark_for_disruption(warden);
        game->commit_frame(nullptr);
        before = dump_state(*game);
    }
};

TEST_F(RemovalActionsTest, EachRemovalMovesThePieceSetsItsFlagAndUndoes) {
    struct removal_case {
        const char* name;
        std::function<action*()> make;
        std::function<bool(action*)> happened;
        zone* destination;
        int event_id;
    };
    // make builds a pooled action, happened reads its flag, and each case names where the warden
    // should land and which event it should fire.
    const removal_case cases[] = {
        {"banish",
         [this] {
             auto* a = game->take_pooled<action_banish_piece>();
             a->init(&g.silver, warden, "Gust");
             return a;
         },
         [](action* a) { return static_cast<action_banish_piece*>(a)->banished; }, game->gold_reserves,
         EVENT_ID_PIECE_BANISHED},
        {"sacrifice",
         [this] {
             auto* a = game->take_pooled<action_sacrifice_piece>();
             a->init(&g.gold, warden, "Offering");
             return a;
         },
         [](action* a) { return static_cast<action_sacrifice_piece*>(a)->sacrificed; }, game->gold_graveyard,
         EVENT_ID_PIECE_SACRIFICED},
        {"remove from the game",
         [this] {
             auto* a = game->take_pooled<action_remove_piece_from_game>();
             a->init(&g.silver, warden, "Exile");
             return a;
         },
         [](action* a) { return static_cast<action_remove_piece_from_game*>(a)->removed; }, game->gold_out_of_play,
         action_remove_piece_from_game::removed_event},
    };
    for (const removal_case& c : cases) {
        SCOPED_TRACE(c.name);
        // heard is cleared per case so exactly one event of the case's id can be counted.
        heard.clear();
        action* removal = c.make();

        int frame = game->execute_action(removal);

        EXPECT_EQ(c.destination, warden->zone);
        EXPECT_TRUE(c.happened(removal));
        EXPECT_EQ(1u, heard_of(c.event_id).size());
        EXPECT_TRUE(get_piece_action_target(game, removal, &ab));
        EXPECT_EQ(warden, ab.context_piece);
        // The frame is committed before undo_to_frame rewinds it, so the undo must cover committed
        // changes.
        game->commit_frame(nullptr);

        game->undo_to_frame(frame);
        // The undo clears the action's own flag and the ability's context, not only the board.
        EXPECT_FALSE(c.happened(removal));
        EXPECT_EQ(nullptr, ab.context_piece);
        EXPECT_EQ(before, dump_state(*game));  // piece, marks, damage and no listener left
    }
}

TEST_F(RemovalActionsTest, ASacrificeHandsTheAbilityThePieceAndTheZoneItLeft) {
    auto* sacrifice = game->take_pooled<action_sacrifice_piece>();
    sacrifice->init(&g.gold, warden, "Offering");

    int frame = game->execute_action(sacrifice);

    // The sacrifice keeps the zone the warden left, C3, and passes it on as the context zone.
    EXPECT_EQ(g.cell("C3"), sacrifice->sacrificed_from);
    EXPECT_TRUE(get_piece_action_target(game, sacrifice, &ab));
    EXPECT_EQ(warden, ab.context_piece);
    EXPECT_EQ(g.cell("C3"), ab.context_zone);
    game->commit_frame(nullptr);
    game->undo_to_frame(frame);
    // Undo nulls both the recorded origin and the ability's context fields.
    EXPECT_EQ(nullptr, sacrifice->sacrificed_from);
    EXPECT_EQ(nullptr, ab.context_piece);
    EXPECT_EQ(nullptr, ab.context_zone);
}

TEST_F(RemovalActionsTest, OtherActionsHandOverNothingAndReportFalse) {
    action_choose_piece choice;
    choice.init(&g.silver, warden, "Pick");
    action_choose_identifier numbered;
    numbered.init(&g.silver, 0, "Pick", "one");
    for (action* a : std::initializer_list<action*>{&choice, &numbered}) {
        // Even a choice naming the warden hands nothing over and leaves the context null.
        EXPECT_FALSE(get_piece_action_target(game, a, &ab));
        EXPECT_EQ(nullptr, ab.context_piece);
    }
}

TEST_F(RemovalActionsTest, SacrificeTextsNameWhoDecides) {
    action_sacrifice_piece sacrifice;
    sacrifice.init(&g.gold, warden, "Offering");
    // Gold, the warden's owner, sees "Sacrifice piece"; re-initialised with Silver acting, the
    // text becomes "Choose to sacrifice piece".
    EXPECT_EQ("Offering: Sacrifice piece Warden (B)", sacrifice.to_string());
    sacrifice.init(&g.silver, warden, "Multiple uniques");
    EXPECT_EQ("Multiple uniques: Choose to sacrifice piece Warden (B)", sacrifice.to_string());
    action_banish_piece banish;
    banish.init(&g.silver, warden, "Gust");
    EXPECT_EQ("Gust: Banish piece Warden (B)", banish.to_string());
    action_remove_piece_from_game removal;
    removal.init(&g.silver, warden, "Exile");
    EXPECT_EQ("Exile: Remove piece Warden (B) from the game", removal.to_string());
}

// Piece actions compare by the pieces' shown names (two copies of one
// miniature differ by their tags), by the source text where it counts, and
// by the action equality; never by object identity.
TEST(PieceActionEquality, PieceActionsCompareByShownNameAndSourceText) {
    piece_action_game t;
    // twin is another Warden in C4 with a different tag, so only its shown name sets it apart.
    piece* twin = t.g.creature(&t.g.gold, "Warden", "C4");  // another copy of the warden
    twin->set_name("Warden (C)");
    piece_action_game copy;  // a second game, as a worker copy is

    struct equality_case {
        const char* name;
        std::function<action*(piece_action_game&, piece*, const std::string&)> make;
        bool source_text_counts;
    };
    // kept owns every action made with new, so all are freed when the test ends.
    std::vector<std::unique_ptr<action>> kept;
    // Returns the pointer it stored so each factory can return it directly.
    auto keep = [&kept](action* a) {
        kept.emplace_back(a);
        return a;
    };
    const equality_case cases[] = {
        {"destroy",
         [&](piece_action_game& g, piece* p, const std::string&) {
             auto* a = new action_destroy();
             a->init(&g.g.silver, p, &g.g.silver);
             return keep(a);
         },
         false},
        {"disrupt",
         [&](piece_action_game& g, piece* p, const std::string&) {
             auto* a = new action_disrupt();
             a->init(&g.g.silver, p, false);
             return keep(a);
         },
         false},
        {"disrupt destination",
         [&](piece_action_game& g, piece* p, const std::string&) {
             auto* a = new action_choose_disrupt_destination();
             a->init(&g.g.silver, g.g.cell("B2"), p);
             return keep(a);
         },
         false},
        {"mark for destruction",
         [&](piece_action_game& g, piece* p, const std::string&) {
             auto* a = new action_mark_for_destruction();
             a->init(&g.g.silver, p, &g.g.silver, nullptr);
             return keep(a);
         },
         false},
        {"mark for disruption",
         [&](piece_action_game& g, piece* p, const std::string&) {
             auto* a = new action_mark_for_disruption();
             a->init(&g.g.silver, p, nullptr);
             return keep(a);
         },
         false},
        {"banish",
         [&](piece_action_game& g, piece* p, const std::string& text) {
             auto* a = new action_banish_piece();
             a->init(&g.g.silver, p, text);
             return keep(a);
         },
         false},
        {"sacrifice",
         [&](piece_action_game& g, piece* p, const std::string& text) {
             auto* a = new action_sacrifice_piece();
             a->init(&g.g.silver, p, text);
             return keep(a);
         },
         true},
        {"remove from the game",
         [&](piece_action_game& g, piece* p, const std::string& text) {
             auto* a = new action_remove_piece_from_game();
             a->init(&g.g.silver, p, text);
             return keep(a);
         },
         true},
    };
    // Each action must equal its copy from the other game, differ from the twin and from the
    // raider, and depend on the source text only where the case says so.
    for (const equality_case& c : cases) {
        SCOPED_TRACE(c.name);
        action* a = c.make(t, t.warden, "Gust");
        EXPECT_TRUE(a->equals(*c.make(copy, copy.warden, "Gust")));
        EXPECT_FALSE(a->equals(*c.make(t, twin, "Gust")));
        EXPECT_FALSE(a->equals(*c.make(t, t.raider, "Gust")));
        // Same piece in the copy game but source text "Storm": equal only when the text does not
        // count.
        EXPECT_EQ(!c.source_text_counts, a->equals(*c.make(copy, copy.warden, "Storm")));
    }
    // A destination choice also compares its cell.
    action_choose_disrupt_destination to_b2, to_c4;
    to_b2.init(&t.g.silver, t.g.cell("B2"), t.warden);
    to_c4.init(&t.g.silver, t.g.cell("C4"), t.warden);
    // Same piece and player, but B2 against C4 makes the destination choices unequal.
    EXPECT_FALSE(to_b2.equals(to_c4));
}

}  // namespace
