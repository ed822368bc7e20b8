/*
 * Rip resolves in two steps, kept in state. The first offers one choice for each qualifying
 * single-blade ability on each matching piece. on_sub_action_done records the choice and moves to
 * step two. That step activates the owner's kept copy of the chosen ability. Once that activation
 * has run, on_sub_action_done grants the copy until the phase exits and reports the resolution
 * without targets.
 */
#include "abilities/library/reactive/rip.h"

#include "abilities/catalogue/ability_cloning.h"
#include "actions/action_activate_ability.h"
#include "actions/action_attack.h"
#include "actions/action_choose_single_blade_ability.h"
#include "effects/effect_gain_activated_abilities.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"

namespace {

// Room for one piece's activated abilities, so that listing them does not
// allocate once warm.
const std::size_t rip_listed_room = 16;

bool rip_takes(const activated_ability* candidate) {
    return candidate->activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE &&
           candidate->type_id != ABILITY_TYPE_RIP;
}

}  // namespace

rip::rip(piece* owner_, const condition_list& piece_conditions_, int activation_type_, int activation_cost_,
         const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      chosen_ability(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    // The constructor sets the first step directly; reset sets the same value through the journal.
    state = choose_step;
    listed_.reserve(rip_listed_room);
}

rip::~rip() {}

void rip::reset(game_state* game) {
    game->journal_set_int(&state, choose_step);
    game->journal_set_ptr(reinterpret_cast<void**>(&chosen_ability), nullptr);
}

int rip::offer_single_blade_abilities(game_state* game) {
    int offered = 0;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        // The list is cleared before each piece, so it holds only that piece's current abilities
        // as the modifier runner leaves them.
        listed_.clear();
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, candidate, listed_);
        for (activated_ability* source : listed_) {
            if (!rip_takes(source)) continue;
            action_choose_single_blade_ability* choice = game->take_pooled<action_choose_single_blade_ability>();
            choice->init(player, source, desc);
            choice->set_parent(game, this);
            pending_actions.push_back(choice);
            ++offered;
        }
    }
    // The list is cleared again at the end, so the reused list keeps no ability pointers between
    // resolutions.
    listed_.clear();
    return offered;
}

void rip::finish_without_targets(game_state* game) { raise_resolved(game, resolved_targets, type_id); }

bool rip::resolve(game_state* game) {
    if (state == choose_step) {
        // With at least one offer, true keeps Rip waiting for the choice; with none, the
        // resolution is reported at once.
        if (offer_single_blade_abilities(game) > 0) return true;
        finish_without_targets(game);
        return false;
    }
    // Step 2 with nothing chosen, or any other state, falls through to the report without targets.
    if (state == activate_step && chosen_ability != nullptr) {
        // A source the cloner cannot copy gives no copy: nothing to activate.
        activated_ability* copy = dynamic_cast<activated_ability*>(kept_clone(game, chosen_ability, owner));
        // A copy that cannot be used or fails its activation conditions is not activated; the path
        // then falls through to the report.
        if (copy != nullptr && copy->can_use(game) && copy->conditions_met(game)) {
            action_activate_ability* activation = game->take_pooled<action_activate_ability>();
            // The activation is queued as a child of Rip, and false is returned. Granting the copy
            // and reporting the resolution wait until on_sub_action_done sees this activation.
            activation->init(player, player, copy, copy->activation_cost, false,
                             activation_payer(static_cast<action_attack*>(game->current_battle)));
            activation->set_parent(game, this);
            pending_actions.push_back(activation);
            return false;
        }
    }
    finish_without_targets(game);
    return false;
}

void rip::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_choose_single_blade_ability::class_type_id) {
        activated_ability* chosen =
            static_cast<activated_ability*>(static_cast<action_choose_single_blade_ability*>(child)->ability);
        game->journal_set_ptr(reinterpret_cast<void**>(&chosen_ability), chosen);
        // The chosen ability is recorded before the state moves on, so the next resolve finds both
        // in place.
        game->journal_set_int(&state, activate_step);
        return;
    }
    if (child->type_id == action_activate_ability::class_type_id) {
        activated_ability* copy = static_cast<action_activate_ability*>(child)->ability;
        effect_gain_activated_abilities* grant = game->take_pooled<effect_gain_activated_abilities>();
        // The grant is applied immediately and filed to end at EVENT_ID_PHASE_EXIT, so the owner
        // holds the copy for the rest of the phase.
        grant->init(player, this, copy, owner, false);
        grant->apply(game);
        game->add_effect_until(EVENT_ID_PHASE_EXIT, grant);
        finish_without_targets(game);
    }
}
