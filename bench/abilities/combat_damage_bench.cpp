// Speed of one warm search step through the abilities that add to the
// running attack or sacrifice their owner when a combat ends, and proof that
// it allocates nothing. A strike runs in C3; each use below is played out,
// once with the first alternative at every choice and once with the last,
// then undone and the step's temporaries released:
// - each activated ability of the Ravager: a fixed damage bonus, a bonus
//   counted over the enemy creatures, a bonus borrowed from a chosen enemy's
//   power, Berzerk, and damage dealt to every enemy creature in play;
// - Berzerk again, through the end of the combat and its queued sacrifice;
// - the declaration of Bloodthirsty, Bloodthirsty of a lineage and Detonate
//   as attackers (with an enemy destroyed on the last-alternative pass),
//   then the end of the combat with its sacrifices;
// - the triggered forms: damage to every enemy creature when a turn begins,
//   and a damage bonus when a phase ends.

#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_damage/add_blades_to_combat_triggered.h"
#include "abilities/library/combat_damage/add_to_combat_damage.h"
#include "abilities/library/combat_damage/add_to_combat_damage_triggered.h"
#include "abilities/library/combat_damage/add_to_combat_damage_x.h"
#include "abilities/library/combat_damage/add_to_combat_damage_x_target.h"
#include "abilities/library/combat_damage/bloodthirsty.h"
#include "abilities/library/combat_damage/bloodthirsty_lineage.h"
#include "abilities/library/combat_damage/crit_berzerk.h"
#include "abilities/library/combat_damage/deal_damage_activated.h"
#include "abilities/library/combat_damage/deal_damage_triggered.h"
#include "abilities/library/combat_damage/detonate.h"
#include "actions/action_regular_attack.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_enemy.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase_sequence.h"

namespace combat_damage_bench {

struct combat_bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    piece seer{"Seer"};
    piece ravager{"Ravager"};
    piece hound{"Gorehound"};
    piece zealot{"Orvith Zealot"};
    piece keg{"Powderkeg"};
    piece warcaller{"Warcaller"};
    piece bastion{"Bastion"};
    piece sentry{"Sentry"};
    piece brute{"Brute"};
    piece stalker{"Stalker"};
    discrete_value one{1};
    discrete_value two{2};
    discrete_value three{3};
    piece_is_enemy enemy;
    piece_is_creature creature;
    piece_in_play in_play;
    const int blade_combat = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT;
    const int single_blade = ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE;
    add_to_combat_damage fury{&ravager, &three, "Fury", "", blade_combat, single_blade};
    add_to_combat_damage_x dread{&ravager, {&enemy, &creature}, false, "Dread", "", blade_combat, single_blade};
    add_to_combat_damage_x_target borrow{&ravager, {&enemy, &creature, &in_play}, "Borrow Strength", "",
                                         blade_combat, single_blade};
    crit_berzerk berzerk{&ravager, blade_combat, single_blade};
    deal_damage_activated scorch{&ravager,
                                 ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
                                 single_blade,
                                 &one,
                                 ABILITY_TYPE_DEAL_DAMAGE_ACTIVATED,
                                 {&enemy, &creature, &in_play},
                                 1,
                                 "Scorch",
                                 ""};
    bloodthirsty thirst{&hound};
    bloodthirsty_lineage kin_thirst{&zealot, LINEAGE_ORVITH, "Bloodthirsty"};
    detonate blast{&keg};
    add_blades_to_combat_triggered rally{&warcaller, {&creature}, &two, "Rally", ""};
    add_to_combat_damage_triggered warcry{&warcaller, &two, EVENT_ID_PHASE_EXIT, {}, "Warcry", ""};
    deal_damage_triggered volley{&warcaller,
                                 EVENT_ID_NEW_TURN,
                                 {},
                                 &one,
                                 ABILITY_TYPE_DEAL_DAMAGE_TRIGGERED,
                                 {&enemy, &creature, &in_play},
                                 1,
                                 "Volley",
                                 ""};
    action_regular_attack* attack = nullptr;
    // The records are made once: the declaration's copies its list.
    std::unique_ptr<event_info_declared_attackers> declared;
    std::unique_ptr<event_info_piece_destroyed> enemy_gone;
    std::vector<std::function<void(bool)>> uses;

    combat_bench_game() : game(true) {
        start_scripted_game(game, silver, gold, &phase_object, PHASE_ID_ACTION1_P1);
        game.scoring_cell_masks[0] = game.scoring_cell_masks[1] = 0;
        silver_acts_first(game, silver, gold);
        place(&seer, &silver, "ZONE_C3", 1);
        place(&ravager, &silver, "ZONE_C3", 1);
        ravager.life = 3;
        for (piece* p : {&hound, &zealot, &keg, &warcaller}) place(p, &silver, "ZONE_C4", 1);
        place(&bastion, &gold, "ZONE_C3", 5);
        bastion.is_creature = false;
        bastion.is_location = true;
        place(&sentry, &gold, "ZONE_C5", 5);
        place(&brute, &gold, "ZONE_D4", 5);
        place(&stalker, &gold, "ZONE_E3", 5);
        for (activated_ability* a : std::vector<activated_ability*>{&fury, &dread, &borrow, &berzerk, &scorch}) {
            ravager.activated_abilities.push_back(a);
        }
        hound.triggered_abilities.push_back(&thirst);
        zealot.triggered_abilities.push_back(&kin_thirst);
        keg.triggered_abilities.push_back(&blast);
        for (triggered_ability* a : std::vector<triggered_ability*>{&rally, &warcry, &volley}) {
            warcaller.triggered_abilities.push_back(a);
        }
        for (piece* p : {&ravager, &hound, &zealot, &keg, &warcaller}) {
            for (ability* a : p->activated_abilities) a->player = &silver;
            for (ability* a : p->triggered_abilities) a->player = &silver;
            for (ability* a : p->activated_abilities) a->bind(&game, game.all_pieces);
            for (ability* a : p->triggered_abilities) a->bind(&game, game.all_pieces);
        }
        game.init_depth_pools(4);
        game.search_depth = 0;
        game.commit_frame(nullptr);

        // The strike of the Seer in C3, running as the combat.
        attack = game.take_pooled<action_regular_attack>();
        attack->init(&silver, &silver, game.get_zone_by_name("ZONE_C3"), game.get_zone_by_name("ZONE_C3"), 3, {&seer},
                     {});
        game.start_strike(game.get_zone_by_name("ZONE_C3"), attack);
        game.commit_frame(nullptr);
        silver.is_searching = true;
        declared.reset(new event_info_declared_attackers(attack, {&hound, &zealot, &keg}, ATTACK_TYPE_REGULAR));
        enemy_gone.reset(new event_info_piece_destroyed(&stalker, stalker.zone, &silver));

        for (activated_ability* a : ravager.activated_abilities) {
            uses.push_back([this, a](bool take_last) {
                activate(a);
                play_on(take_last);
            });
        }
        uses.push_back([this](bool take_last) {
            activate(&berzerk);
            play_on(take_last);
            attack->end(&game);
            play_on(take_last);
        });
        uses.push_back([this](bool take_last) {
            event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &game, declared.get());
            play_on(take_last);
            if (take_last) event_entity::notify_event(EVENT_ID_PIECE_DESTROYED, &game, enemy_gone.get());
            attack->end(&game);
            play_on(take_last);
        });
        uses.push_back([this](bool take_last) {
            event_entity::notify_event(EVENT_ID_NEW_TURN, &game, nullptr);
            play_on(take_last);
        });
        uses.push_back([this](bool take_last) {
            event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
            play_on(take_last);
        });
    }
    ~combat_bench_game() { delete game.phases; }

    void place(piece* p, player* side, const char* zone_name, int defense) {
        place_piece(game, p, side, zone_name);
        p->is_creature = true;
        p->power = 1;
        p->defense = defense;
        p->life = 1;
        p->spawn_cost = 1;
    }

    void activate(activated_ability* a) { activate_without_paying(game, &silver, a); }
    // Plays what is queued or stacked, the first or the last offered each
    // time.
    void play_on(bool take_last) { ::play_on(game, take_last, 60); }
    void step() { use_each_both_ways(game, uses); }
};

void BM_CombatDamageAbilityStep(benchmark::State& state) {
    combat_bench_game b;
    measure_warm_steps(state, 30, [&] { b.step(); }, "allocs",
                       "a warm step through the combat-damage abilities allocated memory");
}
BENCHMARK(BM_CombatDamageAbilityStep);

}  // namespace combat_damage_bench
