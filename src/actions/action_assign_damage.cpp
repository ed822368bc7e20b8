/*
 * Deals an ability's damage to one piece outside an attack. init stores the acting player, the
 * source, the target and the amount, and takes the source's damage flags. When it executes, the
 * amount passes through the assigned-damage modifiers, with the source and its flags, and only a
 * positive result is handed to the game state to assign.
 */
#include "actions/action_assign_damage.h"

#include "abilities/catalogue/ability_damage_source_flags.h"
#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

action_assign_damage::action_assign_damage() : piece(nullptr), source(nullptr), amount(0), damage_flags(0) {
    type_id = class_type_id;
}

void action_assign_damage::init(::player* acting, ability* damage_source, ::piece* target, int damage) {
    player = acting;
    source = damage_source;
    piece = target;
    amount = damage;
    parent = nullptr;
    damage_flags = ability_damage_source_flags(damage_source);
}

bool action_assign_damage::equals(const action& other) const {
    const action_assign_damage* that = dynamic_cast<const action_assign_damage*>(&other);
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name || amount != that->amount) return false;
    return action::equals(other);
}

std::string action_assign_damage::to_string() const {
    // With no source the name part is empty, as in ": Assign 2 damage to Guard".
    return (source != nullptr ? source->desc : std::string()) + ": Assign " + std::to_string(amount) +
           " damage to " + piece->display_name;
}

bool action_assign_damage::execute(game_state* game, action_group_list&) {
    // The ability itself, not an attack, is the source given to the modifiers and to
    // assign_damage.
    int dealt = run_assigned_damage_modifiers(game->assigned_damage_modifiers, game, piece, amount, damage_flags, source);
    if (dealt > 0) game->assign_damage(player, piece, dealt, damage_flags, source);
    return false;
}
