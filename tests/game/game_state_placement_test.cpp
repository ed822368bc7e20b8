/*
 * Tests how game_state places pieces: setting up each side from its warband, putting in force the
 * static rules of pieces that start on a cell, adding a piece to a zone, and shifting a piece
 * between cells. The journal runs through them all. Tests compare changes.size() or a dump_state
 * snapshot before and after. undo_to_frame(commit_frame(nullptr)) rolls back what was just done,
 * to show that its changes undo exactly. shift_watcher listens for the shift and move events and
 * records each text with where the piece stood when it came.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/framework/static_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/tag_letters.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/piece_directory_scope.h"
#include "support/state_dump.h"

namespace {

// A static ability that counts how often its rule was put in force.
class counting_static_ability : public static_ability {
public:
    // apply only counts, so applied tells how often setup put the rule in force.
    explicit counting_static_ability(piece* owner) : static_ability(19005, owner) {}
    void apply(game_state*) override { ++applied; }
    int applied = 0;
};

// A game state with both players made and given their reserves, as game
// setup does before it places the warbands.
struct two_player_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    two_player_game() : game(true)
    {
        game.silver_player = &silver;
        game.gold_player = &gold;
        // The players' reserves point at the state's own reserve zones, so a piece sent to a
        // player's reserves lands in game.silver_reserves or game.gold_reserves.
        silver.reserves = game.silver_reserves;
        gold.reserves = game.gold_reserves;
    }
};

std::vector<std::string> display_names(const std::vector<piece*>& pieces)
{
    std::vector<std::string> names;
    for (const piece* p : pieces)
        names.push_back(p->display_name);
    return names;
}

TEST(PiecePlacement, WarbandsStartInTheirZonesOrReserves)
{
    piece_directory_scope scope(fixture_pieces_directory());
    two_player_game g;
    game_state& game = g.game;
    std::string message;
    // Both sides load the same file, so each side's file order lists the same four pieces.
    ASSERT_TRUE(game.load_warbands(fixture_warbands + "/good.txt", fixture_warbands + "/good.txt", false, message));
    // Silver's tags are capitals and Gold's lowercase, A to D in file order, as the display names
    // below show.
    game.tag_warband_pieces(game.silver_warband, silver_tag_letters);
    game.tag_warband_pieces(game.gold_warband, gold_tag_letters);
    // Copies are taken now because setup re-sorts the warband lists.
    const std::vector<piece*> silver_file_order = game.silver_warband;
    const std::vector<piece*> gold_file_order = game.gold_warband;
    const std::size_t records = game.changes.size();

    // Silver is set up first, so Silver's Brass Sentinel comes before Gold's in C3.
    game.setup_player_side(&g.silver, game.silver_warband, true);
    game.setup_player_side(&g.gold, game.gold_warband, false);

    EXPECT_TRUE(g.silver.is_silver);
    EXPECT_FALSE(g.gold.is_silver);
    EXPECT_EQ(g.silver.opponent, &g.gold);
    EXPECT_EQ(g.gold.opponent, &g.silver);
    for (piece* p : silver_file_order) {
        EXPECT_EQ(p->owner, &g.silver);
        EXPECT_EQ(p->controller, &g.silver);
    }
    for (piece* p : gold_file_order)
        EXPECT_EQ(p->owner, &g.gold);

    // File order: Brass Sentinel % ZONE_C3, Plain Grub, Foo, Watchtower %
    // ZONE_SILVER_RESERVES. The zone named wins over the side.
    zone* c3 = game.zones_by_id[ZONE_C3];
    EXPECT_EQ(c3->pieces, (std::vector<piece*>{silver_file_order[0], gold_file_order[0]}));
    EXPECT_EQ(game.silver_reserves->pieces,
              (std::vector<piece*>{silver_file_order[1], silver_file_order[2], silver_file_order[3],
                                   gold_file_order[3]}));
    EXPECT_EQ(game.gold_reserves->pieces, (std::vector<piece*>{gold_file_order[1], gold_file_order[2]}));
    EXPECT_EQ(gold_file_order[3]->zone, game.silver_reserves);
    EXPECT_EQ(silver_file_order[0]->zone, c3);

    // The warband lists end up in display-name order.
    EXPECT_EQ(display_names(game.silver_warband), (std::vector<std::string>{"Brass Sentinel (A)", "Foo (C)",
                                                                             "Plain Grub (B)", "Watchtower (D)"}));
    // Sorted by display name, Foo comes before Plain Grub, though the file lists it after.
    EXPECT_EQ(display_names(game.gold_warband),
              (std::vector<std::string>{"Brass Sentinel (a)", "Foo (c)", "Plain Grub (b)", "Watchtower (d)"}));
    // Setting up happens before the first action: nothing is journaled.
    EXPECT_EQ(game.changes.size(), records);
}

TEST(PiecePlacement, PiecesStartingInACellHaveTheirStaticRulesInForce)
{
    two_player_game g;
    game_state& game = g.game;
    piece on_board("Keeper");
    piece in_reserve("Keeper");
    piece steadfast("Keeper");
    counting_static_ability board_rule(&on_board);
    counting_static_ability reserve_rule(&in_reserve);
    counting_static_ability persistent_rule(&steadfast);
    persistent_rule.persistent = true;
    on_board.static_abilities.push_back(&board_rule);
    in_reserve.static_abilities.push_back(&reserve_rule);
    steadfast.static_abilities.push_back(&persistent_rule);
    game.silver_warband = {&on_board, &in_reserve, &steadfast};
    // A start zone of -1 sends the matching piece to the side's reserves.
    game.silver_start_zones = {ZONE_B2, -1, ZONE_D4};

    game.setup_player_side(&g.silver, game.silver_warband, true);
    // Only the piece starting in B2 has its rule applied, once; the reserve piece gets none, and
    // the persistent rule on D4 is not applied at setup either.
    EXPECT_EQ(board_rule.applied, 1);
    EXPECT_EQ(reserve_rule.applied, 0);
    EXPECT_EQ(persistent_rule.applied, 0);
    EXPECT_EQ(on_board.zone, game.zones_by_id[ZONE_B2]);
    EXPECT_EQ(in_reserve.zone, game.silver_reserves);
}

TEST(PiecePlacement, AddingToAZoneIsJournaledAndMayDuplicate)
{
    two_player_game g;
    game_state& game = g.game;
    piece p("Grub");
    zone* a1 = game.zones_by_id[ZONE_A1];
    const std::string before = dump_state(game);
    const std::size_t records = game.changes.size();
    // Adding the same piece twice is not refused: the zone lists it twice and each add makes two
    // records, four in all.
    game.add_piece_to_zone(a1, &p);
    game.add_piece_to_zone(a1, &p);
    EXPECT_EQ(a1->pieces, (std::vector<piece*>{&p, &p}));
    EXPECT_EQ(p.zone, a1);
    EXPECT_EQ(game.changes.size(), records + 4);
    // Undoing the committed frame removes both entries, clears the piece's zone and brings back
    // the exact dump.
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_TRUE(a1->pieces.empty());
    EXPECT_EQ(p.zone, nullptr);
    EXPECT_EQ(dump_state(game), before);
}

// Records the events of a shift with where the piece stood when each came.
struct shift_watcher {
    std::vector<std::pair<int, std::string>> heard;
    std::vector<zone*> piece_zone_then;
    event_listener listener;
    shift_watcher(game_state& game, piece& p)
    {
        // The lambda captures this, so the watcher must stay where it was built while it is
        // registered; both events go to the one listener.
        listener = [this, &p](int id, game_state*, const std::string& text, void* data) {
            EXPECT_EQ(data, &p);
            heard.emplace_back(id, text);
            piece_zone_then.push_back(p.zone);
        };
        event_entity::add_event_listener(&game, EVENT_ID_PIECE_SHIFTED, &listener);
        event_entity::add_event_listener(&game, EVENT_ID_PIECE_MOVED, &listener);
        // Committing here puts the listener registrations in a frame of their own, apart from the
        // frame each test later commits and undoes.
        game.commit_frame(nullptr);
    }
};

TEST(PieceShifting, ReportsThenMovesAndUndoesExactly)
{
    two_player_game g;
    game_state& game = g.game;
    piece p("Grub");
    p.set_name("Grub (A)");
    zone* b2 = game.zones_by_id[ZONE_B2];
    zone* b3 = game.zones_by_id[ZONE_B3];
    p.owner = p.controller = &g.silver;
    p.zone = b2;
    // The piece is placed by setting its zone and the list directly, not through
    // add_piece_to_zone.
    b2->pieces.push_back(&p);
    shift_watcher watcher(game, p);
    const std::string before = dump_state(game);

    game.shift_piece(&p, b2, b3);
    // One shift both moves the piece and notes it in shifted_pieces.
    EXPECT_EQ(game.shifted_pieces, std::vector<piece*>{&p});
    EXPECT_EQ(p.zone, b3);
    EXPECT_TRUE(b2->pieces.empty());
    EXPECT_EQ(b3->pieces, std::vector<piece*>{&p});
    ASSERT_EQ(watcher.heard.size(), 2u);
    EXPECT_EQ(watcher.heard[0], std::make_pair(static_cast<int>(EVENT_ID_PIECE_SHIFTED),
                                               std::string("Shifting Grub (A) from B2 to B3")));
    EXPECT_EQ(watcher.piece_zone_then[0], b2);  // the shift is heard before the move
    EXPECT_EQ(watcher.heard[1].first, EVENT_ID_PIECE_MOVED);
    EXPECT_EQ(watcher.heard[1].second, "Grub (A) was moved from B2 to B3");

    // Undo clears shifted_pieces as well, so that list is journaled along with the zones.
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_TRUE(game.shifted_pieces.empty());
    EXPECT_EQ(p.zone, b2);
    EXPECT_EQ(b2->pieces, std::vector<piece*>{&p});
    EXPECT_EQ(dump_state(game), before);
}

TEST(PieceShifting, ASearchHearsTheShiftWithoutItsTexts)
{
    two_player_game g;
    game_state& game = g.game;
    piece p("Grub");
    zone* c2 = game.zones_by_id[ZONE_C2];
    zone* c3 = game.zones_by_id[ZONE_C3];
    p.zone = c2;
    c2->pieces.push_back(&p);
    shift_watcher watcher(game, p);
    // Only Gold is searching and the piece has no owner set here, yet the texts still come empty.
    g.gold.is_searching = true;

    game.shift_piece(&p, c2, c3);
    // The same events in the same order as outside a search, each with the
    // empty text.
    const std::vector<std::pair<int, std::string>> heard = {{EVENT_ID_PIECE_SHIFTED, ""}, {EVENT_ID_PIECE_MOVED, ""}};
    EXPECT_EQ(heard, watcher.heard);
    // The piece stands in C2 at the shift event and in C3 at the move event, the same order as
    // outside a search.
    EXPECT_EQ(watcher.piece_zone_then, (std::vector<zone*>{c2, c3}));
    EXPECT_EQ(game.shifted_pieces, std::vector<piece*>{&p});
    EXPECT_EQ(p.zone, c3);
}

} // namespace
