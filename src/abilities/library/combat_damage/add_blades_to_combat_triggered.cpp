/*
 * Runs a triggered ability that adds blades to the current battle. should_trigger accepts only
 * regular attacks in which at least one declared attacker meets the piece conditions. resolve
 * re-arms the one blades effect the ability owns, giving it the current player and parent and the
 * evaluated count, and pushes it as the pending action. It does nothing when no battle is running.
 */
#include "abilities/library/combat_damage/add_blades_to_combat_triggered.h"

#include "calculations/calculation.h"
#include "effects/effect_add_blades_to_combat.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"

add_blades_to_combat_triggered::add_blades_to_combat_triggered(piece* owner_,
                                                               const condition_list& piece_conditions_,
                                                               calculation* num_blades_calculation_,
                                                               const std::string& desc_,
                                                               const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS),
      piece_conditions(piece_conditions_),
      num_blades_calculation(num_blades_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
    // The effect is built once with 0 blades; its player may be null here and is set again at each
    // resolve.
    blades_effect.reset(new effect_add_blades_to_combat(owner != nullptr ? owner->controller : nullptr, this, 0));
}

add_blades_to_combat_triggered::~add_blades_to_combat_triggered() {}

bool add_blades_to_combat_triggered::should_trigger(game_state* game, void* event_data, bool*) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // Missing event data and non-regular attack types never trigger.
    if (declared == nullptr || declared->attack_type != ATTACK_TYPE_REGULAR) return false;
    for (piece* attacker : declared->attackers) {
        // One matching attacker is enough to trigger.
        if (piece_conditions_met(piece_conditions, game, this, attacker)) return true;
    }
    return false;
}

bool add_blades_to_combat_triggered::resolve(game_state* game) {
    // Resolving after the battle is over offers nothing.
    if (game->current_battle == nullptr) return false;
    blades_effect->set_player(game, player);
    blades_effect->set_parent(game, parent);
    // The count is evaluated now, against the parent action; with no calculation it is 0.
    blades_effect->num_blades = num_blades_calculation != nullptr
                                    ? num_blades_calculation->evaluate(game, this, calculation_extra::of_action(parent))
                                    : 0;
    // The description is refreshed after the count changes, so it shows the new number.
    blades_effect->update_description(game);
    // The pushed pointer is the owned effect itself, so each resolve reuses the same object.
    pending_actions.push_back(blades_effect.get());
    return false;
}
