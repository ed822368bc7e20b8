// Speed of one warm search step through a whole move, and proof that it
// allocates nothing: the activation, the single move's offer of every
// allowed pairing of piece and destination and the chosen move, or the
// multiple move's choices of pieces, its moves one at a time and its post
// action; then the undo of it all and the release of the step's
// temporaries.

#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/moves/move_multiple_activated.h"
#include "abilities/library/moves/move_single_activated.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/zone_is_adjacent_to_target.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"

namespace {

struct move_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    piece warden{"Ashwarden"};
    piece hound{"Briarhound"};
    piece jack{"Cinderjack"};
    piece_is_enemy enemy;
    piece_in_play in_play;
    zone_is_adjacent_to_target beside;
    discrete_value two{2};
    // Moves an enemy to a neighbouring cell, or passes.
    move_single_activated leap{&warden, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, {&enemy}, {&beside}, 11113,
                               true, false, false, "Leap", ""};
    // Two enemies two steps each, then a banishment.
    move_multiple_activated march{&warden, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, &two, 2, {&enemy, &in_play},
                                  {&beside}, ACTION_BANISH, {&enemy, &in_play}, 11113, true, false, "March", ""};
    unpaid_activation activate;

    move_bench_game() : game(true) {
        seat_players(game, silver, gold);
        give_side_zones(game, silver, gold);
        game.start_game_done = true;
        place(&warden, &silver, "ZONE_C3");
        place(&hound, &gold, "ZONE_C4");
        place(&jack, &gold, "ZONE_B2");
        warden.activated_abilities.push_back(&leap);
        warden.activated_abilities.push_back(&march);
        leap.player = march.player = &silver;
        activate.player = &silver;
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    void place(piece* p, player* side, const char* zone_name) { place_piece(game, p, side, zone_name); }

    // One use, the first alternative taken at every choice, then undone.
    void step(activated_ability* used) {
        ++game.search_depth;
        activate.target = used;
        const int first = game.execute_action(&activate);
        play_on(game, false, 40);
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
};

void BM_SingleMoveStep(benchmark::State& state) {
    move_bench_game b;
    measure_warm_steps(state, 30, [&] { b.step(&b.leap); }, "allocs", "a warm single move allocated memory");
}
BENCHMARK(BM_SingleMoveStep);

void BM_MultipleMoveStep(benchmark::State& state) {
    move_bench_game b;
    measure_warm_steps(state, 30, [&] { b.step(&b.march); }, "allocs", "a warm multiple move allocated memory");
}
BENCHMARK(BM_MultipleMoveStep);

}  // namespace
