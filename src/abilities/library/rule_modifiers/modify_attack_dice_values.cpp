/*
 * Makes each rolled die face equal to one character read as another, for attacks in which the
 * owner attacks. bind stores a lambda that forwards to hook. apply registers that stored
 * function's address in the game's attack-dice modifier list at the modify layer, and unapply
 * removes the same address. bind must therefore run before apply, and the object must stay alive
 * while it is registered.
 */
#include "abilities/library/rule_modifiers/modify_attack_dice_values.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "actions/action_attack.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

// Compares every character, but sets changed only when a matching face differs from its
// replacement. For example, "1362" with '6' to '1' gives "1312" and true, while from equal to to
// leaves the text as it was and gives false.
bool replace_die_faces(std::string& faces, char from, char to) {
    bool changed = false;
    for (char& face : faces) {
        if (face != from) continue;
        if (face != to) changed = true;
        face = to;
    }
    return changed;
}

modify_attack_dice_values::modify_attack_dice_values(piece* owner_, char val_to_replace_, char replacement_val_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES, owner_), val_to_replace(val_to_replace_),
      replacement_val(replacement_val_) {
    desc = desc_;
    desc_long = desc_long_;
}

void modify_attack_dice_values::bind(game_state*, const std::vector<piece*>&) {
    // The list holds a pointer to this member, so the lambda captures this and forwards the
    // arguments unchanged.
    hook_function = [this](std::string& faces, game_state* game, action_attack* attack) {
        return hook(faces, game, attack);
    };
}

void modify_attack_dice_values::apply(game_state* game) {
    add_hook(game, game->attack_dice_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void modify_attack_dice_values::unapply(game_state* game) {
    remove_hook(game, game->attack_dice_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool modify_attack_dice_values::hook(std::string& faces, game_state* game, action_attack* attack) {
    if (attack == nullptr) return false;
    if (!is_active(game) || !can_use(game)) return false;
    // A linear search over the attackers, so the defender's owner, or an owner that is not
    // attacking, changes nothing.
    if (std::find(attack->attackers.begin(), attack->attackers.end(), owner) == attack->attackers.end()) return false;
    replace_die_faces(faces, val_to_replace, replacement_val);
    return true;
}
