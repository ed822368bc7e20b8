// Speed of one warm search step through the spawn-point and conquest
// abilities, and proof that it allocates nothing: a spawn-point gain, an
// encumbered gain, a name ban chosen from the opponent's reserves, a
// discounted spawn into the beacon's cell and a cell colonized for the
// turn, each activated, resolved with its first alternative and undone, the
// step's temporaries released.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/conquest/colonize.h"
#include "abilities/library/spawn_points/add_spawn_points_activated.h"
#include "abilities/library/spawn_points/beacon.h"
#include "abilities/library/spawn_points/cant_spawn_match_piece_name.h"
#include "abilities/library/spawn_points/conditional_spawn_points_match_piece_activated.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"

namespace spawn_point_bench {

// Holds the whole game and its five abilities as members. Each ability keeps pointers to other
// members such as the keeper and the values, so a copy of this object would still point into the
// original.
struct spawn_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    piece keeper{"Lampkeeper"};
    piece squire{"Thornsquire"};
    piece grub{"Ashgrub"};
    // A second Ashgrub, so that Gold's reserves hold two pieces with the same name.
    piece other_grub{"Ashgrub"};
    discrete_value two{2};
    discrete_value three{3};
    // Shared by the conditional gain and the beacon, both of which match Thornsquire.
    piece_name_equals squires{"Thornsquire"};
    add_spawn_points_activated gain{&keeper, &three, false, "Well", "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                    ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    conditional_spawn_points_match_piece_activated fund{&keeper,
                                                        &three,
                                                        {&squires},
                                                        true,
                                                        true,
                                                        ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                                        ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS,
                                                        "Fund",
                                                        ""};
    cant_spawn_match_piece_name ban{&keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                    ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    beacon light{&keeper, &two, {&squires}, true, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                 ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS, "Beacon", ""};
    colonize settle{&keeper, 3, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                    ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    unpaid_activation activate;

    spawn_bench_game() : game(true) {
        seat_players(game, silver, gold);
        give_side_zones(game, silver, gold);
        // Silver takes pool 0 and Gold pool 1, so the single point set below belongs to Silver.
        silver.spawn_pool = game.spawn_pools[0];
        gold.spawn_pool = game.spawn_pools[1];
        silver.portal = game.get_zone_by_name("ZONE_C1");
        game.start_game_done = true;
        place(&keeper, &silver, "ZONE_C1");
        place(&squire, &silver, "ZONE_SILVER_RESERVES");
        place(&grub, &gold, "ZONE_GOLD_RESERVES");
        place(&other_grub, &gold, "ZONE_GOLD_RESERVES");
        // Squire's cost of 3 against Silver's 1 point gives the beacon's discounted spawn a cost
        // above what Silver could pay unaided.
        squire.spawn_cost = 3;
        game.spawn_pools[0]->points = 1;
        // All five abilities sit on the keeper in C1, belong to Silver, and are bound to this game
        // before the first frame is committed.
        for (activated_ability* a : std::vector<activated_ability*>{&gain, &fund, &ban, &light, &settle}) {
            keeper.activated_abilities.push_back(a);
            a->player = &silver;
            a->bind(&game, game.all_pieces);
        }
        activate.player = &silver;
        // The committed frame is the base that every use's undo returns to. Pools are prepared for
        // two depths; search_depth starts at 1 and each use runs at 2.
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    void place(piece* p, player* side, const char* zone_name) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
    }

    // One use, the first alternative taken at every choice, then undone.
    void use(activated_ability* used) {
        // Raised for the use and lowered at its end, so every use starts from depth 1 and runs at
        // depth 2.
        ++game.search_depth;
        activate.target = used;
        // The returned frame marks the state just before the activation, which is where
        // undo_to_frame brings the game back.
        const int first = game.execute_action(&activate);
        play_on(game, false, 40);
        // The frame is committed first, so that the moves played out are inside what undo_to_frame
        // rolls back.
        game.commit_frame(nullptr);
        game.undo_to_frame(first);
        // Releasing comes after the undo, so that the next use starts from the same position with
        // its temporaries free.
        game.release_temporaries();
        --game.search_depth;
    }
    // The order is fixed, and each use is undone before the next one, so no use sees another's
    // effects.
    void step() {
        use(&gain);
        use(&fund);
        use(&ban);
        use(&light);
        use(&settle);
    }
};

void BM_SpawnPointAbilityStep(benchmark::State& state) {
    // The game is built once, outside the measured steps, and each measured step reuses it.
    spawn_bench_game b;
    measure_warm_steps(state, 30, [&] { b.step(); }, "allocs",
                       "a warm step through the spawn-point abilities allocated memory");
}
BENCHMARK(BM_SpawnPointAbilityStep);

}  // namespace spawn_point_bench
