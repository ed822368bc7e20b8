/*
 * Covers game_state on its own: every member's value after construction, the zones each instance
 * owns, the split between rules scoring cells and conquest masks, and journal undo of piece
 * members. Changes go through the journal_set and journal_piece_list calls, are closed by
 * commit_frame and are reverted by undo_to_frame. The dump_state text of the journaled parts is
 * compared before and after. The PieceUndo fixture places its pieces by direct assignment and then
 * commits a frame, so its layout is the base that undo returns to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/state_change.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/state_dump.h"

namespace {

TEST(GameState, MembersAfterConstruction) {
    game_state game(true);
    // The constructor flag is the inverse of is_primary.
    EXPECT_FALSE(game.is_primary);
    EXPECT_TRUE(game_state(false).is_primary);

    EXPECT_FALSE(game.offer_undo);
    EXPECT_FALSE(game.handle_damage_between_steps);
    EXPECT_TRUE(game.silver_warband_file.empty());
    EXPECT_TRUE(game.gold_warband_file.empty());
    EXPECT_EQ("Silver", game.silver_name);
    EXPECT_EQ("Gold", game.gold_name);
    EXPECT_FALSE(game.turn_scored);

    EXPECT_TRUE(game.all_pieces.empty());
    EXPECT_TRUE(game.silver_warband.empty());
    EXPECT_TRUE(game.gold_warband.empty());
    EXPECT_TRUE(game.silver_start_zones.empty());
    EXPECT_TRUE(game.gold_start_zones.empty());
    EXPECT_EQ(nullptr, game.silver_player);
    EXPECT_EQ(nullptr, game.gold_player);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(nullptr, game.choosers.contexts[side]);
        EXPECT_FALSE(game.choosers.callbacks[side]);
    }
    EXPECT_TRUE(game.worker_copies.empty());
    // The expiry listener is the one listener, for the five events it hears.
    EXPECT_EQ(5u, game.listeners.size());
    for (const auto& entry : game.listeners) {
        ASSERT_EQ(1u, entry.second->size()) << entry.first;
        EXPECT_EQ(&game.expiry_listener, entry.second->front()) << entry.first;
    }

    EXPECT_TRUE(game.changes.empty());
    EXPECT_TRUE(game.frames.empty());
    EXPECT_EQ(0, game.frame_counter);
    EXPECT_EQ(-1, game.search_depth);
    // The generator starts in the state of seed 1.
    boost::rand48 seeded(1);
    // The generator must compare equal to a boost::rand48 seeded with 1.
    EXPECT_EQ(seeded, game.rng);

    EXPECT_TRUE(game.resolution_stack.empty());
    EXPECT_TRUE(game.triggered_queue.empty());
    EXPECT_TRUE(game.ability_values.empty());
    EXPECT_TRUE(game.custom_counters.empty());

    EXPECT_EQ(nullptr, game.first_player);
    EXPECT_EQ(nullptr, game.second_player);
    EXPECT_EQ(nullptr, game.action_first_player);
    EXPECT_EQ(nullptr, game.action_second_player);
    EXPECT_EQ(nullptr, game.winner);
    EXPECT_FALSE(game.draw);
    EXPECT_EQ(1, game.turn);
    EXPECT_FALSE(game.start_game_done);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(-1, game.initiative_rolls[side]);
        EXPECT_EQ(0, game.bonus_spawn_points[side]);
        EXPECT_EQ(0, game.bonus_conquest[side]);
        EXPECT_EQ(0, game.victory_points[side]);
        EXPECT_TRUE(game.spawn_zones[side].empty());
        EXPECT_TRUE(game.marked_for_destruction[side].empty());
        EXPECT_TRUE(game.destroyed_this_turn[side].empty());
    }
    ASSERT_NE(nullptr, game.spawn_pools[0]);
    ASSERT_NE(nullptr, game.spawn_pools[1]);
    EXPECT_EQ("silver_spawn_pool", game.spawn_pools[0]->name);
    EXPECT_EQ("gold_spawn_pool", game.spawn_pools[1]->name);
    for (int mode : game.action_phase_modes) EXPECT_EQ(0, mode);

    EXPECT_TRUE(game.shifted_pieces.empty());
    EXPECT_TRUE(game.struck_zones.empty());
    EXPECT_TRUE(game.marked_for_disruption.empty());
    EXPECT_TRUE(game.spawnable_zones.empty());
    EXPECT_TRUE(game.damage.empty());
    EXPECT_TRUE(game.used_spawn_abilities.empty());
    EXPECT_TRUE(game.used_abilities.empty());
    // Each action list reserves room for at least 100 entries at construction.
    EXPECT_GE(game.acting_player_actions.capacity(), 100u);
    EXPECT_GE(game.other_player_actions.capacity(), 100u);
    EXPECT_GE(game.legal_actions.capacity(), 100u);
    EXPECT_EQ(nullptr, game.current_battle);
    EXPECT_FALSE(game.damage_outside_combat_pending);
    EXPECT_FALSE(game.unique_conflict_pending);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, game.venom_clear_event);

    // Six empty effect lists, one per expiry event.
    ASSERT_EQ(6u, game.expiring_effects.size());
    for (int event_id : {EVENT_ID_TURN_ENDED, EVENT_ID_PHASE_EXIT, EVENT_ID_COMBAT_STARTED,
                         EVENT_ID_COMBAT_ENDED, EVENT_ID_GAME_OVER, EVENT_ID_NEW_TURN}) {
        ASSERT_EQ(1u, game.expiring_effects.count(event_id)) << event_id;
        EXPECT_TRUE(game.expiring_effects[event_id]->empty());
    }

    // The zones and their lookups.
    EXPECT_EQ(31u, game.all_zones.size());
    EXPECT_EQ(25u, game.cells.size());
    EXPECT_EQ(ZONE_SILVER_RESERVES, game.silver_reserves->id);
    EXPECT_EQ(ZONE_GOLD_RESERVES, game.gold_reserves->id);
    EXPECT_EQ(ZONE_SILVER_GRAVEYARD, game.silver_graveyard->id);
    EXPECT_EQ(ZONE_GOLD_GRAVEYARD, game.gold_graveyard->id);
    EXPECT_EQ(ZONE_SILVER_OUT_OF_PLAY, game.silver_out_of_play->id);
    EXPECT_EQ(ZONE_GOLD_OUT_OF_PLAY, game.gold_out_of_play->id);

    // Every one of the 54 hook lists starts with four empty layers.
    std::string dump = dump_state(game);
    // Every line after the "hooks" header is one hook list. Each must show four empty layers, and
    // 54 such lines are expected.
    size_t hooks = dump.find("hooks\n");
    ASSERT_NE(std::string::npos, hooks);
    int lists = 0;
    for (size_t at = dump.find("\n", hooks) + 1; at < dump.size(); at = dump.find("\n", at) + 1) {
        std::string line = dump.substr(at, dump.find("\n", at) - at);
        EXPECT_NE(std::string::npos, line.find(" [] [] [] []")) << line;
        ++lists;
    }
    EXPECT_EQ(54, lists);
}

TEST(GameState, EachGameStateHasZonesOfItsOwn) {
    game_state a(true), b(true);
    for (size_t i = 0; i < a.all_zones.size(); ++i) {
        // The zones at the same position are different objects that share the same id.
        EXPECT_NE(a.all_zones[i], b.all_zones[i]);
        EXPECT_EQ(a.all_zones[i]->id, b.all_zones[i]->id);
    }
    // Fresh game states agree in every journaled part.
    EXPECT_EQ(dump_state(a), dump_state(b));
}

// A scoring cell is one by the rules: the zone's own flag. The masks, which
// a claim effect changes through the journal, decide only what counts for
// conquest.
TEST(GameState, ScoringCellsFollowTheRulesAndConquestCellsTheMasks) {
    game_state game(true);
    player silver("Silver"), gold("Gold");
    silver.is_silver = true;
    zone* c3 = game.get_zone_by_name("ZONE_C3");
    zone* c4 = game.get_zone_by_name("ZONE_C4");
    // All rules flags and both masks are cleared, so C4, for Gold, is the only cell of either
    // kind.
    for (zone* cell : game.cells) cell->scoring_cell[0] = cell->scoring_cell[1] = false;
    game.scoring_cell_masks[0] = 0;
    game.scoring_cell_masks[1] = 0;
    c4->scoring_cell[1] = true;
    // This mask is set directly and is not journaled, so the undo below leaves it in place.
    game.scoring_cell_masks[1] = c4->mask;
    EXPECT_TRUE(game.is_scoring_cell(c4, &gold));
    EXPECT_FALSE(game.is_scoring_cell(c4, &silver));
    EXPECT_TRUE(game.counts_for_conquest(c4, &gold));

    // An effect that makes C3 count for Gold sets its bit through the journal.
    game.journal_set_int(&game.scoring_cell_masks[1], c3->mask | c4->mask);
    game.commit_frame(nullptr);
    EXPECT_TRUE(game.counts_for_conquest(c3, &gold));
    EXPECT_FALSE(game.counts_for_conquest(c3, &silver));
    // C3 counts for Gold's conquest through the mask, but its rules flag is unchanged, so it is
    // not a scoring cell. Gold's reserves are neither.
    EXPECT_FALSE(game.is_scoring_cell(c3, &gold));
    EXPECT_FALSE(game.is_scoring_cell(game.gold_reserves, &gold));
    EXPECT_FALSE(game.counts_for_conquest(game.gold_reserves, &gold));
    // Undo reverts only the journaled mask, so C3 stops counting while C4, whose bit was set
    // directly, still counts.
    game.undo_to_frame(game.frame_counter);
    EXPECT_FALSE(game.counts_for_conquest(c3, &gold));
    EXPECT_TRUE(game.counts_for_conquest(c4, &gold));
}

// Two pieces set up on the board the way game setup leaves them.
class PieceUndo : public ::testing::Test {
protected:
    PieceUndo() : game(true), silver("Silver"), gold("Gold"), guard("Guard"), scout("Scout") {
        silver.is_silver = true;
        silver.opponent = &gold;
        gold.opponent = &silver;
        game.silver_player = &silver;
        game.gold_player = &gold;
        // These indices are the numbers after # in the dump lines, such as "Guard (A)#0".
        guard.index = 0;
        scout.index = 1;
        guard.set_name("Guard (A)");
        scout.set_name("Scout (a)");
        place(&guard, &silver, game.get_zone_by_name("ZONE_B2"));
        place(&scout, &gold, game.gold_reserves);
        game.commit_frame(nullptr);
    }

    // Sets owner and controller and appends the piece to the zone's, the owner's and the game's
    // lists, all without journal records.
    void place(piece* p, player* owner, zone* z) {
        p->owner = p->controller = owner;
        p->zone = z;
        z->pieces.push_back(p);
        owner->pieces.push_back(p);
        game.all_pieces.push_back(p);
    }

    game_state game;
    player silver;
    player gold;
    piece guard;
    piece scout;
};

TEST_F(PieceUndo, UndoRestoresEveryJournaledPieceMember) {
    const std::string before = dump_state(game);
    zone* b2 = guard.zone;
    zone* c3 = game.get_zone_by_name("ZONE_C3");

    // Gold takes control of the guard, which moves to C3 and stops being a
    // creature; the scout enters play in B2 and takes damage.
    game.journal_set_player(&guard.controller, &gold);
    // Each move pairs a journal_piece_list call with 2 on the list the piece leaves and one with 1
    // on the list it enters.
    game.journal_piece_list(2, &silver.pieces, &guard);
    game.journal_piece_list(1, &gold.pieces, &guard);
    game.journal_piece_list(2, &b2->pieces, &guard);
    game.journal_piece_list(1, &c3->pieces, &guard);
    game.journal_set_zone(&guard.zone, c3);
    game.journal_set_bool(&guard.is_creature, false);
    game.journal_piece_list(2, &game.gold_reserves->pieces, &scout);
    game.journal_piece_list(1, &b2->pieces, &scout);
    game.journal_set_zone(&scout.zone, b2);
    game.journal_set_int(&scout.incarnation, scout.incarnation + 1);
    // Both damage entries are new, and after undo the map is empty, so the insertions are reverted
    // as well.
    game.journal_set_map_ptr_int(&game.damage, &scout, 2, true);
    game.journal_set_map_ptr_int(&game.damage, &guard, 1, true);
    int frame = game.commit_frame(nullptr);

    const std::string after = dump_state(game);
    EXPECT_NE(before, after);
    EXPECT_NE(std::string::npos, after.find("Guard (A)#0 controller Gold zone C3 creature 0 incarnation 0"));
    EXPECT_NE(std::string::npos, after.find("Scout (a)#1 controller Gold zone B2 creature 1 incarnation 1"));
    EXPECT_NE(std::string::npos, after.find("damage Guard (A)#0=1 Scout (a)#1=2\n"));

    game.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(game));
    EXPECT_EQ(&silver, guard.controller);
    EXPECT_EQ(b2, guard.zone);
    EXPECT_TRUE(guard.is_creature);
    EXPECT_EQ(0, scout.incarnation);
    EXPECT_TRUE(game.damage.empty());
}

// The damage map orders its keys by piece index, so the piece with index 3 comes first whatever
// its address.
TEST_F(PieceUndo, DamageIsOrderedByPieceIndexNotAddress) {
    // Give the piece at the higher address the lower index, and the other
    // way round, so that address order and index order disagree.
    piece* low = std::less<piece*>()(&guard, &scout) ? &guard : &scout;
    piece* high = low == &guard ? &scout : &guard;
    low->index = 7;
    high->index = 3;
    game.journal_set_map_ptr_int(&game.damage, low, 1, true);
    game.journal_set_map_ptr_int(&game.damage, high, 2, true);
    ASSERT_EQ(2u, game.damage.size());
    EXPECT_EQ(high, game.damage.begin()->first);
    EXPECT_EQ(low, game.damage.rbegin()->first);
}

}  // namespace
