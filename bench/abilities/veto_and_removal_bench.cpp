// Speed of the warm search steps through the permission vetoes, the
// disruption immunities, the attribute modifiers and the banishing or
// destroying of a chosen piece, and proof that none of them allocates:
// - a piece carrying every veto and attribute rule enters play, every rule
//   it changes is asked for every piece, it leaves play and all is asked
//   again;
// - an ally is destroyed and the standing immunity's follow-up protects the
//   allied creatures until the turn ends, or a combat starts and the
//   triggered immunity protects them until it ends; the two forms take
//   turns, so that one pooled protection serves both;
// - a banishment and a destruction are chosen and played out.
// Each step is then undone and its temporaries released.

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/library/attributes/attribute_modify.h"
#include "abilities/library/attributes/attribute_x.h"
#include "abilities/library/disruption/cant_be_disrupted.h"
#include "abilities/library/disruption/cant_be_disrupted_triggered.h"
#include "abilities/library/permissions/can_move_when_shifting_if_engaged.h"
#include "abilities/library/permissions/cant_be_destroyed.h"
#include "abilities/library/permissions/cant_be_target.h"
#include "abilities/library/permissions/cant_move.h"
#include "abilities/library/permissions/cant_use_ability.h"
#include "abilities/library/permissions/deathblow_any_action_phase.h"
#include "abilities/library/removal/banish_single_activated.h"
#include "abilities/library/removal/destroy_piece.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "foundation/enumerations.h"
#include "effects/effect.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/piece_destruction.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace veto_and_removal_bench {

struct veto_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    piece warden{"Stone Warden"};
    piece standard{"Rallying Standard"};
    piece sage{"Exile Sage"};
    piece footman{"Guard Footman"};
    piece brute{"Marsh Brute"};
    piece shade{"Marsh Shade"};
    piece_is_ally ally;
    piece_is_creature creature;
    piece_is_enemy enemy;
    discrete_value five{5};
    discrete_value one{1};
    // The warden's rules, in force while it is on the board.
    cant_move rooted{&warden, {&enemy}, "Rooted", ""};
    cant_use_ability hush{&warden, {ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD}, {&enemy}, "Hush", ""};
    cant_be_target veil{&warden, {&ally}, {&enemy}, "Veil", ""};
    cant_be_destroyed ward{&warden, {&ally}, "Ward", ""};
    deathblow_any_action_phase fury{&warden, {&ally}, "Fury", ""};
    can_move_when_shifting_if_engaged slip{&warden, {&ally}, "Slip", ""};
    attribute_modify might{&warden, true, &five, {&ally}, 0, {PIECE_ATTRIBUTE_POWER}, "Might", ""};
    attribute_modify grit{&warden, false, &one, {&ally}, 0, {PIECE_ATTRIBUTE_DEFENSE, PIECE_ATTRIBUTE_DEFENSE}, "Grit",
                          ""};
    attribute_x muster{&warden, 2, false, {&ally}, {&creature}, 0, {PIECE_ATTRIBUTE_LIFE}, "Muster", ""};
    // The standing immunity whose follow-up protects allied creatures until
    // the turn ends, and the triggered one for the length of a combat.
    cant_be_disrupted steadfast{&warden, {&ally}, true, {&ally}, {&ally, &creature}, EVENT_ID_TURN_ENDED,
                                "Steadfast", ""};
    cant_be_disrupted_triggered rally{&standard, {&ally, &creature}, EVENT_ID_COMBAT_STARTED, {},
                                      EVENT_ID_COMBAT_ENDED, "Rally", ""};
    // The removals, each optional.
    banish_single_activated banish{&sage, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, {&enemy}, 0, true,
                                   "Banish", ""};
    destroy_piece slay{&sage, {&enemy}, 0, true, false, false, "Slay", "",
                       ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    unpaid_activation activate;
    long answers = 0;
    // Protections filed and pieces removed, counted before each undo.
    long protections = 0;
    long removed = 0;
    long refused = 0;

    veto_bench_game() : game(true) {
        start_scripted_game(game, silver, gold, &phase_object, PHASE_ID_ACTION1_P1);
        place(&warden, &silver, "ZONE_SILVER_RESERVES");
        place(&standard, &silver, "ZONE_C3");
        place(&sage, &silver, "ZONE_C3");
        place(&footman, &silver, "ZONE_B2");
        place(&brute, &gold, "ZONE_C4");
        place(&shade, &gold, "ZONE_D4");
        for (static_ability* a : std::vector<static_ability*>{&rooted, &hush, &veil, &ward, &fury, &slip, &might,
                                                               &grit, &muster, &steadfast})
            warden.static_abilities.push_back(a);
        standard.triggered_abilities.push_back(&rally);
        sage.activated_abilities.push_back(&banish);
        sage.activated_abilities.push_back(&slay);
        for (piece* p : game.all_pieces) {
            for (static_ability* a : p->static_abilities) a->player = &silver;
            for (triggered_ability* a : p->triggered_abilities) a->player = &silver;
            for (activated_ability* a : p->activated_abilities) a->player = &silver;
        }
        for (piece* p : game.all_pieces) {
            for (static_ability* a : p->static_abilities) a->bind(&game, game.all_pieces);
            for (triggered_ability* a : p->triggered_abilities) a->bind(&game, game.all_pieces);
        }
        activate.player = &silver;
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    ~veto_bench_game() { delete game.phases; }

    void place(piece* p, player* side, const char* zone_name) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
        p->power = 2;
        p->defense = 1;
        p->life = 2;
    }

    void ask_all() {
        for (piece* p : game.all_pieces) {
            answers += run_can_move_checks(game.can_move_checks, &game, p->controller, p);
            answers += run_can_shift_checks(game.can_shift_checks, &game, p->controller, p);
            answers += run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, p);
            answers += run_can_be_targeted_checks(game.can_be_targeted_checks, &game, p, &banish);
            answers += run_can_use_ability_checks(game.can_use_ability_checks, &game, p, &slay);
            answers += run_can_deathblow_checks(game.can_deathblow_checks, &game, p);
            answers += run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, p);
            answers += run_power_modifiers(game.power_modifiers, &game, p);
            answers += run_defense_modifiers(game.defense_modifiers, &game, p);
            answers += run_life_modifiers(game.life_modifiers, &game, p);
        }
    }

    void begin() { ++game.search_depth; }
    long filed_until(int event_id) {
        std::map<int, std::vector<effect*>*>::const_iterator found = game.expiring_effects.find(event_id);
        return found == game.expiring_effects.end() || found->second == nullptr
                   ? 0
                   : static_cast<long>(found->second->size());
    }
    void end(int first) {
        game.commit_frame(nullptr);
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }

    // The warden's rules while it enters and leaves play.
    void veto_step() {
        begin();
        const int first = game.commit_frame(nullptr);
        ask_all();
        game.move_piece(&warden, warden.zone, game.get_zone_by_name("ZONE_B3"), true, nullptr);
        ask_all();
        refused += run_can_move_checks(game.can_move_checks, &game, &gold, &brute) ? 0 : 1;
        refused += run_power_modifiers(game.power_modifiers, &game, &footman) == 5 ? 1 : 0;
        game.move_piece(&warden, warden.zone, silver.graveyard, false, nullptr);
        ask_all();
        benchmark::DoNotOptimize(answers);
        end(first);
    }

    // The follow-up after an ally's destruction, or the triggered immunity
    // of a combat, each ended by its event.
    void immunity_step(bool follow_up) {
        begin();
        const int first = game.commit_frame(nullptr);
        if (follow_up) {
            resolve_piece_destruction(game.destruction_replacements, &game, &footman, nullptr, &gold);
            protections += filed_until(EVENT_ID_TURN_ENDED);
            answers += run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, &sage);
            event_entity::notify_event(EVENT_ID_TURN_ENDED, &game, nullptr);
        } else {
            event_entity::notify_event(EVENT_ID_COMBAT_STARTED, &game, nullptr);
            protections += filed_until(EVENT_ID_COMBAT_ENDED);
            answers += run_can_be_disrupted_checks(game.can_be_disrupted_checks, &game, &sage);
            event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &game, nullptr);
        }
        benchmark::DoNotOptimize(answers);
        end(first);
    }

    // One use of the removal, the first alternative taken at every choice.
    void removal_step(activated_ability* used) {
        begin();
        activate.target = used;
        const int first = game.execute_action(&activate);
        play_on(game, false, 20);
        removed += brute.zone->id <= 5 ? 1 : 0;
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
};

void BM_PermissionVetoAndAttributeStep(benchmark::State& state) {
    veto_bench_game b;
    measure_warm_steps(state, 30, [&] { b.veto_step(); }, "allocs",
                       "a warm veto and attribute step allocated memory");
    // Two when the enemy was kept from moving and the ally's power replaced
    // while the warden stood on the board (the warm-up steps count too).
    state.counters["in_force"] = benchmark::Counter(static_cast<double>(b.refused), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PermissionVetoAndAttributeStep);

void BM_DisruptionImmunityStepsByTurns(benchmark::State& state) {
    veto_bench_game b;
    bool follow_up = true;
    measure_warm_steps(
        state, 30,
        [&] {
            b.immunity_step(follow_up);
            follow_up = !follow_up;
        },
        "allocs", "a warm disruption immunity step allocated memory");
    // One protection filed by each step (the warm-up steps count too).
    state.counters["protections"] =
        benchmark::Counter(static_cast<double>(b.protections), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DisruptionImmunityStepsByTurns);

void BM_BanishOrDestroyStep(benchmark::State& state) {
    veto_bench_game b;
    measure_warm_steps(
        state, 30,
        [&] {
            b.removal_step(&b.banish);
            b.removal_step(&b.slay);
        },
        "allocs", "a warm banish or destroy step allocated memory");
    // Two when both uses removed the first enemy (the warm-up uses count
    // too).
    state.counters["removed"] = benchmark::Counter(static_cast<double>(b.removed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BanishOrDestroyStep);

}  // namespace veto_and_removal_bench
