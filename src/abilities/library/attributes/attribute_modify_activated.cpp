/*
 * An activated ability whose resolve evaluates the calculation once. It then takes a pooled follow
 * effect and initialises it with the piece conditions, attributes and amount. The effect is
 * applied and filed with the game to end at expire_id. Resolution ends in this one call.
 */
#include "abilities/library/attributes/attribute_modify_activated.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_attribute_modify_follow.h"
#include "game/expiry_events.h"
#include "game/game_state.h"

attribute_modify_activated::attribute_modify_activated(piece* owner_, ::calculation* calculation_,
                                                       const condition_list& piece_conditions_,
                                                       const std::vector<int>& attribute_types_, int expire_id_,
                                                       int activation_type_, int activation_cost_,
                                                       const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      expire_id(expire_id_),
      calculation(calculation_),
      attribute_types(attribute_types_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

attribute_modify_activated::~attribute_modify_activated() {}

bool attribute_modify_activated::resolve(game_state* game) {
    // Fixed now: later changes of what the calculation would give do not
    // reach the effect.
    const int amount = calculation_value(calculation, game, this, calculation_extra::none());
    if (is_expiry_event_id(expire_id)) {
        // init runs before apply so the effect knows its amount and pieces when it takes hold;
        // filing comes last, once it is in force.
        effect_attribute_modify_follow* follow = game->take_pooled<effect_attribute_modify_follow>();
        follow->init(player, this, owner, piece_conditions, attribute_types, amount);
        follow->apply(game);
        game->add_effect_until(expire_id, follow);
    }
    // Reported whether or not an effect was made.
    raise_resolved(game, resolved_targets);
    return false;
}
