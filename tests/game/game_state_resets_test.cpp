/*
 * Checks the two reset paths of game_state. advance_phase empties the per-phase lists before it
 * records the phase step, and reset_turn_state neutralises the per-turn values. Each test reads
 * the exact kinds and order of the journal records made, through kinds_since over the open change
 * list. It then undoes those records and compares dump_state with the state before. busy_turn sets
 * every value directly, without records, so its state is the one undo must return to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "turns/phase_sequence.h"

namespace {

// The kinds of the records made since the open list held `before` records.
std::vector<int> kinds_since(const game_state& g, size_t before) {
    // If before is at or past the current size, the loop does not run and the result is empty.
    std::vector<int> kinds;
    for (size_t i = before; i < g.changes.size(); ++i) kinds.push_back(g.changes[i]->type);
    return kinds;
}

// A game in its first action phase with every per-phase and per-turn value
// away from neutral.
struct busy_turn : test_game {
    piece* guard;
    piece* raider;

    busy_turn() {
        guard = add_piece(&silver, "Guard", "ZONE_C3");
        raider = add_piece(&gold, "Raider", "ZONE_C4");
        set_phase(PHASE_ID_ACTION1_P1);
        game.shifted_pieces = {guard};
        game.marked_for_disruption = {raider};
        game.marked_for_destruction[0] = {raider};
        game.marked_for_destruction[1] = {guard};
        game.struck_zones = {guard->zone};
        game.damage[guard] = 2;
        game.damage[raider] = 1;
        game.first_player = game.action_first_player = &gold;
        game.second_player = game.action_second_player = &silver;
        game.initiative_rolls[0] = 3;
        game.initiative_rolls[1] = 5;
        game.spawn_zones[0] = {game.get_zone_by_name("ZONE_B5")};
        game.spawn_zones[1] = {game.get_zone_by_name("ZONE_B1"), game.get_zone_by_name("ZONE_D1")};
        // The modes become 1, 2, 1, 2, all different from the neutral 0.
        for (int i = 0; i < 4; ++i) game.action_phase_modes[i] = 1 + i % 2;
        game.bonus_conquest[0] = 2;
        game.bonus_conquest[1] = 1;
    }
};

// Spawn P1 has no per-phase values set, so the phase step is the only record, and the next phase
// is Spawn P2.
TEST(TurnAndPhaseResets, AdvancingFromAQuietPhaseMakesOnlyThePhaseStep) {
    test_game t;
    t.set_phase(PHASE_ID_SPAWN_P1);
    const size_t before = t.game.changes.size();
    t.game.advance_phase();
    EXPECT_EQ((std::vector<int>{STATE_CHANGE_PHASE}), kinds_since(t.game, before));
    EXPECT_EQ(PHASE_ID_SPAWN_P2, t.game.phases->phase_id_at(t.game.phases->current_index()));
}

TEST(TurnAndPhaseResets, AdvancingEmptiesThePhaseListsAndUndoRestoresThem) {
    busy_turn t;
    const std::string before = dump_state(t.game);
    const size_t start = t.game.changes.size();

    t.game.advance_phase();

    // Shifted, disruption, both destruction lists, struck cells, damage map,
    // phase step, in this order.
    EXPECT_EQ((std::vector<int>{STATE_CHANGE_PIECE_LIST, STATE_CHANGE_PIECE_LIST, STATE_CHANGE_PIECE_LIST,
                                STATE_CHANGE_PIECE_LIST, STATE_CHANGE_ZONE_LIST, STATE_CHANGE_MAP_PTR_INT,
                                STATE_CHANGE_PHASE}),
              kinds_since(t.game, start));
    EXPECT_TRUE(t.game.shifted_pieces.empty());
    EXPECT_TRUE(t.game.marked_for_disruption.empty());
    EXPECT_TRUE(t.game.marked_for_destruction[0].empty());
    EXPECT_TRUE(t.game.marked_for_destruction[1].empty());
    EXPECT_TRUE(t.game.struck_zones.empty());
    EXPECT_TRUE(t.game.damage.empty());
    // The phase after Action1 P1 is Action2 P1.
    EXPECT_EQ(PHASE_ID_ACTION2_P1, t.game.phases->phase_id_at(t.game.phases->current_index()));
    // The per-turn values are not the phase's to reset.
    EXPECT_EQ(&t.gold, t.game.first_player);
    EXPECT_EQ(2, t.game.bonus_conquest[0]);

    // Committing the open records as a frame and undoing to that frame reverts the phase step and
    // every clearing.
    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
    EXPECT_EQ(std::vector<piece*>{t.guard}, t.game.shifted_pieces);
    EXPECT_EQ(2, t.game.get_damage(t.guard));
}

// A record is made only for a value that is not neutral yet. In the third case the four player
// pointers give four player records and the single set mode gives one int record, while the empty
// spawn lists give none.
TEST(TurnAndPhaseResets, ATurnStartRecordsOnlyTheValuesThatAreNotNeutralYet) {
    struct record_case {
        const char* name;
        int filled_spawn_lists;
        bool players_set;
        bool modes_set;
        std::vector<int> kinds;
    };
    const std::vector<record_case> cases = {
        {"all neutral", 0, false, false, {}},
        {"Gold's spawn zones filled", 1, false, false, {STATE_CHANGE_ZONE_LIST}},
        {"players and one mode set", 0, true, true,
         {STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_INT}},
        {"everything but the modes", 2, true, false,
         {STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER,
          STATE_CHANGE_ZONE_LIST, STATE_CHANGE_ZONE_LIST}},
    };
    for (const record_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_game t;
        // Spawn list 1 is Gold's, and the second case fills only that one.
        if (c.filled_spawn_lists >= 1) t.game.spawn_zones[1] = {t.game.get_zone_by_name("ZONE_C1")};
        if (c.filled_spawn_lists == 2) t.game.spawn_zones[0] = {t.game.get_zone_by_name("ZONE_C5")};
        t.game.first_player = t.game.action_first_player = c.players_set ? &t.silver : nullptr;
        t.game.second_player = t.game.action_second_player = c.players_set ? &t.gold : nullptr;
        if (c.modes_set) t.game.action_phase_modes[2] = 1;
        const std::string before_state = dump_state(t.game);
        const size_t before = t.game.changes.size();
        t.game.reset_turn_state();
        EXPECT_EQ(c.kinds, kinds_since(t.game, before));
        EXPECT_EQ(nullptr, t.game.first_player);
        EXPECT_EQ(0, t.game.action_phase_modes[2]);
        EXPECT_TRUE(t.game.spawn_zones[1].empty());
        // These records are not committed, so undo_open_changes_to rolls the open list back to its
        // earlier size.
        t.game.undo_open_changes_to(before);
        EXPECT_EQ(before_state, dump_state(t.game));
    }
}

// All fourteen values start away from neutral. The records come in this order: four players, two
// initiative rolls, two spawn lists, four action modes and two conquest bonuses.
TEST(TurnAndPhaseResets, ATurnStartNeutralisesTheTurnValuesAndUndoRestoresThem) {
    busy_turn t;
    // These values are set directly to show that last rolls, victory points and spawn bonuses
    // survive a turn start.
    t.game.last_initiative_roll[0] = 4;
    t.game.victory_points[1] = 3;
    t.game.bonus_spawn_points[0] = 2;
    const std::string before = dump_state(t.game);
    const size_t start = t.game.changes.size();

    t.game.reset_turn_state();

    EXPECT_EQ((std::vector<int>{STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER, STATE_CHANGE_PLAYER,
                                STATE_CHANGE_INT, STATE_CHANGE_INT, STATE_CHANGE_ZONE_LIST, STATE_CHANGE_ZONE_LIST,
                                STATE_CHANGE_INT, STATE_CHANGE_INT, STATE_CHANGE_INT, STATE_CHANGE_INT,
                                STATE_CHANGE_INT, STATE_CHANGE_INT}),
              kinds_since(t.game, start));
    EXPECT_EQ(nullptr, t.game.first_player);
    EXPECT_EQ(nullptr, t.game.second_player);
    EXPECT_EQ(nullptr, t.game.action_first_player);
    EXPECT_EQ(nullptr, t.game.action_second_player);
    // The rolls go back to -1, not to 0.
    EXPECT_EQ(-1, t.game.initiative_rolls[0]);
    EXPECT_EQ(-1, t.game.initiative_rolls[1]);
    EXPECT_TRUE(t.game.spawn_zones[0].empty());
    EXPECT_TRUE(t.game.spawn_zones[1].empty());
    for (int mode : t.game.action_phase_modes) EXPECT_EQ(0, mode);
    EXPECT_EQ(0, t.game.bonus_conquest[0]);
    EXPECT_EQ(0, t.game.bonus_conquest[1]);
    // Kept across turns.
    EXPECT_EQ(4, t.game.last_initiative_roll[0]);
    EXPECT_EQ(3, t.game.victory_points[1]);
    EXPECT_EQ(2, t.game.bonus_spawn_points[0]);
    // The phase's own lists are not the turn start's to reset.
    EXPECT_EQ(std::vector<piece*>{t.guard}, t.game.shifted_pieces);

    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
    EXPECT_EQ(2u, t.game.spawn_zones[1].size());
}

}  // namespace
