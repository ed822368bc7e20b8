/*
 * Tests the one-piece and set move effects: their display text, how they compare with equals, how
 * a move is journaled and heard, and the order in which a set moves its pieces. The fixture builds
 * a game with three named pieces and two abilities of the Orc. Its helpers take effects from the
 * game's pool and initialise them, by default for Silver with ability S. Each test checks
 * to_string, equals, the target zone's pieces, the recorded PIECE_MOVED events or the state dump,
 * comparing the dump before the moves with the one after undoing to a committed frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_move_piece.h"
#include "effects/effect_move_pieces.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Silver's Orc (a) in B2 and Ash (A) in A1, Gold's Bone (B) in A2, and two
// abilities of the Orc that offer moves: S and T.
struct move_game {
    test_game t;
    game_state& g = t.game;
    piece* orc = named(t.add_piece(&t.silver, "Orc", "ZONE_B2"), "Orc (a)");
    piece* ash = named(t.add_piece(&t.silver, "Ash", "ZONE_A1"), "Ash (A)");
    piece* bone = named(t.add_piece(&t.gold, "Bone", "ZONE_A2"), "Bone (B)");
    test_activated_ability s{orc, 0, 22};
    // Built with the same arguments as s and told apart only by its text, so an effect sourced
    // from it is expected not to equal one sourced from s.
    test_activated_ability other{orc, 0, 22};

    move_game() {
        s.desc = "S";
        other.desc = "T";
    }

    static piece* named(piece* p, const std::string& shown) {
        p->set_name(shown);
        return p;
    }
    zone* at(const std::string& name) { return g.get_zone_by_name(name); }

    // A null source stands for S and a null player for Silver, so passing nullptr as the source
    // with Gold changes only the acting player.
    effect_move_piece* move(piece* p, const std::string& to, action* source = nullptr, player* by = nullptr) {
        effect_move_piece* e = g.take_pooled<effect_move_piece>();
        e->init(by != nullptr ? by : &t.silver, source != nullptr ? source : &s, p, at(to));
        return e;
    }
    effect_move_pieces* moves(const std::vector<piece*>& list, const std::string& to) {
        effect_move_pieces* e = g.take_pooled<effect_move_pieces>();
        e->init(&t.silver, &s, list, at(to));
        return e;
    }
};

TEST(MoveEffects, TextsAndEquality) {
    move_game m;
    struct text_case {
        effect* e;
        const char* text;
    };
    const text_case texts[] = {
        {m.move(m.orc, "ZONE_C3"), "S: Move Orc (a) to [C3]"},
        {m.move(m.orc, "ZONE_SILVER_GRAVEYARD"), "S: Move Orc (a) to [Silver Graveyard]"},
        {m.moves({m.ash, m.bone}, "ZONE_D4"), "S: Move Ash (A), Bone (B) to [D4]"},
        {m.moves({}, "ZONE_D4"), "S: Move  to [D4]"},
    };
    // The text is the source's name, a colon, the pieces' names joined by ", " and the zone's
    // short name in brackets; an empty set leaves two spaces between "Move" and "to".
    for (const text_case& c : texts) EXPECT_EQ(c.text, c.e->to_string());
    // A reused move rebuilds its text in place: nothing of a longer earlier
    // text is left behind, and a longer one fits.
    effect_move_piece* reused = m.move(m.orc, "ZONE_SILVER_GRAVEYARD");
    // The same pooled object is set up again, first with a shorter text than the one it held and
    // then with a longer one.
    reused->init(&m.t.silver, &m.s, m.ash, m.at("ZONE_C3"));
    EXPECT_EQ("S: Move Ash (A) to [C3]", reused->to_string());
    reused->init(&m.t.silver, &m.s, m.orc, m.at("ZONE_SILVER_GRAVEYARD"));
    EXPECT_EQ("S: Move Orc (a) to [Silver Graveyard]", reused->to_string());

    effect_move_piece* orc_c3 = m.move(m.orc, "ZONE_C3");
    effect_move_pieces* ash_bone = m.moves({m.ash, m.bone}, "ZONE_D4");
    struct equality_case {
        const char* what;
        effect* a;
        effect* b;
        bool equal;
    };
    const equality_case cases[] = {
        {"same piece, zone, source and player", orc_c3, m.move(m.orc, "ZONE_C3"), true},
        {"another zone", orc_c3, m.move(m.orc, "ZONE_C4"), false},
        {"another piece", orc_c3, m.move(m.ash, "ZONE_C3"), false},
        {"a source that is not equal", orc_c3, m.move(m.orc, "ZONE_C3", &m.other), false},
        {"another acting player", orc_c3, m.move(m.orc, "ZONE_C3", nullptr, &m.t.gold), false},
        {"the set effect of the one piece", orc_c3, m.moves({m.orc}, "ZONE_C3"), false},
        {"the one-piece effect against a set", m.moves({m.orc}, "ZONE_C3"), orc_c3, false},
        {"same set in the same order", ash_bone, m.moves({m.ash, m.bone}, "ZONE_D4"), true},
        {"same set in another order", ash_bone, m.moves({m.bone, m.ash}, "ZONE_D4"), false},
        {"a shorter set", ash_bone, m.moves({m.ash}, "ZONE_D4"), false},
        {"a longer set", ash_bone, m.moves({m.ash, m.bone, m.orc}, "ZONE_D4"), false},
        {"a piece twice against two pieces", m.moves({m.ash, m.ash}, "ZONE_D4"), ash_bone, false},
        {"same set, another zone", ash_bone, m.moves({m.ash, m.bone}, "ZONE_D5"), false},
        {"two empty sets", m.moves({}, "ZONE_D4"), m.moves({}, "ZONE_D4"), true},
    };
    // The one-piece and set cases are checked in both directions, so equals must refuse a
    // different effect class whichever side it is called on.
    for (const equality_case& c : cases) EXPECT_EQ(c.equal, c.a->equals(*c.b)) << c.what;

    // A piece that has left play and come back is another piece, although
    // its name and the zone are the same.
    effect_move_pieces* orc_set = m.moves({m.orc}, "ZONE_C3");
    // Sending the Orc to reserves and back counts as leaving play; afterwards effects made before
    // the trip no longer equal new ones for the same name and zone, while two effects made after
    // it still do.
    m.g.move_piece(m.orc, m.orc->zone, m.at("ZONE_SILVER_RESERVES"), false, nullptr);
    m.g.move_piece(m.orc, m.orc->zone, m.at("ZONE_B2"), false, nullptr);
    EXPECT_FALSE(orc_c3->equals(*m.move(m.orc, "ZONE_C3")));
    EXPECT_FALSE(orc_set->equals(*m.moves({m.orc}, "ZONE_C3")));
    EXPECT_TRUE(m.move(m.orc, "ZONE_C3")->equals(*m.move(m.orc, "ZONE_C3")));
}

TEST(MoveEffects, AMoveIsJournaledAndItsTextBuiltOnlyOutsideASearch) {
    move_game m;
    event_recorder moved(m.g, {EVENT_ID_PIECE_MOVED});
    // Committing here closes the setup's changes, so undoing to the next committed frame returns
    // exactly to the state dumped as before.
    m.g.commit_frame(nullptr);
    const std::string before = dump_state(m.g);

    effect_move_piece* to_c3 = m.move(m.orc, "ZONE_C3");
    EXPECT_FALSE(to_c3->apply(&m.g));
    EXPECT_EQ(m.at("ZONE_C3"), m.orc->zone);
    EXPECT_EQ(std::vector<std::string>{"1500 S: Orc (a) was moved from B2 to C3 *"}, moved.lines());
    // The event's data is the moved piece itself.
    EXPECT_EQ(m.orc, moved.heard[0].data);

    // Already there: no record and no event.
    const std::size_t records = m.g.open_change_count();
    moved.clear();
    to_c3->apply(&m.g);
    EXPECT_EQ(records, m.g.open_change_count());
    EXPECT_TRUE(moved.heard.empty());

    m.g.undo_to_frame(m.g.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(m.g));

    // While a side searches, the move is made and heard without a text.
    m.t.gold.is_searching = true;
    m.move(m.orc, "ZONE_SILVER_GRAVEYARD")->apply(&m.g);
    EXPECT_EQ(m.at("ZONE_SILVER_GRAVEYARD"), m.orc->zone);
    EXPECT_EQ(std::vector<std::string>{"1500 *"}, moved.lines());
    m.t.gold.is_searching = false;
    m.g.undo_to_frame(m.g.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(m.g));
}

TEST(MoveEffects, ASetMovesEachPieceOnceInItsOrder) {
    move_game m;
    event_recorder moved(m.g, {EVENT_ID_PIECE_MOVED});

    // A piece named twice moves once; a piece already there stays.
    m.moves({m.ash, m.ash, m.bone}, "ZONE_A2")->apply(&m.g);
    EXPECT_EQ(std::vector<std::string>{"S: Ash (A) was moved from A1 to A2"}, moved.texts());
    // Arrivals go after the pieces already in the zone, so Bone stays ahead of Ash.
    EXPECT_EQ((std::vector<piece*>{m.bone, m.ash}), m.at("ZONE_A2")->pieces);

    moved.clear();
    m.moves({m.bone, m.orc}, "ZONE_E5")->apply(&m.g);
    EXPECT_EQ((std::vector<std::string>{"S: Bone (B) was moved from A2 to E5", "S: Orc (a) was moved from B2 to E5"}),
              moved.texts());
    // Pieces reach the zone in the order the set lists them.
    EXPECT_EQ((std::vector<piece*>{m.bone, m.orc}), m.at("ZONE_E5")->pieces);

    // An empty set moves nothing.
    const std::size_t records = m.g.open_change_count();
    m.moves({}, "ZONE_C3")->apply(&m.g);
    EXPECT_EQ(records, m.g.open_change_count());
}

}  // namespace
