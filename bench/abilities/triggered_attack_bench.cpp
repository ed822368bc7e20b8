// Speed of one warm search step through the abilities whose trigger makes
// their owner attack, and proof that it allocates nothing. Each use below is
// played out, once with the first alternative at every choice and once with
// the last, then undone and the step's temporaries released:
// - Charge: the Lancer enters D4, where two enemy creatures stand, and
//   attacks one of them;
// - Ambush: an enemy creature enters C4 and the Trapper attacks it;
// - Deathblast: the Cinderling dies in D4, attacks each enemy creature
//   there one after another, then destroys the enemy location there.
// The dice are typed and every die shows a miss, so no attack destroys a
// creature and every step takes the same course.

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/triggered_attacks/ambush.h"
#include "abilities/library/triggered_attacks/charge.h"
#include "abilities/library/triggered_attacks/deathblast.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase_sequence.h"

namespace triggered_attack_bench {

struct triggered_attack_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    piece lancer{"Lancer"};
    piece trapper{"Trapper"};
    piece cinder{"Cinderling"};
    piece sentry{"Sentry"};
    piece brute{"Brute"};
    piece stalker{"Stalker"};
    piece bastion{"Bastion"};
    discrete_value two{2};
    discrete_value three{3};
    piece_is_enemy enemy;
    piece_is_creature creature;
    charge lance{&lancer, 2};
    ambush trap{&trapper, &three, {&enemy, &creature}, "Ambush", ""};
    deathblast last_blast{&cinder, &two, "Deathblast", ""};
    std::vector<std::function<void(bool)>> uses;

    triggered_attack_bench_game() : game(true) {
        start_scripted_game(game, silver, gold, &phase_object, PHASE_ID_ACTION1_P1);
        game.scoring_cell_masks[0] = game.scoring_cell_masks[1] = 0;
        silver_acts_first(game, silver, gold);
        // Every typed die shows a miss; only the main game asks for them.
        game.is_primary = true;
        game.typed_dice = true;
        ui_input_dice_roll_hook = [](game_state*, std::string, const std::vector<std::string>&, int count) {
            return std::string(static_cast<std::size_t>(count), 'M');
        };
        place(&lancer, &silver, "ZONE_C4");
        place(&trapper, &silver, "ZONE_C3");
        place(&cinder, &silver, "ZONE_D4");
        place(&sentry, &gold, "ZONE_C5");
        place(&brute, &gold, "ZONE_D4");
        place(&stalker, &gold, "ZONE_D4");
        place(&bastion, &gold, "ZONE_D4");
        bastion.is_creature = false;
        bastion.is_location = true;
        lancer.triggered_abilities.push_back(&lance);
        trapper.triggered_abilities.push_back(&trap);
        cinder.triggered_abilities.push_back(&last_blast);
        for (triggered_ability* a : std::vector<triggered_ability*>{&lance, &trap, &last_blast}) {
            a->player = &silver;
            a->bind(&game, game.all_pieces);
        }
        game.init_depth_pools(4);
        game.search_depth = 0;
        game.commit_frame(nullptr);
        silver.is_searching = true;

        uses.push_back([this](bool take_last) {
            game.move_piece(&lancer, lancer.zone, game.get_zone_by_name("ZONE_D4"), false, nullptr);
            play_on(take_last);
        });
        uses.push_back([this](bool take_last) {
            game.move_piece(&sentry, sentry.zone, game.get_zone_by_name("ZONE_C4"), false, nullptr);
            play_on(take_last);
        });
        uses.push_back([this](bool take_last) {
            game.move_piece(&cinder, cinder.zone, silver.graveyard, false, nullptr);
            play_on(take_last);
        });
    }
    ~triggered_attack_bench_game() {
        ui_input_dice_roll_hook = nullptr;
        delete game.phases;
    }

    void place(piece* p, player* side, const char* zone_name) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
        p->power = 1;
        p->defense = 1;
        p->life = 1;
        p->spawn_cost = 1;
    }

    // Plays what is queued or stacked, the first or the last offered each
    // time.
    void play_on(bool take_last) { ::play_on(game, take_last, 80); }
    void step() { use_each_both_ways(game, uses); }
};

void BM_TriggeredAttackAbilityStep(benchmark::State& state) {
    triggered_attack_bench_game b;
    // The journal's recycled records take long to reach the sizes that
    // Deathblast's attacks one after another ask of them: in this game the
    // last of them grows in the 532nd step.
    measure_warm_steps(state, 1000, [&] { b.step(); }, "allocs",
                       "a warm step through the triggered-attack abilities allocated memory");
}
BENCHMARK(BM_TriggeredAttackAbilityStep);

}  // namespace triggered_attack_bench
