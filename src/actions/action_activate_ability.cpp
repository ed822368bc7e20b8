#include "actions/action_activate_ability.h"

#include <cstdint>

#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

namespace {

// The event of an activation that was paid for but did not resolve.
const int activation_did_not_resolve_event = 1005;

// The owner's shown name and the ability's own text in quotes, as the
// activation texts name an ability.
std::string ability_phrase(const activated_ability* a) {
    std::string display = a->to_string();
    std::string phrase = a->owner->display_name + "'s ability";
    if (!display.empty()) phrase += " '" + display + "'";
    return phrase;
}

}  // namespace

action_activate_ability::action_activate_ability()
    : cost(0), pay_cost(false), activating_player(nullptr), ability(nullptr) {
    type_id = class_type_id;
}

void action_activate_ability::init(::player* chooser, ::player* activating, activated_ability* ability_, int cost_,
                                   bool pay_cost_, const activation_payer& payer_) {
    player = chooser;
    activating_player = activating;
    ability = ability_;
    cost = cost_;
    pay_cost = pay_cost_;
    payer = payer_;
    parent = nullptr;
}

bool action_activate_ability::equals(const action& other) const {
    const action_activate_ability* that = dynamic_cast<const action_activate_ability*>(&other);
    if (that == nullptr) return false;
    if (ability == nullptr || that->ability == nullptr) {
        if (ability != that->ability) return false;
    } else if (!ability->equals(*that->ability)) {
        return false;
    }
    return action::equals(other);
}

std::string action_activate_ability::to_string() const {
    std::string text = "Activate " + ability->owner->display_name + "'s ability";
    if (!ability->desc.empty()) text += ": " + ability->desc;
    return text;
}

bool action_activate_ability::execute(game_state* game, action_group_list& out) {
    const int type = ability->activation_type;
    const bool blade = type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT ||
                       type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;

    // The payment stands even when the ability then does not resolve.
    if (pay_cost) game->pay_activation_cost(ability, cost, payer);

    // A blade ability's use is recorded only when an attack paid for it.
    const bool record = blade ? payer.is_set() : true;
    bool resolves = game->activate_ability(ability, record);
    // A combat blade ability activated by no attack has no combat to act in.
    if (!payer.is_set() && type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT && game->current_battle == nullptr)
        resolves = false;
    // Blades that are to be paid need an attack to pay them: without one
    // nothing was paid, and the ability does not resolve for free.
    if (pay_cost && blade && payer.attack() == nullptr && game_state::blades_for_activation_cost(cost) > 0)
        resolves = false;

    if (!resolves) {
        if (!game->anyone_searching()) {
            event_entity::raise_event(activation_did_not_resolve_event, game,
                                      ability_phrase(ability) + " activated but did not resolve", nullptr);
        }
        return false;
    }

    ability->restore_player(game);
    ability->set_player(game, activating_player);
    ability->set_activation_zone(game, ability->owner->zone);
    ability->set_activating_action(game, this);
    event_entity::notify_event(EVENT_ID_ABILITY_ACTIVATED, game, ability);
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, ability_phrase(ability) + " activated",
                                  reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_ABILITY_ACTIVATED)));
    }
    ability->reset(game);
    out.push_back(game->make_single_action_group(ability));
    return false;
}
