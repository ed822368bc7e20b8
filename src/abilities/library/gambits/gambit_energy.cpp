/*
 * Runs the Energy Gambit with the same offer, listener and step helpers as the Battle Gambit, but
 * pays out through one spawn-point effect built in the constructor. At step ready, resolve opens
 * the offer and returns true. After the choice, if the benefit is due, it rebinds the stored
 * effect and queues it in pending_actions. It then drops the listener and returns false.
 */
#include "abilities/library/gambits/gambit_energy.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_offer.h"
#include "effects/effect_add_spawn_points.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {
const int energy_gambit_finished = 5;
}

gambit_energy::gambit_energy(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_GAMBIT_ENERGY, owner_, activation_type_, activation_cost_), amount(amount_) {
    state = gambit_step::ready;
    desc = "Energy Gambit " + std::to_string(amount);
    desc_long = "You may let each opponent gain 1 victory point. If you do, you gain +" + std::to_string(amount) +
                " spawn points.";
    // The owner may be null here, so the controller is guarded; the effect's player and receiver
    // are set again at each payoff anyway.
    spawn_points_effect.reset(new effect_add_spawn_points(owner_ != nullptr ? owner_->controller : nullptr, this,
                                                          amount, false, nullptr));
    award_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_victory_point_awarded(id, game, text, data);
    };
}

gambit_energy::~gambit_energy() = default;

void gambit_energy::reset(game_state* game) {
    activated_ability::reset(game);
    set_gambit_step(game, this, gambit_step::ready);
}

void gambit_energy::on_victory_point_awarded(int, game_state* game, const std::string&, void* data) {
    if (is_awaited_gambit_award(this, data)) set_gambit_step(game, this, gambit_step::award_seen);
}

bool gambit_energy::resolve(game_state* game) {
    if (state == gambit_step::ready) {
        offer_gambit(game, this, &award_listener);
        return true;
    }
    if (state == gambit_step::benefit_due) {
        effect_add_spawn_points* gain = spawn_points_effect.get();
        // The player and receiver are set at every payoff rather than trusted from construction,
        // where the owner could have been null.
        gain->set_player(game, player);
        gain->receiving_player = owner->controller;
        // The effect is only queued here, not applied; resolve still drops the listener and
        // returns false afterwards.
        pending_actions.push_back(gain);
    }
    drop_gambit_listener(game, &award_listener);
    return false;
}

void gambit_energy::on_sub_action_done(game_state* game, action* child, bool) {
    const int next = gambit_step_after_offer(this, child, gambit_step::award_seen, energy_gambit_finished);
    // A negative result leaves the step unchanged.
    if (next >= 0) set_gambit_step(game, this, next);
}
