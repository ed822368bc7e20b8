/*
 * Runs an activated ability that counts every piece in the game meeting the conditions and adds
 * that count as blade damage, or subtracts it when `add_to` is false. The one owned damage effect
 * is re-armed and pushed, and resolution is reported.
 */
#include "abilities/library/combat_damage/add_to_combat_damage_x.h"

#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"

add_to_combat_damage_x::add_to_combat_damage_x(piece* owner_, const condition_list& calc_x_conditions_,
                                               bool add_to_, const std::string& desc_,
                                               const std::string& desc_long_, int activation_type_,
                                               int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      calc_x_conditions(calc_x_conditions_),
      add_to(add_to_) {
    desc = desc_;
    desc_long = desc_long_;
    damage_effect.reset(
        new effect_add_to_combat_damage(owner != nullptr ? owner->controller : nullptr, this, 0, DAMAGE_TYPE_BLADE));
}

add_to_combat_damage_x::~add_to_combat_damage_x() {}

bool add_to_combat_damage_x::resolve(game_state* game) {
    if (game->current_battle == nullptr) return false;
    // The count is taken at resolve time and goes over `all_pieces`, not only one zone.
    int matching = 0;
    for (piece* candidate : game->all_pieces) {
        if (piece_conditions_met(calc_x_conditions, game, this, candidate)) ++matching;
    }
    // With 3 matching pieces, `add_to` true gives +3 and false gives -3.
    rearm_combat_damage(game, damage_effect.get(), owner, add_to ? matching : -matching, player, parent);
    pending_actions.push_back(damage_effect.get());
    raise_resolved(game, resolved_targets);
    return false;
}
