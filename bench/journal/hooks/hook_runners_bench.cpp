// Speed of the rule hook runners the search asks most, with a hook in every
// layer they visit, and proof that a warm call allocates nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/warm_allocations.h"

namespace {

// Two players with a creature each in C3, and a hook in every layer of the
// lists asked.
struct runner_bench_game {
    game_state game{true};
    player silver{"Silver"};
    player gold{"Gold"};
    piece raider{"Raider"};
    piece warden{"Warden"};
    // Leaves the value as it is and answers true only when it is negative; the other three hooks
    // below also leave their outputs untouched and answer false.
    int_piece_hook int_hook = [](int* v, game_state*, piece*) { return *v < 0; };
    bool_player_piece_hook bool_hook = [](bool*, game_state*, player*, piece*) { return false; };
    can_enter_zone_hook enter_hook = [](bool*, game_state*, zone*, piece*, player*, bool, bool) { return false; };
    zone_list_player_piece_hook cells_hook = [](zone_list&, game_state*, player*, piece*) { return false; };

    // The layer lists hold pointers to this object's own hooks, so a copy or move of it would
    // leave its game pointing at the original's members.
    runner_bench_game() {
        silver.is_silver = true;
        silver.opponent = &gold;
        gold.opponent = &silver;
        silver.portal = game.get_zone_by_name("ZONE_A5");
        gold.portal = game.get_zone_by_name("ZONE_E1");
        game.silver_player = &silver;
        game.gold_player = &gold;
        zone* c3 = game.get_zone_by_name("ZONE_C3");
        // Both pieces share C3, so its piece list holds the raider and then the warden.
        for (piece* p : {&raider, &warden}) {
            p->zone = c3;
            c3->pieces.push_back(p);
        }
        raider.owner = raider.controller = &silver;
        warden.owner = warden.controller = &gold;
        // Layers 0 to 3: the same hook sits once in each layer of all four lists, so a runner that
        // walks every layer calls it four times.
        for (int layer = 0; layer < 4; ++layer) {
            game.power_modifiers.layers[layer].push_back(&int_hook);
            game.can_shift_checks.layers[layer].push_back(&bool_hook);
            game.can_enter_zone_checks.layers[layer].push_back(&enter_hook);
            game.disrupt_cells_modifiers.layers[layer].push_back(&cells_hook);
        }
    }
};

void BM_PermissionAndValueRunners(benchmark::State& state) {
    runner_bench_game b;
    zone* c4 = b.game.get_zone_by_name("ZONE_C4");
    // Summing the three answers gives DoNotOptimize one value that depends on every runner call.
    auto ask = [&]() {
        int sum = run_power_modifiers(b.game.power_modifiers, &b.game, &b.raider);
        sum += run_can_shift_checks(b.game.can_shift_checks, &b.game, &b.silver, &b.raider);
        sum += run_can_enter_zone_checks(b.game.can_enter_zone_checks, &b.game, c4, &b.raider, &b.silver, false,
                                         false);
        return sum;
    };
    // An unmeasured first call, so that any allocation made only on first use falls outside the
    // count.
    ask();
    // Any allocation inside the measured loop marks the run as failed.
    if (allocations_in_loop(state, [&] { benchmark::DoNotOptimize(ask()); }) != 0)
        state.SkipWithError("a warm runner call allocated memory");
}
BENCHMARK(BM_PermissionAndValueRunners);

void BM_DisruptionCells(benchmark::State& state) {
    runner_bench_game b;
    // Declared outside the loop and filled once before it, so the measured calls reuse storage
    // that has already grown; any further growth counts as an allocation.
    zone_list cells;
    run_disrupt_cells_modifiers(b.game.disrupt_cells_modifiers, &b.game, &b.silver, &b.warden, cells);
    const long allocated = allocations_in_loop(state, [&] {
        run_disrupt_cells_modifiers(b.game.disrupt_cells_modifiers, &b.game, &b.silver, &b.warden, cells);
        // Keeps the list's contents observed so the call is not optimized away.
        benchmark::DoNotOptimize(cells.data());
    });
    if (allocated != 0) state.SkipWithError("a warm disruption-cell call allocated memory");
}
BENCHMARK(BM_DisruptionCells);

}  // namespace
