/*
 * Runs the Battle Gambit through the shared gambit helpers. At step ready, resolve opens the offer
 * and registers award_listener. The listener moves the step to award_seen when the awaited award
 * arrives. on_sub_action_done turns the finished offer into the next step. On the resolve after
 * that, if the benefit is due, the owner's controller is set as first action player and its
 * opponent as second. That resolve then drops the listener. Outside a spawn phase, resolve returns
 * false before any of this.
 */
#include "abilities/library/gambits/gambit_battle.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_offer.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

namespace {
// The step handed to gambit_step_after_offer for the declined or unrewarded outcome.
const int battle_gambit_finished = 5;
}

gambit_battle::gambit_battle(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_GAMBIT_BATTLE, owner_, activation_type_, activation_cost_) {
    state = gambit_step::ready;
    desc = "Battle Gambit";
    desc_long =
        "Use only during a spawn phase. You may let each opponent gain 1 victory point. If you do, you take both "
        "action phases of this turn first.";
    award_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_victory_point_awarded(id, game, text, data);
    };
}

void gambit_battle::reset(game_state* game) {
    activated_ability::reset(game);
    set_gambit_step(game, this, gambit_step::ready);
}

void gambit_battle::on_victory_point_awarded(int, game_state* game, const std::string&, void* data) {
    if (is_awaited_gambit_award(this, data)) set_gambit_step(game, this, gambit_step::award_seen);
}

bool gambit_battle::resolve(game_state* game) {
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // This test comes before the ready check, so outside a spawn phase no offer is made and no
    // listener is registered or dropped.
    if (phase_id != PHASE_ID_SPAWN_P1 && phase_id != PHASE_ID_SPAWN_P2) return false;
    if (state == gambit_step::ready) {
        offer_gambit(game, this, &award_listener);
        return true;
    }
    if (state == gambit_step::benefit_due) {
        ::player* controller = owner->controller;
        game->journal_set_player(&game->action_first_player, controller);
        game->journal_set_player(&game->action_second_player, controller->opponent);
    }
    drop_gambit_listener(game, &award_listener);
    return false;
}

void gambit_battle::on_sub_action_done(game_state* game, action* child, bool) {
    const int next = gambit_step_after_offer(this, child, gambit_step::award_seen, battle_gambit_finished);
    // A negative result means the finished child does not change the step.
    if (next >= 0) set_gambit_step(game, this, next);
}
