/*
 * Runs a journaled chain of special attacks by the owner, driven by a small step state and a
 * damage listener. reset puts the chain at the offer step, empties chained_pieces and registers
 * damage_listener. Each resolve in the offer step offers one attack per unchained piece that
 * passes the conditions. on_sub_action_done records the chosen defender when its attack starts and
 * adds it to chained_pieces when the attack ends. on_damage_assigned puts the state back to the
 * offer step when that defender takes enough damage; otherwise the next resolve ends the chain,
 * stops listening and reports the chained pieces.
 */
#include "abilities/library/special_attacks/warpstrike_chain_x.h"

#include <algorithm>

#include "abilities/framework/action_and.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"

namespace {

const int chain_step_offer = 1;
const int chain_step_attacked = 2;

// Notified when an attack other than a combat's regular attack ends.
const int chain_attack_ended_event = 2008;

// Room for every piece of two full warbands.
const std::size_t chain_room = 64;

}  // namespace

warpstrike_chain_x::warpstrike_chain_x(piece* owner_, const condition_list& piece_conditions_,
                                       calculation* x_calculation_, const std::string& desc_,
                                       const std::string& desc_long_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      x_calculation(x_calculation_),
      last_target(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    chained_pieces.reserve(chain_room);
    // The lambda captures this, so the listener is only usable while the ability lives. It
    // forwards every event it is registered for to on_damage_assigned, which does the filtering.
    damage_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_damage_assigned(event_id, game, text, data);
    };
}

warpstrike_chain_x::~warpstrike_chain_x() { damage_listener = nullptr; }

void warpstrike_chain_x::reset(game_state* game) {
    game->journal_set_int(&state, chain_step_offer);
    if (!chained_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &chained_pieces, nullptr);
    event_entity::add_event_listener(game, chain_attack_ended_event, &damage_listener);
    event_entity::add_event_listener(game, EVENT_ID_DAMAGE_ASSIGNED, &damage_listener);
}

bool warpstrike_chain_x::resolve(game_state* game) {
    // Any other state means the last attack's damage fell short of the defense, so the chain
    // stops. Example: with defense 3 after modifiers, 4 damage in one assignment sets the state
    // back to 1 and a new round of offers follows; 2 damage leaves it at 2 and end_chain runs.
    if (state == chain_step_offer) {
        // Cleared so that on_sub_action_done treats the next attack's start as new and records its
        // defender.
        game->journal_set_piece(&last_target, nullptr);
        const std::vector<piece*>& pieces = game->all_pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            piece* candidate = pieces[i];
            // Pieces already attacked in this chain are skipped, so each round offers fewer
            // targets.
            if (std::find(chained_pieces.begin(), chained_pieces.end(), candidate) != chained_pieces.end()) continue;
            if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
            const int x = special_attack_dice(game, this, x_calculation, candidate);
            offer_owner_attack(game, this, desc, candidate->zone, x, candidate, true);
        }
        // With no candidate left, the chain ends at once below.
        if (!pending_actions.empty()) return true;
    }
    end_chain(game);
    return false;
}

void warpstrike_chain_x::end_chain(game_state* game) {
    event_entity::remove_event_listener(game, chain_attack_ended_event, &damage_listener);
    event_entity::remove_event_listener(game, EVENT_ID_DAMAGE_ASSIGNED, &damage_listener);
    raise_resolved(game, chained_pieces);
}

void warpstrike_chain_x::on_sub_action_done(game_state* game, action* child, bool child_more) {
    if (child->type_id != action_special_attack::class_type_id) return;
    const action_special_attack* attack = static_cast<const action_special_attack*>(child);
    if (attack->defenders.empty()) return;
    piece* target = attack->defenders.front();
    // The attack has started: from now on its damage to the target may
    // carry the chain on. The target stays recorded while the attack runs.
    if (last_target == nullptr) {
        game->journal_set_int(&state, chain_step_attacked);
        game->journal_set_piece(&last_target, target);
    }
    // Only the finished attack adds its defender, so each attack lists its defender once, however
    // many progress calls arrive.
    if (child_more) return;
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &chained_pieces, target);
    // Journaled only when it changes, so an undo restores the earlier flag.
    if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
}

void warpstrike_chain_x::on_damage_assigned(int event_id, game_state* game, const std::string&, void* data) {
    if (event_id != EVENT_ID_DAMAGE_ASSIGNED || data == nullptr || last_target == nullptr) return;
    const event_info_damage_assigned* info = static_cast<const event_info_damage_assigned*>(data);
    if (info->piece != last_target) return;
    // The damage must reach the defender's defense as the game's modifiers give it now; a lower
    // amount leaves the state at 2.
    if (info->amount < run_defense_modifiers(game->defense_modifiers, game, last_target)) return;
    if (state != chain_step_offer) game->journal_set_int(&state, chain_step_offer);
}
