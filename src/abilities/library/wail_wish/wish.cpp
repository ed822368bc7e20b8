/*
 * Implements Wish as a loop of free activations. Each resolve scans the running attack's
 * attackers, offers every eligible one-blade or multiblade ability as an alternative, and returns
 * true while any is offered. on_sub_action_done records a creature once its activation finishes,
 * which drops all its abilities from the next scan. With no attack running, or nothing eligible,
 * resolve reports and returns false.
 */
#include "abilities/library/wail_wish/wish.h"

#include <algorithm>

#include "actions/action_activate_ability.h"
#include "actions/action_attack.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/state_change.h"

namespace {

// Room for every piece of two full warbands.
const std::size_t wish_list_room = 64;

// Only these two cost kinds count as blade abilities for Wish.
bool wish_cost_is_one_blade(int activation_cost) {
    return activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE ||
           activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE;
}

}  // namespace

wish::wish(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Wish";
    desc_long = "Assign (B) to one blade ability of each other creature you control that attacked this combat, "
                "if that assignment is allowed.";
    served.reserve(wish_list_room);
    blade_abilities.reserve(wish_list_room);
}

wish::~wish() {}

void wish::reset(game_state* game) {
    if (!served.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &served, nullptr);
}

bool wish::resolve(game_state* game) {
    // This is null when no battle is running or the battle is not an attack; both cases go
    // straight to the report.
    action_attack* attack = dynamic_cast<action_attack*>(game->current_battle);
    bool offered = false;
    if (attack != nullptr) {
        const ::player* controller = owner->controller;
        for (piece* attacker : attack->attackers) {
            if (!game->is_other_friendly_creature(controller, owner, attacker)) continue;
            // Fills the member working list for this attacker; the same list is reused for each
            // attacker.
            game->get_blade_abilities(attacker, blade_abilities);
            for (activated_ability* a : blade_abilities) {
                if (!wish_cost_is_one_blade(a->activation_cost)) continue;
                // A served creature gets no more offers, so each creature activates at most one
                // ability per resolution.
                if (std::find(served.begin(), served.end(), attacker) != served.end()) continue;
                if (game->was_ability_used(a)) continue;
                if (!a->can_use(game)) continue;
                if (!a->conditions_met(game)) continue;
                action_activate_ability* activation = game->take_pooled<action_activate_ability>();
                // The ability's own cost is passed together with an activation_payer built from
                // the running attack.
                activation->init(player, player, a, a->activation_cost, false, activation_payer(attack));
                offer_alternative(game, activation);
                offered = true;
            }
        }
    }
    if (offered) return true;
    raise_resolved(game, resolved_targets);
    return false;
}

void wish::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // child_more true means the activation still has further steps; the creature is recorded only
    // once the activation has finished.
    if (child->type_id != action_activate_ability::class_type_id || child_more) return;
    piece* creature = static_cast<action_activate_ability*>(child)->ability->owner;
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &served, creature);
    if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
}
