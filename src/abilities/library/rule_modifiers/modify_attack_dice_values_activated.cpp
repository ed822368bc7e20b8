/*
 * A one-shot change of the running attack's dice faces, paid as an activated ability. Unlike the
 * static version, it rewrites the attack's stored dice text. It shares the face-replacement helper
 * with that version.
 */
#include "abilities/library/rule_modifiers/modify_attack_dice_values_activated.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/rule_modifiers/modify_attack_dice_values.h"
#include "actions/action_attack.h"
#include "game/game_state.h"

modify_attack_dice_values_activated::modify_attack_dice_values_activated(piece* owner_, char val_to_replace_,
                                                                         char replacement_val_, int activation_type_,
                                                                         int activation_cost_,
                                                                         const std::string& desc_,
                                                                         const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED, owner_, activation_type_, activation_cost_),
      val_to_replace(val_to_replace_), replacement_val(replacement_val_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool modify_attack_dice_values_activated::resolve(game_state* game) {
    // Takes the game's running battle as an attack; null means no attack is running.
    action_attack* attack = static_cast<action_attack*>(game->current_battle);
    if (attack != nullptr) {
        // The copy is edited first, so the journal write happens only when the helper reports a
        // real change. That write goes through the game's journal rather than assigning the field
        // directly.
        changed_faces = attack->dice_text;
        if (replace_die_faces(changed_faces, val_to_replace, replacement_val))
            game->journal_set_string(&attack->dice_text, changed_faces);
    }
    // Reported whether or not an attack was running, so the resolution is raised even when nothing
    // changed.
    raise_resolved(game, resolved_targets);
    return false;
}
