// Speed of one warm search step through the static rule modifiers and the
// disruption choice, and proof that it allocates nothing: a piece carrying a
// spawn-phase grant, an attack-dice face change, a claim rule, an
// initiative bonus, a spawn cost change and a shift limit comes into play,
// every rule it changes is asked, it leaves play again; then a disruption
// choice resolves and its first alternative is played out (the disruption
// of an enemy creature and the first cell offered). Then all is undone and
// the step's temporaries are released.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/disruption_choice/disrupt_piece.h"
#include "abilities/library/rule_modifiers/gets_spawn_phase.h"
#include "abilities/library/rule_modifiers/limit_can_shift.h"
#include "abilities/library/rule_modifiers/modify_attack_dice_values.h"
#include "abilities/library/rule_modifiers/modify_can_claim.h"
#include "abilities/library/rule_modifiers/modify_initiative_roll.h"
#include "abilities/library/rule_modifiers/modify_spawn_ability_cost.h"
#include "actions/action_regular_attack.h"
#include "calculations/discrete_value.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"

namespace rule_modifier_bench {

struct modifier_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    piece sage{"Runesage"};
    piece caller{"Quakecaller"};
    piece brute{"Mossbrute"};
    discrete_value one{1};
    gets_spawn_phase grant{&sage, {}, {}, false, false, "Grant", ""};
    modify_attack_dice_values faces{&sage, '1', '3', "Faces", ""};
    modify_can_claim claim{&sage, {}, false, "No Claim", ""};
    modify_initiative_roll quick{&sage, &one, "Quick", ""};
    modify_spawn_ability_cost tax{&sage, &one, {}, "Tax", ""};
    limit_can_shift fence{&sage, {}, {}, "Fence", ""};
    disrupt_piece upheave{&caller, {}, true, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                          ACTIVATED_ABILITY_ACTIVATION_COST_2_SPAWN_POINTS, "Upheave", ""};
    action_regular_attack attack;

    modifier_bench_game() : game(true) {
        seat_players(game, silver, gold);
        give_side_zones(game, silver, gold);
        game.start_game_done = true;
        place(&sage, &silver, "ZONE_SILVER_RESERVES");
        place(&caller, &silver, "ZONE_B2");
        place(&brute, &gold, "ZONE_D4");
        for (static_ability* a : std::vector<static_ability*>{&grant, &faces, &claim, &quick, &tax, &fence}) {
            sage.static_abilities.push_back(a);
            a->player = &silver;
            a->bind(&game, game.all_pieces);
        }
        caller.activated_abilities.push_back(&upheave);
        upheave.player = &silver;
        game.initiative_rolls[0] = 3;
        game.initiative_rolls[1] = 4;
        attack.init(&silver, &silver, game.get_zone_by_name("ZONE_C3"), game.get_zone_by_name("ZONE_C3"), 3, {&sage},
                    {});
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    void place(piece* p, player* side, const char* zone_name) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
    }

    void step() {
        ++game.search_depth;
        const int first = game.commit_frame(nullptr);
        game.move_piece(&sage, sage.zone, game.get_zone_by_name("ZONE_C3"), false, "Bench");
        int asked = run_gets_spawn_phase_checks(game.gets_spawn_phase_checks, &game, &silver) ? 1 : 0;
        std::string rolled = "1B1M";
        asked += static_cast<int>(run_attack_dice_modifiers(game.attack_dice_modifiers, &game, rolled, &attack).size());
        asked += run_can_claim_checks(game.can_claim_checks, &game, &brute) ? 1 : 0;
        asked += run_initiative_value_modifiers(game.initiative_value_modifiers, &game, &silver);
        asked += run_activation_cost_modifiers(game.activation_cost_modifiers, &game, &upheave, 0);
        asked += run_can_shift_to_cell_checks(game.can_shift_to_cell_checks, &game, game.get_zone_by_name("ZONE_C4"),
                                              &brute)
                     ? 1
                     : 0;
        benchmark::DoNotOptimize(asked);
        game.move_piece(&sage, sage.zone, silver.graveyard, false, "Bench");

        upheave.reset(&game);
        game.execute_action(&upheave);
        for (int i = 0; i < 20 && !game.resolution_stack.empty(); ++i) {
            game.build_legal_actions();
            if (game.legal_actions.empty()) break;
            game.execute_action(game.legal_actions.front());
        }
        game.commit_frame(nullptr);
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
};

void BM_RuleModifierStep(benchmark::State& state) {
    modifier_bench_game b;
    // The journal's record lists grow to what a frame of the step needs over
    // the first steps.
    measure_warm_steps(state, 30, [&] { b.step(); }, "allocs", "a warm rule modifier step allocated memory");
}
BENCHMARK(BM_RuleModifierStep);

}  // namespace rule_modifier_bench
