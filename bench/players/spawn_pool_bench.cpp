// Speed of the spawn pool's questions and payments as a search asks them,
// and proof that a warm ask-pay-undo cycle allocates nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "conditions/spawn_point_condition.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/ai_player.h"
#include "players/human_player.h"
#include "players/spawn_pool.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"

namespace {

// Accepts every piece and ability, so points encumbered with it can pay for anything.
class accept_all : public spawn_point_condition {
public:
    bool test_spawn_piece(game_state*, piece*) override { return true; }
    bool test_spawn_ability(game_state*, ability*) override { return true; }
};

class bench_ai_player : public ai_player {
public:
    bench_ai_player() : ai_player("Silver", 4) {}
    action_chooser chooser(game_state*) override { return nullptr; }
};

void BM_SearchAsksPaysAndUndoesSpawnCosts(benchmark::State& state) {
    game_state game(true);
    bench_ai_player silver;
    human_player gold("Gold");
    seat_players(game, silver, gold);
    // Pool 0 goes to Silver and pool 1 to Gold.
    silver.spawn_pool = game.spawn_pools[0];
    gold.spawn_pool = game.spawn_pools[1];

    // Twelve pieces, half of them showing aspects on the board or in the
    // graveyard, as a warband in mid-game.
    std::vector<std::unique_ptr<piece>> pieces;
    const char* zones[] = {"ZONE_A1", "ZONE_B2", "ZONE_SILVER_GRAVEYARD", "ZONE_C3", "ZONE_D4", "ZONE_E5"};
    for (int i = 0; i < 12; ++i) {
        pieces.emplace_back(new piece("piece"));
        piece* p = pieces.back().get();
        p->owner = p->controller = &silver;
        // The first six pieces go to the listed zones and the other six to the reserves; no zone's
        // piece list is filled.
        p->zone = game.get_zone_by_name(i < 6 ? zones[i] : "ZONE_SILVER_RESERVES");
        p->aspects = {ASPECT_VALOR, ASPECT_FEAR};
        silver.pieces.push_back(p);
    }
    // The last piece, in the reserves, is the one spawned: a spawn cost of 4 with aspect costs of
    // 3 valor and 1 madness.
    piece* spawned = pieces.back().get();
    spawned->spawn_cost = 4;
    spawned->aspect_cost_valor = 3;
    spawned->aspect_cost_madness = 1;
    zone* cell = game.get_zone_by_name("ZONE_C3");
    accept_all accept;
    spawn_pool* pool = game.spawn_pools[0];
    // Seven points in all: 4 plain, then 1 and 2 encumbered with the accepting condition.
    pool->add_points(&game, 4, false);
    pool->add_encumbered_points(&game, 1, {&accept}, false, false);
    pool->add_encumbered_points(&game, 2, {&accept}, true, false);
    game.commit_frame(nullptr);

    silver.is_searching = true;
    auto cycle = [&]() {
        // The payment runs whatever the check answered.
        benchmark::DoNotOptimize(game.can_pay_spawn_cost(spawned, cell, &silver));
        game.pay_spawn_cost(spawned, cell, &silver);
        benchmark::DoNotOptimize(game.roll_attack_dice(&gold, nullptr, 3));
        // Emptying the pool is journaled too: the undo brings back the 4, 1 and 2 points, so every
        // cycle pays from the same pool.
        pool->clear(&game);
        game.undo_to_frame(game.commit_frame(nullptr));
    };
    measure_warm_steps(state, 4, cycle, "allocations_per_cycle", "a warm spawn-cost cycle allocated memory");
}
BENCHMARK(BM_SearchAsksPaysAndUndoesSpawnCosts);

}  // namespace
