// The piece conditions on the road of every game: the default activation
// condition of activated abilities in a whole seeded game, and a search
// step's worth of piece filtering, which allocates nothing once warm.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/framework/activated_combined_ability.h"
#include "actions/action_activate_ability.h"
#include "conditions/piece_ability_context_zone_is_piece_opponent_portal.h"
#include "conditions/piece_at_end_of_row.h"
#include "conditions/piece_can_be_target.h"
#include "conditions/piece_controller_is_ability_piece_controller.h"
#include "conditions/piece_controller_is_ability_piece_opponent.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_in_ability_context_zone.h"
#include "conditions/piece_in_graveyard.h"
#include "conditions/piece_in_opponents_portal.h"
#include "conditions/piece_in_parent_ability_context_zone.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_in_play_or_graveyard.h"
#include "conditions/piece_in_reserves.h"
#include "conditions/piece_in_same_column.h"
#include "conditions/piece_in_same_row.h"
#include "conditions/piece_is_ability_context_piece.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_is_adjacent.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_engaged.h"
#include "conditions/piece_is_local.h"
#include "conditions/piece_is_local_or_adjacent.h"
#include "conditions/piece_is_non_local.h"
#include "conditions/piece_is_not_ability_context_piece.h"
#include "conditions/piece_is_not_ability_owner.h"
#include "conditions/piece_is_previous_ability_in_combined_context_piece.h"
#include "conditions/piece_is_unengaged.h"
#include "conditions/piece_is_x_cells_away.h"
#include "conditions/piece_owner_is_ability_controller.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"
#include "support/game_with_copies.h"
#include "support/random_chooser.h"
#include "support/test_abilities.h"

namespace {

// Watches every decision of a random game for the activations of one
// ability, then lets the random chooser pick.
struct activation_watch {
    // The chooser that actually makes the pick. The watch only counts before delegating, so the
    // counting never changes which action is taken.
    random_chooser* picker;
    // Compared by pointer with the ability of each offered activate-ability action.
    activated_ability* watched;
    // Counts offers made while the owner's zone id is above ZONE_GOLD_GRAVEYARD, which this test
    // treats as standing in a cell.
    int offered_in_a_cell = 0;
    // Counts offers made while the owner was not in a cell; the test requires this to stay zero.
    int offered_elsewhere = 0;
    // Counts decisions, not offers, made while the owner was off the board. A positive value shows
    // the Grub spent decision points outside a cell, so a zero offered_elsewhere is not vacuous.
    int decisions_off_the_board = 0;

    // Has the chooser callback shape and recovers its watch from the untyped context pointer. It
    // scans the offered list, then hands the unchanged list to random_chooser::choose with the
    // picker as context.
    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        activation_watch* self = static_cast<activation_watch*>(context);
        // Checked once per decision, before the scan, because every offer in one decision sees the
        // same board.
        const bool in_cell = self->watched->owner->zone->id > ZONE_GOLD_GRAVEYARD;
        if (!in_cell) ++self->decisions_off_the_board;
        for (action* a : actions) {
            // Null entries and other action classes are skipped. The type id check comes before
            // the static_cast, so only genuine activate-ability actions are downcast.
            if (a == nullptr || a->type_id != action_activate_ability::class_type_id) continue;
            if (static_cast<action_activate_ability*>(a)->ability != self->watched) continue;
            ++(in_cell ? self->offered_in_a_cell : self->offered_elsewhere);
        }
        return random_chooser::choose(game, actions, counterparts, self->picker);
    }
};

// A free spawn ability on Silver's Plain Grub that starts in reserves: the
// default activation condition offers it only while the Grub stands in a
// cell.
TEST(PieceConditionsInPlay, AnActivatedAbilityIsOfferedOnlyWhileItsPieceStandsInACell) {
    // Declared before the game so that it is destroyed after it. The Grub's ability list holds a
    // raw pointer to this ability until the pop_back at the end.
    std::unique_ptr<test_activated_ability> spawn_ability;
    // Seed 23 and the setup arguments fix the game. game_with_copies calls this lambda to run
    // setup_game, passing in the thread count and an out message.
    game_with_copies played(23, 0, [](game_state& game, int threads, std::string& message) {
        return game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message);
    });
    game_state* game = played.game.get();
    // The asserts stop the test early if this seed and setup put something other than a Plain Grub
    // in reserves at index 1 of Silver's warband.
    piece* grub = game->silver_warband[1];
    ASSERT_EQ("Plain Grub", grub->name);
    ASSERT_EQ(game->silver_reserves, grub->zone);
    // A free ability of spawn activation type owned by the Grub; the watch reads the Grub's zone
    // when classifying each offer.
    spawn_ability.reset(new test_activated_ability(grub, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0));
    spawn_ability->player = game->silver_player;
    grub->activated_abilities.push_back(spawn_ability.get());

    random_chooser silver_picker(24), gold_picker(25);
    activation_watch silver_watch{&silver_picker, spawn_ability.get()};
    activation_watch gold_watch{&gold_picker, spawn_ability.get()};
    // Both players route their decisions through the same static choose. Each player has its own
    // watch and picker, so the two sides' counts stay apart.
    game->choosers.callbacks[0] = game->choosers.callbacks[1] = &activation_watch::choose;
    game->choosers.contexts[0] = &silver_watch;
    game->choosers.contexts[1] = &gold_watch;

    game->run_game();

    EXPECT_TRUE(game->is_game_over());
    // Summed over both watchers: neither side was ever offered the ability while the Grub was
    // outside a cell.
    EXPECT_EQ(0, silver_watch.offered_elsewhere + gold_watch.offered_elsewhere);
    // These two guard against a vacuous pass. The ability must have been offered in a cell at
    // least once, and Silver must have decided at least once while the Grub was off the board.
    EXPECT_GT(silver_watch.offered_in_a_cell, 0);
    EXPECT_GT(silver_watch.decisions_off_the_board, 0);
    // Removes the raw pointer before spawn_ability is destroyed. It relies on this ability still
    // being the last entry in the list.
    grub->activated_abilities.pop_back();
}

// One search step's worth of filtering: every piece condition of this
// family asked of every piece, and the default activation test, allocate
// nothing once warm.
TEST(PieceConditionsInPlay, AWarmSearchStepThroughTheseTestsAllocatesNothing) {
    // The allocation counter only works in the sanitizer build, so elsewhere the test is skipped
    // rather than failed.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    condition_board b;
    // Builds a combined ability from a mark part and a plain part of Seer's, each with its own
    // context piece or zone. This way the conditions that read ability, parent or combined context
    // have values set when the plain part asks.
    test_mark_piece_ability mark(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    test_activated_ability* plain = b.ability_of(b.seer);
    activated_combined_ability combined(b.seer, {&mark, plain}, false, "Both", "",
                                        ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    combined.context_zone = b.at("C5");
    mark.context_piece = b.brute;
    plain->context_piece = b.sentry;
    plain->context_zone = b.at("C1");
    // The unique_ptrs own the conditions; filter below holds non-owning pointers to them in the
    // same order.
    std::vector<std::unique_ptr<condition>> made;
    made.emplace_back(new piece_in_play());
    made.emplace_back(new piece_in_graveyard());
    made.emplace_back(new piece_in_reserves());
    made.emplace_back(new piece_in_play_or_graveyard());
    made.emplace_back(new piece_is_engaged());
    made.emplace_back(new piece_is_unengaged());
    made.emplace_back(new piece_in_opponents_portal());
    made.emplace_back(new piece_current_zone_match_conds(condition_list()));
    made.emplace_back(new piece_controller_is_ability_piece_controller());
    made.emplace_back(new piece_controller_is_ability_piece_opponent());
    made.emplace_back(new piece_is_ability_owner());
    made.emplace_back(new piece_is_not_ability_owner());
    made.emplace_back(new piece_is_ally());
    made.emplace_back(new piece_is_enemy());
    made.emplace_back(new piece_owner_is_ability_controller());
    made.emplace_back(new piece_is_ability_context_piece());
    made.emplace_back(new piece_is_not_ability_context_piece());
    made.emplace_back(new piece_in_ability_context_zone());
    made.emplace_back(new piece_in_parent_ability_context_zone());
    made.emplace_back(new piece_is_previous_ability_in_combined_context_piece());
    made.emplace_back(new piece_ability_context_zone_is_piece_opponent_portal());
    made.emplace_back(new piece_can_be_target());
    made.emplace_back(new piece_is_local());
    made.emplace_back(new piece_is_non_local());
    made.emplace_back(new piece_is_adjacent());
    made.emplace_back(new piece_is_local_or_adjacent());
    made.emplace_back(new piece_at_end_of_row());
    made.emplace_back(new piece_in_same_column());
    made.emplace_back(new piece_in_same_row());
    // A distance of 2 here, so the distance test is asked about a nonzero count.
    made.emplace_back(new piece_is_x_cells_away(2));
    condition_list filter;
    for (auto& c : made) filter.push_back(c.get());

    // Runs every condition on every piece one by one, then piece_conditions_met over the whole
    // list, then Seer's default can_use. Each bool result is added to the sum, so the warm and
    // measured runs can be compared.
    auto step = [&]() {
        int accepted = 0;
        for (piece* p : b.game.all_pieces) {
            for (condition* c : filter) accepted += c->test_piece(&b.game, plain, p);
            accepted += piece_conditions_met(filter, &b.game, plain, p);
        }
        accepted += b.seer_ability.can_use(&b.game);
        return accepted;
    };
    // This first run is the warm-up; any allocation made on first use falls outside the counted
    // window.
    const int warm = step();

    start_counting_allocations();
    const int again = step();
    // Counts only the allocations made between start and stop, that is, during the second step.
    const long allocations = stop_counting_allocations();
    EXPECT_EQ(0, allocations);
    // Equal sums show the measured run followed the same path as the warm one. A positive sum
    // shows at least one test accepted something, so the step did real work.
    EXPECT_EQ(warm, again);
    EXPECT_GT(warm, 0);
}

}  // namespace
