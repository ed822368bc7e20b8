// A search step's worth of the situation conditions and of the turn-state
// piece conditions allocates nothing once warm, with aspects and lineages
// granted through the rule hooks and pieces that form a pair.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "conditions/ability_owning_piece_current_zone_matches.h"
#include "conditions/combined_victory_ge_than.h"
#include "conditions/control_fewer_match_pieces.h"
#include "conditions/control_match_pieces.h"
#include "conditions/control_more_match_pieces.h"
#include "conditions/controls_match_piece_in_each_scoring_cell.h"
#include "conditions/destroyed_more_match_pieces_this_turn.h"
#include "conditions/has_pair.h"
#include "conditions/has_triple.h"
#include "conditions/in_a_shift_phase.h"
#include "conditions/in_a_spawn_phase.h"
#include "conditions/in_combat.h"
#include "conditions/in_conquest_phase.h"
#include "conditions/in_graveyard.h"
#include "conditions/in_reserves.h"
#include "conditions/in_scoring_cell.h"
#include "conditions/is_ability_owning_piece_a_creature.h"
#include "conditions/local_ally_aspect.h"
#include "conditions/local_ally_lineage.h"
#include "conditions/local_enemy_aspect.h"
#include "conditions/local_enemy_lineage.h"
#include "conditions/match_piece_in_play.h"
#include "conditions/match_pieces.h"
#include "conditions/opponent_victory_ge_than.h"
#include "conditions/owning_piece_in_play.h"
#include "conditions/piece_check_controller_action_phase.h"
#include "conditions/piece_check_controller_spawn_phase.h"
#include "conditions/piece_controller_does_not_have_initiative.h"
#include "conditions/piece_controller_has_initiative.h"
#include "conditions/piece_controller_has_lower_initiative_value.h"
#include "conditions/piece_controller_is_active_player.h"
#include "conditions/piece_controller_is_not_active_player.h"
#include "conditions/piece_in_play.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"

namespace {

TEST(SituationConditionsInSearch, AWarmSearchStepThroughTheseTestsAllocatesNothing) {
    // Allocation counting works only in the sanitizer build, so other builds skip the test.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    condition_board b;
    // Both player orders are set, so conditions that ask who is first or who acts have players to
    // resolve.
    b.game.first_player = b.game.action_first_player = &b.silver;
    b.game.second_player = b.game.action_second_player = &b.gold;
    b.t.set_phase(PHASE_ID_INITIATIVE);
    // Unequal rolls, 2 against 5, give the initiative conditions a lower and a higher value to
    // compare.
    b.game.initiative_rolls[0] = 2;
    b.game.initiative_rolls[1] = 5;
    // Ghoul counts as destroyed this turn for the first slot, so
    // destroyed_more_match_pieces_this_turn has a count above zero.
    b.game.destroyed_this_turn[0] = {b.ghoul};
    b.move(b.brute, "C3");
    // Squire takes Seer's name, so two pieces share one name for the pair and triple conditions.
    b.squire->name = "Seer";
    b.squire->aspects = {ASPECT_VALOR};
    b.squire->lineages = {LINEAGE_KESSEL};
    b.brute->lineages = {LINEAGE_MURROW};
    // Only for Brute does the hook append ASPECT_FEAR and report a change. The same hook goes into
    // the lineage layer too, so Brute's lineage list also gains that value.
    int_list_piece_hook grant = [&b](std::vector<int>& values, game_state*, piece* p) {
        if (p != b.brute) return false;
        values.push_back(ASPECT_FEAR);
        return true;
    };
    // The layers keep the hook's address, so grant must stay alive while they hold it. The clears
    // at the end drop the pointers before grant goes out of scope.
    b.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&grant);
    b.game.lineage_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&grant);

    // The match conditions below keep on_board, which points to this stack object, so in_play must
    // outlive them.
    piece_in_play in_play;
    condition_list on_board{&in_play};
    // made owns the conditions, and situation only borrows raw pointers to them.
    std::vector<std::unique_ptr<condition>> made;
    made.emplace_back(new in_a_shift_phase());
    made.emplace_back(new in_a_spawn_phase(true));
    made.emplace_back(new in_conquest_phase());
    made.emplace_back(new in_combat());
    made.emplace_back(new opponent_victory_ge_than(0));
    made.emplace_back(new combined_victory_ge_than(0));
    made.emplace_back(new in_scoring_cell());
    made.emplace_back(new in_reserves());
    made.emplace_back(new in_graveyard());
    made.emplace_back(new owning_piece_in_play());
    made.emplace_back(new ability_owning_piece_current_zone_matches(condition_list()));
    made.emplace_back(new is_ability_owning_piece_a_creature());
    made.emplace_back(new has_pair());
    made.emplace_back(new has_triple());
    // Every aspect value is asked of both allies and enemies, including the one that only the hook
    // grants.
    for (int value : {ASPECT_NONE, ASPECT_VALOR, ASPECT_FEAR}) {
        made.emplace_back(new local_ally_aspect(value));
        made.emplace_back(new local_enemy_aspect(value));
    }
    for (int value : {LINEAGE_NONE, LINEAGE_KESSEL, LINEAGE_MURROW}) {
        made.emplace_back(new local_ally_lineage(value));
        made.emplace_back(new local_enemy_lineage(value));
    }
    made.emplace_back(new match_pieces(3, false, on_board));
    made.emplace_back(new control_fewer_match_pieces(on_board));
    made.emplace_back(new control_more_match_pieces(on_board));
    made.emplace_back(new control_match_pieces(1, false, on_board));
    made.emplace_back(new controls_match_piece_in_each_scoring_cell(on_board));
    made.emplace_back(new destroyed_more_match_pieces_this_turn(on_board));
    made.emplace_back(new match_piece_in_play(on_board));
    condition_list situation;
    for (auto& c : made) situation.push_back(c.get());

    std::vector<std::unique_ptr<condition>> piece_tests;
    piece_tests.emplace_back(new piece_check_controller_spawn_phase());
    piece_tests.emplace_back(new piece_check_controller_action_phase());
    piece_tests.emplace_back(new piece_controller_is_active_player());
    piece_tests.emplace_back(new piece_controller_is_not_active_player());
    piece_tests.emplace_back(new piece_controller_has_initiative());
    piece_tests.emplace_back(new piece_controller_does_not_have_initiative());
    piece_tests.emplace_back(new piece_controller_has_lower_initiative_value());

    // For each of four phases, the step asks every situation condition alone and then the whole
    // list at once, and asks every piece test of every piece. It counts the true answers.
    auto step = [&]() {
        int held = 0;
        for (int phase : {PHASE_ID_INITIATIVE, PHASE_ID_SPAWN_P1, PHASE_ID_ACTION1_P2, PHASE_ID_CONQUEST}) {
            b.t.set_phase(phase);
            for (condition* c : situation) held += c->test_situation(&b.game, &b.seer_ability);
            held += situation_conditions_met(situation, &b.game, &b.seer_ability);
            for (piece* p : b.game.all_pieces) {
                for (auto& c : piece_tests) held += c->test_piece(&b.game, &b.seer_ability, p);
            }
        }
        return held;
    };
    // The first run warms anything the conditions grow on first use, and only the second run is
    // counted.
    const int warm = step();

    start_counting_allocations();
    const int again = step();
    const long allocations = stop_counting_allocations();
    EXPECT_EQ(0, allocations);
    // Both runs must give the same count, and a nonzero count shows some tests actually passed.
    EXPECT_EQ(warm, again);
    EXPECT_GT(warm, 0);
    b.game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    b.game.lineage_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

}  // namespace
