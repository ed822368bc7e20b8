#include "abilities/framework/activate_blade_ability.h"

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "actions/action_attack.h"
#include "actions/action_pass_on_may.h"
#include "conditions/piece_in_play.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {

// Room for one piece's blade abilities, so that listing them does not
// allocate once warm.
const std::size_t blade_abilities_room = 16;

}  // namespace

activate_blade_ability::activate_blade_ability(const condition_list& piece_conditions_, bool pay_cost_,
                                               bool is_may_ability_, bool dont_allow_combat_abilities_)
    : piece_conditions(piece_conditions_),
      is_may_ability(is_may_ability_),
      pay_cost(pay_cost_),
      dont_allow_combat_abilities(dont_allow_combat_abilities_),
      walking(false) {
    blade_abilities.reserve(blade_abilities_room);
}

template <typename Visit>
void activate_blade_ability::visit_blade_abilities(game_state* game, ability* asking, Visit visit) {
    // A question asked during the walk (a hook of a blade ability's test)
    // that walks again gets a list of its own.
    std::vector<activated_ability*> nested;
    const bool outer = !walking;
    std::vector<activated_ability*>& blades = outer ? blade_abilities : nested;
    walking = true;
    bool going_on = true;
    // A filter holding the in-play test refuses the pieces off the board
    // whatever else it asks, so those are passed over unasked.
    const bool board_only = filter_skips_off_board(piece_conditions, game);
    for (piece* p : game->all_pieces) {
        if (!going_on) break;
        if (board_only && !piece_in_play::holds(p)) continue;
        if (!piece_conditions_met(piece_conditions, game, asking, p)) continue;
        game->get_blade_abilities(p, blades);
        for (activated_ability* blade : blades) {
            going_on = visit(p, blade);
            if (!going_on) break;
        }
    }
    blades.clear();
    if (outer) walking = false;
}

bool activate_blade_ability::offer_blade_activations(game_state* game, ability* offering) {
    // The running attack pays the blades; outside a combat there is none.
    action_attack* attack = static_cast<action_attack*>(game->current_battle);
    bool offered = false;
    visit_blade_abilities(game, offering, [&](piece* p, activated_ability* blade) {
        if (blade->activation_cost != ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE) return true;
        if (dont_allow_combat_abilities && blade->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT)
            return true;
        if (!blade->can_use(game)) return true;
        action_activate_ability* activation = game->take_pooled<action_activate_ability>();
        activation->init(offering->player, p->controller, blade, blade->activation_cost, pay_cost,
                         activation_payer(attack));
        offering->pending_actions.push_back(activation);
        offered = true;
        return true;
    });
    if (offered && is_may_ability) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(offering->player, offering->player, offering->owner, offering->desc);
        offering->pending_actions.push_back(pass);
    }
    return false;
}

bool activate_blade_ability::has_non_combat_blade_target(game_state* game, ability* asking) {
    bool found = false;
    visit_blade_abilities(game, asking, [&](piece*, activated_ability* blade) {
        found = blade->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT &&
                blade->activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE && blade->can_use(game) &&
                blade->conditions_met(game);
        return !found;
    });
    return found;
}
