// Speed of one warm search step on a game state, and proof that it
// allocates nothing: the step builds the legal actions, hands out pooled
// actions, effects and groups, queues triggered work onto the resolution
// stack, files an effect that the end of the phase expires, marks a piece,
// commits, undoes and releases the depth's temporaries.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_sacrifice_piece.h"
#include "effects/effect.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

// A phase that offers the same two moves at every build.
class offering_phase : public phase {
public:
    std::vector<action*> moves;
    action_group* handle(game_state* game, phase_step step) override {
        return step == PHASE_STEP_BUILD_ACTIONS ? game->make_action_group(moves) : nullptr;
    }
};

// A pooled effect that, when applied, keeps a power hook until it ends.
class power_effect : public effect {
public:
    static const int class_type_id = 5510;
    int_piece_hook hook_function;
    power_effect() {
        type_id = class_type_id;
        hook_function = [](int* value, game_state*, piece*) {
            *value += 1;
            return true;
        };
    }
    void init(::player* controller) {
        player = controller;
        parent = nullptr;
    }
    bool execute(game_state* game, action_group_list&) override {
        register_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
        return false;
    }
    void expire(game_state* game, int) override {
        if (holds > 0) unregister_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    }
};

struct bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    offering_phase phase_object;
    action move_a, move_b;
    piece target{"Sentinel"};
    std::vector<action*> choices;
    const std::string source_text{"Multiple uniques"};

    bench_game() : game(true) {
        seat_players(game, silver, gold);
        game.phases = make_turn_phases(&phase_object);
        phase_object.moves = {&move_a, &move_b};
        game.start_game_done = true;
        target.owner = target.controller = &gold;
        target.index = 0;
        target.zone = game.get_zone_by_name("ZONE_C3");
        target.zone->pieces.push_back(&target);
        gold.pieces.push_back(&target);
        game.init_depth_pools(2);
        game.search_depth = 1;
    }
    ~bench_game() { delete game.phases; }

    void step(bool register_hooks) {
        ++game.search_depth;
        game.build_legal_actions();
        action_sacrifice_piece* sacrifice = game.take_pooled<action_sacrifice_piece>();
        sacrifice->init(&gold, &target, source_text);
        action_handle_damage_outside_of_combat* handler = game.take_pooled<action_handle_damage_outside_of_combat>();
        handler->init(&silver);
        choices.assign({sacrifice, handler});
        game.queue_action_group(game.make_action_group(choices));
        game.push_queued_groups();
        power_effect* lasting = game.take_pooled<power_effect>();
        lasting->init(&silver);
        if (register_hooks) lasting->apply(&game);
        game.add_effect_until(EVENT_ID_PHASE_EXIT, lasting);
        game.mark_for_disruption(&target);
        game.add_bonus_conquest(&gold, 1);
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
        game.get_temp_buffer();
        game.undo_to_frame(game.commit_frame(nullptr));
        game.release_temporaries();
        --game.search_depth;
    }
};

// Arg 0: no hook is registered, and a warm step must allocate nothing.
// Arg 1: the effect registers and removes a hook; those two journal records
// are the one kind the journal makes new each time (and frees on undo).
void BM_SearchStep(benchmark::State& state) {
    const bool register_hooks = state.range(0) != 0;
    bench_game b;
    measure_warm_steps(state, 4, [&] { b.step(register_hooks); }, "allocs",
                       register_hooks ? nullptr : "a warm search step allocated memory");
}
BENCHMARK(BM_SearchStep)->Arg(0)->Arg(1);

}  // namespace
