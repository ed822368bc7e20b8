/*
 * Grand Melee fires on a regular-attack declaration that lists its owner. resolve offers each cell
 * next to the owner's as an alternative choice, and on_sub_action_done receives the chosen cell.
 * That cell's other friendly creatures contribute their summed power and clones of their blade
 * abilities. Three pooled effects are then applied and filed until the combat ends: the gained
 * abilities, the power bonus if it is positive, and the opening of the cell to damage.
 */
#include "abilities/library/combat_outcomes/grand_melee.h"

#include <algorithm>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "actions/action_choose_zone.h"
#include "effects/effect_assign_damage_in_cell.h"
#include "effects/effect_attribute_modify.h"
#include "effects/effect_gain_activated_abilities.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"

grand_melee::grand_melee(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS), power_attribute{PIECE_ATTRIBUTE_POWER} {
    desc = "Grand Melee";
    desc_long = "When this creature attacks, choose an adjacent cell. Until the end of the combat, this creature "
                "gains the blade abilities and the total power of the allied creatures there, and its damage may "
                "be assigned to the pieces there.";
    // Room is reserved once so that filling these lists during a use usually allocates nothing.
    ally_abilities.reserve(16);
    copies.reserve(16);
}

bool grand_melee::should_trigger(game_state*, void* event_data, bool*) {
    if (event_data == nullptr) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // Other attack types, such as those of non-regular strikes, never trigger it.
    if (declared->attack_type != ATTACK_TYPE_REGULAR) return false;
    return std::find(declared->attackers.begin(), declared->attackers.end(), owner) != declared->attackers.end();
}

bool grand_melee::resolve(game_state* game) {
    // An owner with no zone gets no choices, and on_sub_action_done is not reached through a
    // choice.
    if (owner->zone == nullptr) return false;
    for (zone* cell : owner->zone->adjacent) {
        action_choose_zone* choice = game->take_pooled<action_choose_zone>();
        choice->init(player, cell, desc);
        offer_alternative(game, choice);
    }
    return false;
}

void grand_melee::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr || child->type_id != action_choose_zone::class_type_id) return;
    zone* cell = static_cast<action_choose_zone*>(child)->zone;
    if (cell == nullptr) return;
    int total = 0;
    // The list is emptied once per use; ally_abilities is emptied once per ally.
    copies.clear();
    for (piece* q : cell->pieces) {
        // Only creatures friendly to the owner's controller count, and the owner itself does not.
        if (!game->is_other_friendly_creature(owner->controller, owner, q)) continue;
        // Power is read through the current modifiers and summed with clamping; allies with 2 and
        // 3 power give a total of 5.
        total = add_clamped(total, run_power_modifiers(game->power_modifiers, game, q));
        ally_abilities.clear();
        run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, q, ally_abilities);
        for (activated_ability* a : ally_abilities) {
            // Only blade abilities, of both the combat and non-combat activation types, are lent.
            if (a->activation_type != ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT &&
                a->activation_type != ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT)
                continue;
            activated_ability* copy = dynamic_cast<activated_ability*>(kept_clone(game, a, owner));
            // A clone that is not an activated ability is left out.
            if (copy != nullptr) copies.push_back(copy);
        }
    }
    // The gain effect is filed even when no copies were made.
    effect_gain_activated_abilities* gained = game->take_pooled<effect_gain_activated_abilities>();
    gained->init_list(player, this, copies, owner, false);
    gained->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, gained);
    // A total of zero or less, for instance when one ally has negative power, gives no bonus.
    if (total > 0) {
        effect_attribute_modify* bonus = game->take_pooled<effect_attribute_modify>();
        bonus->init(player, this, owner, power_attribute, total);
        bonus->apply(game);
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, bonus);
    }
    // The cell is opened to damage whatever allies it held, even none.
    effect_assign_damage_in_cell* opened = game->take_pooled<effect_assign_damage_in_cell>();
    opened->init(player, this, cell);
    opened->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, opened);
}
