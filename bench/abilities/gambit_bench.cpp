// Speed of one warm search step through each gambit, and proof that it
// allocates nothing: the gambit is activated (or triggered), the opponent is
// given the victory point, and its benefit is played out with the first
// alternative taken at every choice (the turn order, the spawn points, the
// banishing, every ally's steps, the steps of a chosen cell's enemies, the
// single move); then all is undone and the step's temporaries released.

#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/gambits/gambit_battle.h"
#include "abilities/library/gambits/gambit_energy.h"
#include "abilities/library/gambits/gambit_haste.h"
#include "abilities/library/gambits/gambit_haunt.h"
#include "abilities/library/gambits/gambit_move_single_activated.h"
#include "abilities/library/gambits/gambit_move_single_triggered.h"
#include "abilities/library/gambits/gambit_whisper.h"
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
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace gambit_bench {

// Starts a triggered gambit as its trigger does: reset, then queued.
class gambit_bench_trigger : public action {
public:
    triggered_ability* target = nullptr;
    bool execute(game_state* game, action_group_list& out) override {
        target->reset(game, nullptr);
        out.push_back(game->make_single_action_group(target));
        return false;
    }
};

struct gambit_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    piece keeper{"Gambit Keeper"};
    piece herald{"Gambit Herald"};
    piece scout{"Gambit Scout"};
    piece brute{"Gambit Brute"};
    piece giant{"Gambit Giant"};
    piece shade{"Gambit Shade"};
    piece_is_enemy enemy;
    zone_is_adjacent_to_target beside;
    gambit_battle battle{&keeper, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    gambit_energy energy{&keeper, 2, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    gambit_whisper whisper{&keeper, 3, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    gambit_haunt haunt{&keeper, 2, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    gambit_haste haste{&keeper, 2, EVENT_ID_TURN_ENDED, {}};
    gambit_move_single_activated summons{&keeper, {&enemy}, {&beside}, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                         0, "Summons", ""};
    gambit_move_single_triggered call{&keeper, {&enemy}, {&beside}, EVENT_ID_TURN_ENDED, {}, "Call", ""};
    unpaid_activation activate;
    gambit_bench_trigger trigger;
    // Victory points the uses gave, counted before each undo.
    long awarded = 0;

    gambit_bench_game() : game(true) {
        start_scripted_game(game, silver, gold, &phase_object, PHASE_ID_SPAWN_P1);
        place(&keeper, &silver, "ZONE_C3", 2);
        place(&herald, &silver, "ZONE_B2", 2);
        place(&scout, &silver, "ZONE_B3", 1);
        place(&brute, &gold, "ZONE_C4", 2);
        place(&giant, &gold, "ZONE_D4", 3);
        place(&shade, &gold, "ZONE_E5", -1);
        for (ability* a : std::vector<ability*>{&battle, &energy, &whisper, &haunt, &haste, &summons, &call})
            a->player = &silver;
        activate.player = &silver;
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    ~gambit_bench_game() { delete game.phases; }

    void place(piece* p, player* side, const char* zone_name, int spawn_cost) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
        p->spawn_cost = spawn_cost;
    }

    // One use, the first alternative taken at every choice, then undone.
    void step(action* start) {
        ++game.search_depth;
        const int first = game.execute_action(start);
        play_on(game, false, 40);
        awarded += game.victory_points[1];
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
    void use(activated_ability* a) {
        activate.target = a;
        step(&activate);
    }
    void use(triggered_ability* a) {
        trigger.target = a;
        step(&trigger);
    }
};

void BM_GambitStep(benchmark::State& state) {
    gambit_bench_game b;
    // Every gambit in turn, so that one iteration is one use of each.
    auto all = [&] {
        b.use(&b.battle);
        b.use(&b.energy);
        b.use(&b.whisper);
        b.use(&b.haunt);
        b.use(&b.haste);
        b.use(&b.summons);
        b.use(&b.call);
    };
    measure_warm_steps(state, 30, all, "allocs", "a warm gambit step allocated memory");
    // Seven when every gambit paid its opponent (a little above: the warm-up
    // uses count too).
    state.counters["awards"] = benchmark::Counter(static_cast<double>(b.awarded), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GambitStep);

}  // namespace gambit_bench
