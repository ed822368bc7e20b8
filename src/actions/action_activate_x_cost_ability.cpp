/*
 * Activates a variable-cost ability for one chosen X. init stores the ability, its base cost, X,
 * the two parts of the payment and the payer. When the action executes, it pays the summed parts,
 * reports the activation and asks the game whether the ability resolves. Only when it does is the
 * ability bound to its owner's controller, cell, this action and X, then reset and handed on as
 * the next single action group.
 */
#include "actions/action_activate_x_cost_ability.h"

#include "abilities/framework/activated_ability.h"
#include "foundation/saturating.h"
#include "game/action_group_list.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

action_activate_x_cost_ability::action_activate_x_cost_ability()
    : ability(nullptr), base_cost(0), x(0), fixed_amount(0), x_amount(0), payer(nullptr) {
    type_id = class_type_id;
}

void action_activate_x_cost_ability::init(::player* chooser, activated_ability* ability_, int base_cost_, int x_,
                                          int fixed_amount_, int x_amount_, ::player* payer_) {
    player = chooser;
    ability = ability_;
    base_cost = base_cost_;
    x = x_;
    fixed_amount = fixed_amount_;
    x_amount = x_amount_;
    payer = payer_;
    parent = nullptr;
}

bool action_activate_x_cost_ability::equals(const action& other) const {
    const action_activate_x_cost_ability* that = dynamic_cast<const action_activate_x_cost_ability*>(&other);
    if (that == nullptr) return false;
    if (ability == nullptr || that->ability == nullptr) {
        if (ability != that->ability) return false;
    } else if (!ability->equals(*that->ability)) {
        return false;
    }
    // fixed_amount, x_amount and payer are not compared, so two activations with the same ability,
    // base cost and X count as equal even when they pay differently.
    return base_cost == that->base_cost && x == that->x && action::equals(other);
}

std::string action_activate_x_cost_ability::to_string() const {
    std::string text = "Activate " + ability->owner->display_name + "'s variable ability";
    std::string display = ability->to_string();
    if (!display.empty()) text += ": " + display;
    text += " [";
    // The base part is left out when it is 0. For example, base 2 and X 3 give " [2/X=3]", while
    // base 0 and X 3 give " [X=3]".
    if (base_cost != 0) text += std::to_string(base_cost) + "/";
    text += "X=" + std::to_string(x) + "]";
    return text;
}

bool action_activate_x_cost_ability::execute(game_state* game, action_group_list& out) {
    // The two parts are paid as one sum; for example, 2 and 3 pay 5. With no payer nothing is
    // paid.
    if (payer != nullptr) game->pay_activation_cost(ability, add_clamped(fixed_amount, x_amount), activation_payer(payer));

    // Told before the ability is asked whether it can resolve.
    if (!game->anyone_searching()) {
        std::string text = ability->desc.empty()
                               ? ability->owner->display_name + "'s variable ability activated with X payment (" +
                                     std::to_string(x) + ")"
                               : "Variable ability " + ability->to_string() + " activated with X payment (" +
                                     std::to_string(x) + ")";
        event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
    }

    // The use is recorded only when someone paid. If the ability cannot resolve, the payment and
    // the text above still stand and the action ends here.
    if (!game->activate_ability(ability, payer != nullptr)) return false;

    // The ability acts for its owner's current controller, not for the chooser of this action.
    ability->set_player(game, ability->owner->controller);
    ability->set_activation_zone(game, ability->owner->zone);
    ability->set_activating_action(game, this);
    // X goes to the ability as its payment before the reset and before it is handed on.
    ability->set_x_payment(game, x);
    ability->reset(game);
    out.push_back(game->make_single_action_group(ability));
    return false;
}
