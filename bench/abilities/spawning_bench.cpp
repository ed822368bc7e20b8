// Speed of one warm search step through the spawning abilities, and proof
// that it allocates nothing. Each use below is played out, once with the
// first alternative at every choice and once with the last, then undone and
// the step's temporaries released:
// - a free spawn of any creature: pieces of both sides in their reserves,
//   graveyards and out of play, and a creature on the board, each offered
//   in every cell it may enter;
// - Spark: encumbered spawn points added to Silver's pool;
// - a turn begins, raising the cost of Silver's Sproutlings until it ends;
//   every cost is asked, then the turn ends;
// - a piece that raises the Sproutlings' cost while in play enters the
//   board; every cost is asked (a cost cut counted over the Sproutlings of
//   the game and a cost cut held from the reserves among them), and the
//   piece leaves for the graveyard.

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/spawning/spark.h"
#include "abilities/library/spawning/spawn_cost_modify.h"
#include "abilities/library/spawning/spawn_cost_modify_triggered.h"
#include "abilities/library/spawning/spawn_no_cost_activated.h"
#include "abilities/library/spawning/synergy_x.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase_sequence.h"

namespace spawning_bench {

struct spawning_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    piece sower{"Wild Sower"};
    piece sprite{"Spark Sprite"};
    piece caller{"Rally Caller"};
    piece keeper{"Toll Keeper"};
    piece breaker{"Toll Breaker"};
    piece queen{"Swarm Queen"};
    piece reserve_sprout{"Sproutling"};
    piece fallen_sprout{"Sproutling"};
    piece gold_sprout{"Sproutling"};
    piece lurker{"Lurker"};
    piece brute{"Brute"};
    discrete_value minus_three{-3};
    discrete_value one{1};
    discrete_value two{2};
    discrete_value three{3};
    piece_is_creature creature;
    piece_name_equals sproutlings{"Sproutling"};
    spawn_no_cost_activated scatter{&sower,     ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                    ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS,
                                    {&creature}, true,
                                    "Scatter",  ""};
    spark kindle{&sprite, 2, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    spawn_cost_modify_triggered rally{&caller, {&sproutlings}, &one, EVENT_ID_NEW_TURN, {}, "Rally", ""};
    spawn_cost_modify toll{&keeper, {&sproutlings}, &two, true, false, "Toll", ""};
    spawn_cost_modify toll_break{&breaker, {&sproutlings}, &one, false, true, "Toll Break", ""};
    synergy_x swarm{&queen, &minus_three, &three, {&sproutlings}, false, "Swarm", ""};
    std::vector<std::function<void(bool)>> uses;
    // The costs asked, kept so that the asking is not optimized away.
    long costs = 0;

    spawning_bench_game() : game(true) {
        start_scripted_game(game, silver, gold, &phase_object, PHASE_ID_ACTION1_P1);
        silver.spawn_pool = game.spawn_pools[0];
        gold.spawn_pool = game.spawn_pools[1];
        silver.portal = game.get_zone_by_name("ZONE_C1");
        gold.portal = game.get_zone_by_name("ZONE_C5");
        silver.portal->portal[0] = true;
        gold.portal->portal[1] = true;
        game.scoring_cell_masks[0] = game.get_zone_by_name("ZONE_B2")->mask | game.get_zone_by_name("ZONE_D2")->mask;
        game.scoring_cell_masks[1] = game.get_zone_by_name("ZONE_B4")->mask;
        silver_acts_first(game, silver, gold);
        place(&sower, &silver, "ZONE_C3", 1);
        place(&sprite, &silver, "ZONE_C4", 1);
        place(&caller, &silver, "ZONE_C4", 1);
        place(&keeper, &silver, "ZONE_SILVER_RESERVES", 2);
        place(&breaker, &gold, "ZONE_GOLD_RESERVES", 2);
        place(&queen, &silver, "ZONE_SILVER_RESERVES", 6);
        place(&reserve_sprout, &silver, "ZONE_SILVER_RESERVES", 3);
        place(&fallen_sprout, &silver, "ZONE_SILVER_GRAVEYARD", 3);
        place(&gold_sprout, &gold, "ZONE_GOLD_RESERVES", 3);
        place(&lurker, &gold, "ZONE_GOLD_OUT_OF_PLAY", 2);
        place(&brute, &gold, "ZONE_D4", 2);
        sower.activated_abilities.push_back(&scatter);
        sprite.activated_abilities.push_back(&kindle);
        caller.triggered_abilities.push_back(&rally);
        keeper.static_abilities.push_back(&toll);
        breaker.static_abilities.push_back(&toll_break);
        queen.static_abilities.push_back(&swarm);
        for (ability* a : std::vector<ability*>{&scatter, &kindle, &rally, &toll, &swarm}) a->player = &silver;
        toll_break.player = &gold;
        for (ability* a : std::vector<ability*>{&scatter, &kindle, &rally, &toll, &toll_break, &swarm}) {
            a->bind(&game, game.all_pieces);
        }
        game.init_depth_pools(4);
        game.search_depth = 0;
        game.commit_frame(nullptr);
        silver.is_searching = true;

        for (activated_ability* a : std::vector<activated_ability*>{&scatter, &kindle}) {
            uses.push_back([this, a](bool take_last) {
                activate(a);
                play_on(take_last);
            });
        }
        uses.push_back([this](bool take_last) {
            event_entity::notify_event(EVENT_ID_NEW_TURN, &game, nullptr);
            play_on(take_last);
            ask_costs();
            event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr);
            play_on(take_last);
        });
        uses.push_back([this](bool take_last) {
            game.move_piece(&keeper, keeper.zone, game.get_zone_by_name("ZONE_B2"), true, nullptr);
            play_on(take_last);
            ask_costs();
            game.move_piece(&keeper, keeper.zone, silver.graveyard, false, nullptr);
            play_on(take_last);
        });
    }
    ~spawning_bench_game() { delete game.phases; }

    void place(piece* p, player* side, const char* zone_name, int spawn_cost) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
        p->power = 1;
        p->defense = 1;
        p->life = 1;
        p->spawn_cost = spawn_cost;
    }

    void ask_costs() {
        for (piece* p : game.all_pieces) costs += game.get_total_spawn_cost(p);
    }
    void activate(activated_ability* a) { activate_without_paying(game, &silver, a); }
    // Plays what is queued or stacked, the first or the last offered each
    // time.
    void play_on(bool take_last) { ::play_on(game, take_last, 60); }
    void step() { use_each_both_ways(game, uses); }
};

void BM_SpawningAbilityStep(benchmark::State& state) {
    spawning_bench_game b;
    measure_warm_steps(state, 300, [&] { b.step(); }, "allocs",
                       "a warm step through the spawning abilities allocated memory");
    benchmark::DoNotOptimize(b.costs);
}
BENCHMARK(BM_SpawningAbilityStep);

}  // namespace spawning_bench
