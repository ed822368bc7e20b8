// Speed of the turn-time bookkeeping a search crosses at every level, and
// proof that a warm cycle allocates nothing: a change of phase with marks to
// empty, a turn start, the payment and record of a blade ability, and the
// questions of what a piece can do and costs, all undone again.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/framework/activated_ability.h"
#include "actions/action_attack.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

// An activated ability whose resolution does nothing.
class idle_ability : public activated_ability {
public:
    idle_ability(piece* owner, int activation_type, int activation_cost)
        : activated_ability(19900, owner, activation_type, activation_cost) {}
    bool resolve(game_state*) override { return false; }
};

class quiet_phase : public phase {
public:
    action_group* handle(game_state*, phase_step) override { return nullptr; }
};

void BM_SearchCrossesTurnTimeBookkeeping(benchmark::State& state) {
    game_state game(true);
    player silver("Silver");
    player gold("Gold");
    seat_players(game, silver, gold);
    quiet_phase phase_object;
    game.phases = make_turn_phases(&phase_object);

    // Twelve pieces of Silver's, half on the board or in the graveyard
    // showing aspects, each with a blade and a spawn ability.
    std::vector<std::unique_ptr<piece>> pieces;
    std::vector<std::unique_ptr<activated_ability>> abilities;
    const char* zones[] = {"ZONE_A1", "ZONE_B2", "ZONE_SILVER_GRAVEYARD", "ZONE_C3", "ZONE_D4", "ZONE_E5"};
    for (int i = 0; i < 12; ++i) {
        pieces.emplace_back(new piece("piece"));
        piece* p = pieces.back().get();
        p->index = i;
        p->owner = p->controller = &silver;
        p->zone = game.get_zone_by_name(i < 6 ? zones[i] : "ZONE_SILVER_RESERVES");
        p->zone->pieces.push_back(p);
        p->aspect_cost_valor = 1;
        p->aspect_cost_fear = 2;
        p->build_aspects();
        p->lineages = {LINEAGE_KESSEL};
        abilities.emplace_back(new idle_ability(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                                                ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE));
        p->activated_abilities.push_back(abilities.back().get());
        abilities.emplace_back(new idle_ability(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2));
        p->activated_abilities.push_back(abilities.back().get());
        silver.pieces.push_back(p);
        game.all_pieces.push_back(p);
    }
    piece* costed = pieces.back().get();
    costed->spawn_cost = 3;
    activated_ability* blade = costed->activated_abilities[0];
    action_attack attack;
    attack.blades_left = 3;
    std::vector<activated_ability*> found;
    found.reserve(16);
    game.first_player = game.action_first_player = &silver;
    game.spawn_zones[0].reserve(8);
    game.spawn_zones[0].push_back(game.get_zone_by_name("ZONE_B5"));
    game.commit_frame(nullptr);

    silver.is_searching = true;
    auto cycle = [&]() {
        game.mark_for_disruption(pieces[0].get());
        game.mark_for_destruction(pieces[1].get(), &gold);
        game.advance_phase();
        game.reset_turn_state();
        if (game.can_pay_activation_cost(blade, attack.blades_left) && !game.was_ability_used(blade)) {
            game.pay_activation_cost(blade, blade->activation_cost, &attack);
            benchmark::DoNotOptimize(game.activate_ability(blade, true));
        }
        game.get_blade_abilities(costed, found);
        game.get_spawn_abilities(costed, found);
        benchmark::DoNotOptimize(game.piece_has_aspect(costed, ASPECT_FEAR));
        benchmark::DoNotOptimize(game.get_total_spawn_cost(costed));
        game.undo_to_frame(game.commit_frame(nullptr));
    };
    measure_warm_steps(state, 4, cycle, "allocations_per_cycle",
                       "a warm turn-time bookkeeping cycle allocated memory");
    delete game.phases;
    game.phases = nullptr;
}
BENCHMARK(BM_SearchCrossesTurnTimeBookkeeping);

}  // namespace
