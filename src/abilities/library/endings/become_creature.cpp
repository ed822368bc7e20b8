/*
 * Activated ability that makes one picked piece a creature for a while. resolve offers one pooled
 * change per piece passing the conditions, each built from the three shared calculations.
 * on_sub_action_done hands the executed change to the game under expire_id, which ends it at that
 * event.
 */
#include "abilities/library/endings/become_creature.h"

#include "effects/effect_become_creature.h"
#include "conditions/condition.h"
#include "game/game_state.h"

become_creature::become_creature(piece* owner_, const condition_list& piece_conditions_,
                                 calculation* power_calculation_, calculation* defense_calculation_,
                                 calculation* life_calculation_, int expire_id_, int activation_type_,
                                 int activation_cost_, const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      power_calculation(power_calculation_),
      defense_calculation(defense_calculation_),
      life_calculation(life_calculation_),
      expire_id(expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool become_creature::resolve(game_state* game) {
    // Every piece of the game is scanned, whatever its zone. When no piece matches, nothing is
    // offered and the ability resolves with no choice.
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        effect_become_creature* change = game->take_pooled<effect_become_creature>();
        change->init(player, this, candidate, power_calculation, defense_calculation, life_calculation);
        offer_alternative(game, change);
    }
    return false;
}

void become_creature::on_sub_action_done(game_state* game, action* child, bool) {
    // A null child, or one of another type, is ignored, so only a picked change gets filed.
    if (child == nullptr || child->type_id != effect_become_creature::class_type_id) return;
    game->add_effect_until(expire_id, static_cast<effect_become_creature*>(child));
}
