// Speed of the warm search steps that the action and spawn phases cause,
// and proof that they allocate nothing: a computer's striking phase builds
// its strikes, one strike declares its attackers and hands over to its
// regular attack; a spawn phase builds its spawns (a location's among them)
// and one spawn is made.
// Every step is undone and its temporaries released, as a search does.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase_action.h"
#include "turns/phase_sequence.h"
#include "turns/phase_spawn.h"

namespace {

struct moves_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    phase_action acting;
    phase_spawn spawning;
    std::vector<piece*> pieces;

    moves_bench_game() : game(true) {
        seat_players(game, silver, gold);
        silver.reserves = game.silver_reserves;
        silver.portal = game.get_zone_by_name("ZONE_A5");
        gold.reserves = game.gold_reserves;
        gold.portal = game.get_zone_by_name("ZONE_E1");
        silver.spawn_pool = game.spawn_pools[0];
        gold.spawn_pool = game.spawn_pools[1];
        game.first_player = &silver;
        game.second_player = &gold;
        game.phases = make_turn_phases(&acting, &spawning);
        spawning.init(&game);
        game.spawn_phase = &spawning;
        game.start_game_done = true;

        for (const char* cell : {"ZONE_B2", "ZONE_C3", "ZONE_D4"}) {
            add(&silver, "Ash", cell, 2);
            add(&silver, "Bone", cell, 1);
            add(&gold, "Dusk", cell, 1);
        }
        add(&silver, "Grub", "ZONE_SILVER_RESERVES", 1);
        add(&silver, "Grub", "ZONE_SILVER_RESERVES", 1);
        add(&silver, "Moth", "ZONE_SILVER_RESERVES", 1);
        // A location goes into a cell that holds one of its side's creatures.
        add(&silver, "Keep", "ZONE_SILVER_RESERVES", 0);
        pieces.back()->is_creature = false;
        pieces.back()->is_location = true;
        game.spawn_pools[0]->add_points(&game, 20, false);
        game.commit_frame(nullptr);

        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    ~moves_bench_game() {
        delete game.phases;
        for (piece* p : pieces) delete p;
    }

    void add(player* owner, const char* name, const char* zone_name, int power) {
        piece* p = new piece(name);
        p->set_name(std::string(name) + " (" + static_cast<char>('A' + pieces.size()) + ")");
        p->index = static_cast<int>(pieces.size());
        p->owner = p->controller = owner;
        p->power = power;
        p->zone = game.get_zone_by_name(zone_name);
        p->zone->pieces.push_back(p);
        owner->pieces.push_back(p);
        game.all_pieces.push_back(p);
        pieces.push_back(p);
    }

    // Builds the phase's actions and executes the one at the position.
    int build_and_execute(std::size_t position) {
        game.build_legal_actions();
        return game.execute_action(game.legal_actions[position]);
    }

    void strike_step() {
        ++game.search_depth;
        game.phases->current = game.phases->index_of_phase_id(PHASE_ID_ACTION1_P1);
        game.action_phase_modes[0] = 2;
        // The strike in C3, its declaration, the handover to the attack.
        const int first = build_and_execute(1);
        build_and_execute(0);
        build_and_execute(0);
        build_and_execute(0);
        game.undo_to_frame(first);
        game.action_phase_modes[0] = 0;
        game.release_temporaries();
        --game.search_depth;
    }

    void spawn_step() {
        ++game.search_depth;
        game.phases->current = game.phases->index_of_phase_id(PHASE_ID_SPAWN_P1);
        game.undo_to_frame(build_and_execute(0));
        game.release_temporaries();
        --game.search_depth;
    }
};

template <void (moves_bench_game::*Step)()>
void run_warm_steps(benchmark::State& state) {
    moves_bench_game b;
    measure_warm_steps(state, 4, [&] { (b.*Step)(); }, "allocs", "a warm search step allocated memory");
}

void BM_StrikeStep(benchmark::State& state) { run_warm_steps<&moves_bench_game::strike_step>(state); }
BENCHMARK(BM_StrikeStep);

void BM_SpawnStep(benchmark::State& state) { run_warm_steps<&moves_bench_game::spawn_step>(state); }
BENCHMARK(BM_SpawnStep);

}  // namespace
