// Speed of one warm search step through each ability aimed at a chosen
// piece, and proof that it allocates nothing: the attribute change (both
// forms), the chosen aspect, the shift and attack limits with and without
// a choice, Mindstrike and Mindthief are used, the first alternative taken
// at every choice; then all is undone and the step's temporaries released.

#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/chosen_piece/gain_aspect_choice.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_activated.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_triggered.h"
#include "abilities/library/chosen_piece/limit_can_shift_and_attack.h"
#include "abilities/library/chosen_piece/mindstrike.h"
#include "abilities/library/chosen_piece/mindthief.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace chosen_piece_bench {

// Starts a triggered ability as its trigger does: reset, then queued.
class chosen_piece_bench_trigger : public action {
public:
    triggered_ability* target = nullptr;
    bool execute(game_state* game, action_group_list& out) override {
        target->reset(game, nullptr);
        out.push_back(game->make_single_action_group(target));
        return false;
    }
};

struct chosen_piece_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    piece seer{"Seer"};
    piece knight{"Knight"};
    piece brute{"Brute"};
    piece ogre{"Ogre"};
    piece imp{"Imp"};
    piece wraith{"Wraith"};
    piece squire{"Squire"};
    piece_is_enemy enemy;
    piece_is_ally ally;
    piece_is_creature creature;
    discrete_value two{2};
    gain_attribute_modify_activated empower{&seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0,
                                            {&enemy, &creature}, {PIECE_ATTRIBUTE_POWER, PIECE_ATTRIBUTE_LIFE},
                                            &two, EVENT_ID_TURN_ENDED, "Empower", ""};
    gain_attribute_modify_triggered harden{&seer, {&ally}, EVENT_ID_PHASE_EXIT, {}, {PIECE_ATTRIBUTE_DEFENSE},
                                           &two, EVENT_ID_TURN_ENDED, "Harden", ""};
    gain_aspect_choice attune{&seer, {&ally}, {ASPECT_VALOR, ASPECT_FEAR, ASPECT_MADNESS}, true,
                              EVENT_ID_PHASE_EXIT, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, "Attune", ""};
    limit_can_shift_and_attack stay{&seer, {&enemy}, true, true, true, true, EVENT_ID_TURN_ENDED, "Stay", "",
                                    ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    limit_can_shift_and_attack standstill{&seer, {&enemy}, true, true, false, false, EVENT_ID_TURN_ENDED,
                                          "Standstill", "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    mindstrike strike{&seer, 2, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    mindthief thief{&seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    unpaid_activation activate;
    chosen_piece_bench_trigger trigger;
    // Effects the uses filed to end at an event, counted before each undo.
    long filed = 0;

    chosen_piece_bench_game() : game(true) {
        start_scripted_game(game, silver, gold, &phase_object, PHASE_ID_ACTION1_P1);
        place(&seer, &silver, "ZONE_C3");
        place(&knight, &silver, "ZONE_B2");
        place(&brute, &gold, "ZONE_C3");
        place(&ogre, &gold, "ZONE_D4");
        place(&imp, &gold, "ZONE_GOLD_RESERVES");
        place(&wraith, &gold, "ZONE_GOLD_RESERVES");
        place(&squire, &silver, "ZONE_SILVER_GRAVEYARD");
        for (ability* a : std::vector<ability*>{&empower, &harden, &attune, &stay, &standstill, &strike, &thief})
            a->player = &silver;
        activate.player = &silver;
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    ~chosen_piece_bench_game() { delete game.phases; }

    void place(piece* p, player* side, const char* zone_name) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
    }

    // One use, the first alternative taken at every choice, then undone.
    void step(action* start) {
        ++game.search_depth;
        const int first = game.execute_action(start);
        play_on(game, false, 40);
        for (const auto& entry : game.expiring_effects)
            if (entry.second != nullptr) filed += static_cast<long>(entry.second->size());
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

void BM_ChosenPieceStep(benchmark::State& state) {
    chosen_piece_bench_game b;
    // Every ability in turn, so that one iteration is one use of each.
    auto all = [&] {
        b.use(&b.empower);
        b.use(&b.harden);
        b.use(&b.attune);
        b.use(&b.stay);
        b.use(&b.standstill);
        b.use(&b.strike);
        b.use(&b.thief);
    };
    measure_warm_steps(state, 30, all, "allocs", "a warm step through a chosen-piece ability allocated memory");
    // Effects filed per iteration (a little above: the warm-up uses count
    // too): one each for the attribute changes and the aspect, two for the
    // chosen limits and two for each of the four enemies held at once.
    state.counters["filed"] = benchmark::Counter(static_cast<double>(b.filed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChosenPieceStep);

}  // namespace chosen_piece_bench
