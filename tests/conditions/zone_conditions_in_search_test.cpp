// A computer opponent's search through moves whose destinations zone
// conditions choose: once warm it allocates nothing and leaves the game as it
// found it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_choose_zone.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/zone_any.h"
#include "conditions/zone_has_match_pieces.h"
#include "conditions/zone_is_ability_piece_current_zone.h"
#include "conditions/zone_is_adjacent_to_target.h"
#include "conditions/zone_is_backward.h"
#include "conditions/zone_is_clockwise.h"
#include "conditions/zone_is_closer.h"
#include "conditions/zone_is_closer_to_match_cell.h"
#include "conditions/zone_is_closer_to_match_piece.h"
#include "conditions/zone_is_closer_to_specific_cell.h"
#include "conditions/zone_is_controllers_reserves.h"
#include "conditions/zone_is_counter_clockwise.h"
#include "conditions/zone_is_current_combat_cell.h"
#include "conditions/zone_is_forward.h"
#include "conditions/zone_is_further_away.h"
#include "conditions/zone_is_in_oskelscape.h"
#include "conditions/zone_is_in_same_column_as_reference.h"
#include "conditions/zone_is_in_spawn_row_of_ability_owners_controller.h"
#include "conditions/zone_is_local_or_adjacent_to_reference.h"
#include "conditions/zone_is_local_to_reference.h"
#include "conditions/zone_is_non_portal.h"
#include "conditions/zone_is_not_ability_piece_current_zone.h"
#include "conditions/zone_is_not_occupied_by.h"
#include "conditions/zone_is_not_scoring_cell.h"
#include "conditions/zone_is_occupied_by.h"
#include "conditions/zone_is_other_end_of_row.h"
#include "conditions/zone_is_scoring_cell.h"
#include "conditions/zone_is_targets_graveyard.h"
#include "conditions/zone_is_targets_graveyard_or_reserves.h"
#include "conditions/zone_is_targets_oop.h"
#include "conditions/zone_is_targets_reserves.h"
#include "conditions/zone_is_to_left.h"
#include "conditions/zone_is_where_ability_activated.h"
#include "conditions/zone_is_x_cells_away.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/alpha_beta_search.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"
#include "support/scoring_cells.h"
#include "support/state_dump.h"
#include "support/zeroed_eval_tables.h"

namespace {

// "Move twice": each of two steps offers the cells that pass any one of its
// zone filters (each filter all-of), seen from its piece for the piece's
// controller, and moves the piece to the chosen one. The first step records
// where the piece started as the activation zone.
class zone_move_ability : public activated_ability {
public:
    // Type id passed to the activated_ability base; it identifies this test ability.
    static constexpr int test_type_id = 19101;
    // State runs 1 (first step), 2 (second step), then done. If a step finds no passing cell, it
    // jumps straight to done.
    static const int done = 3;

    // Each inner list must pass as a whole, through zone_conditions_met. A cell needs only one
    // passing list.
    std::vector<condition_list> filters;
    // Counts completed zone choices across every search. It is never reset, so the test compares
    // it before and after a search.
    int moves;

    // Starts at state 1, so the first resolve is the first step and records the start zone.
    explicit zone_move_ability(piece* owner_)
        : activated_ability(test_type_id, owner_, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0), moves(0) {
        desc = "Move";
        state = 1;
    }

    // Offers one action_choose_zone per cell that passes a filter, then advances the state.
    // Returns true only when something was offered. For example, at state 1 with three passing
    // cells, three choices are offered, state becomes 2 and true is returned. At state 1 with
    // none, state becomes done and false is returned.
    bool resolve(game_state* game) override {
        if (state >= done) return false;
        // Recorded before any move, so zone_is_where_ability_activated on the second step sees the
        // starting cell.
        if (state == 1) set_activation_zone(game, owner->zone);
        for (zone* cell : game->cells) {
            for (const condition_list& filter : filters) {
                // The owner serves as both reference and subject, and its controller is the
                // player. The condition is asked about each cell in turn.
                if (!zone_conditions_met(filter, game, this, owner, owner, owner->controller, cell)) continue;
                // Taken from the game's pool rather than made with new. One allocation per offer
                // would break the zero-allocation check on a warm search.
                action_choose_zone* choice = game->take_pooled<action_choose_zone>();
                choice->init(player, cell, desc);
                offer_alternative(game, choice);
                // Stops at the first passing filter, so a cell several filters accept is offered
                // once.
                break;
            }
        }
        // Written through the game's journal, so the search can roll it back with the rest of the
        // game state. The before/after dump comparison depends on that.
        game->journal_set_int(&state, pending_actions.empty() ? done : state + 1);
        return !pending_actions.empty();
    }

    // Only zone choices move the piece; any other finished child is ignored.
    void on_sub_action_done(game_state* game, action* child, bool) override {
        if (child->type_id != action_choose_zone::class_type_id) return;
        ++moves;
        game->move_piece(owner, owner->zone, static_cast<action_choose_zone*>(child)->zone, false, nullptr);
    }
};

// E5 is made a scoring cell for player 0 (Silver), so zone_is_scoring_cell and the
// closer-to-scoring-cell filter have a cell to match.
TEST(ZoneConditionsInSearch, AWarmSearchThroughZoneFilteredMovesAllocatesNothing) {
    zeroed_eval_tables scores;
    condition_board b;
    b.t.start_action_phase(8);
    set_rules_scoring_cell(b.game, b.at("E5"), 0);
    b.silver.is_searching = true;

    piece_is_enemy enemy;
    piece_is_ally ally;
    const condition_list enemies{&enemy};
    const condition_list allies{&ally};
    // Owns every condition built with new. keep hands back the raw pointer for the filters and
    // frees them all at the end of the test.
    std::vector<std::unique_ptr<condition>> made;
    auto keep = [&made](condition* c) {
        made.emplace_back(c);
        return c;
    };
    // Kept in its own variable because it is used twice: in a filter and nested inside
    // zone_is_closer_to_match_cell.
    condition* scoring = keep(new zone_is_scoring_cell(-1));
    zone_move_ability mover(b.seer);
    mover.player = &b.silver;
    // Every zone condition class, in filters that pass a few cells each.
    mover.filters = {
        {keep(new zone_is_in_oskelscape()), keep(new zone_is_non_portal()), keep(new zone_is_adjacent_to_target()),
         keep(new zone_is_not_occupied_by(enemies))},
        {keep(new zone_is_forward())},
        {keep(new zone_is_backward()), keep(new zone_is_not_scoring_cell())},
        {keep(new zone_is_to_left()), keep(new zone_has_match_pieces(0, true, enemies))},
        {keep(new zone_is_clockwise())},
        {keep(new zone_is_counter_clockwise()), scoring},
        {keep(new zone_is_other_end_of_row())},
        {keep(new zone_is_further_away()), keep(new zone_is_in_same_column_as_reference())},
        {keep(new zone_is_closer())},
        {keep(new zone_is_closer_to_specific_cell(ZONE_E5)), keep(new zone_is_x_cells_away(1))},
        {keep(new zone_is_closer_to_match_piece(enemies)), keep(new zone_is_local_or_adjacent_to_reference())},
        {keep(new zone_is_closer_to_match_cell(condition_list{scoring}, false)), keep(new zone_is_occupied_by(allies))},
        {keep(new zone_is_where_ability_activated())},
        {keep(new zone_is_local_to_reference())},
        {keep(new zone_is_ability_piece_current_zone())},
        {keep(new zone_is_not_ability_piece_current_zone()),
         keep(new zone_is_in_spawn_row_of_ability_owners_controller())},
        {keep(new zone_is_controllers_reserves())},
        {keep(new zone_is_targets_reserves())},
        {keep(new zone_is_targets_graveyard())},
        {keep(new zone_is_targets_oop())},
        {keep(new zone_is_targets_graveyard_or_reserves())},
        {keep(new zone_is_current_combat_cell())},
        {keep(new zone_any()), keep(new zone_is_occupied_by(enemies))},
    };
    // The mover is the only offered action, so the search's best action must be it.
    b.t.phase_object.offered = {&mover};

    // Snapshot of the game before any search, compared after each search to show the game was
    // restored.
    const std::string before = dump_state(b.game);
    auto search = [&]() {
        int value = 0;
        action* best = search_root(b.game, b.silver, b.t.phase_object.offered, nullptr, search_window_low,
                                   search_window_high, 8, 6, value);
        EXPECT_EQ(&mover, best);
    };
    // The first, cold search may allocate; it only checks the result and the restored state.
    search();
    EXPECT_EQ(before, dump_state(b.game));
    // The seer must be back on C3, where the board placed it, even though explored lines moved it.
    EXPECT_EQ(b.at("C3"), b.seer->zone);
    // More than 20 completed choices shows the search walked many filtered cells, not just a few.
    EXPECT_GT(mover.moves, 20);

    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Three more rounds warm any pools before counting starts.
    for (int round = 0; round < 3; ++round) search();
    const int moves_before = mover.moves;
    start_counting_allocations();
    search();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(b.game));
    // The counted search must still make moves, so zero allocations is not due to an early return.
    EXPECT_GT(mover.moves, moves_before);
}

}  // namespace
