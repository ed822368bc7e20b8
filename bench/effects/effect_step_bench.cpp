// Speed of one warm search step that uses effects, and proof that it
// allocates nothing: a pooled hook effect is taken, initialised, applied,
// filed until the end of the phase and expired by it, a pooled move is made,
// and the step's journal is undone and its temporaries released.

#include <string>

#include <benchmark/benchmark.h>

#include "effects/effect.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"

namespace {

// A pooled effect that, when applied, keeps a power hook until it ends.
class lasting_power_effect : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECE_CANT_MOVE;
    int_piece_hook hook_function;
    lasting_power_effect() {
        type_id = class_type_id;
        hook_function = [](int* value, game_state*, piece*) {
            *value += 1;
            return true;
        };
    }
    void init(::player* controller, const std::string& text) {
        init_base(controller, nullptr);
        description = text;
    }
    bool execute(game_state* game, action_group_list&) override {
        register_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
        return false;
    }
    void expire(game_state* game, int) override {
        unregister_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    }
};

struct effect_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    piece runner{"Runner"};
    zone* cell;
    const std::string text{"until the end of the phase"};

    effect_bench_game() : game(true) {
        seat_players(game, silver, gold);
        give_side_zones(game, silver, gold);
        runner.owner = runner.controller = &silver;
        runner.index = 0;
        runner.zone = game.get_zone_by_name("ZONE_B2");
        runner.zone->pieces.push_back(&runner);
        silver.pieces.push_back(&runner);
        cell = game.get_zone_by_name("ZONE_C3");
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }

    void step() {
        ++game.search_depth;
        lasting_power_effect* lasting = game.take_pooled<lasting_power_effect>();
        lasting->init(&silver, text);
        lasting->apply(&game);
        game.add_effect_until(EVENT_ID_PHASE_EXIT, lasting);
        effect_move_piece* move = game.take_pooled<effect_move_piece>();
        move->init(&silver, lasting, &runner, cell);
        move->apply(&game);
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
        game.undo_to_frame(game.commit_frame(nullptr));
        game.release_temporaries();
        --game.search_depth;
    }
};

void BM_EffectSearchStep(benchmark::State& state) {
    effect_bench_game b;
    measure_warm_steps(state, 4, [&] { b.step(); }, "allocs", "a warm search step with effects allocated memory");
}
BENCHMARK(BM_EffectSearchStep);

}  // namespace
