/*
 * One choice in the assignment of an attack's combat damage: a chosen amount for one piece. init
 * fills it from the attack. When it executes, it runs the amount through the assigned-damage
 * modifiers, deals whatever stays above 0 with the attack's damage flags, takes the chosen amount
 * off the attack's damage left and adds the piece to the attack's damaged pieces.
 */
#include "actions/action_assign_attack_damage.h"

#include "actions/action_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/value_hook_runners.h"

action_assign_attack_damage::action_assign_attack_damage() : piece(nullptr), amount(0), attack(nullptr) {
    type_id = class_type_id;
}

void action_assign_attack_damage::init(::player* chooser, ::piece* target, int amount_, action_attack* attack_) {
    player = chooser;
    piece = target;
    amount = amount_;
    attack = attack_;
    parent = nullptr;
}

bool action_assign_attack_damage::equals(const action& other) const {
    const action_assign_attack_damage* that = dynamic_cast<const action_assign_attack_damage*>(&other);
    if (that == nullptr) return false;
    if (piece == nullptr || that->piece == nullptr) {
        if (piece != that->piece) return false;
    } else if (piece->display_name != that->piece->display_name) {
        return false;
    }
    return amount == that->amount && action::equals(other);
}

std::string action_assign_attack_damage::to_string() const {
    // With no attack or no target cell the brackets stay empty, as in "[]: Assign 2 attack damage
    // to Guard".
    const zone* cell = attack != nullptr ? attack->target_cell : nullptr;
    return "[" + (cell != nullptr ? cell->name : std::string()) + "]: Assign " + std::to_string(amount) +
           " attack damage to " + piece->display_name;
}

bool action_assign_attack_damage::execute(game_state* game, action_group_list&) {
    int actual = run_assigned_damage_modifiers(game->assigned_damage_modifiers, game, piece, amount,
                                               attack->damage_source_flags, attack);
    if (actual > 0) game->assign_damage(player, piece, actual, attack->damage_source_flags, attack);
    // The chosen amount is taken off, not the amount dealt: choosing 3 when the modifiers bring it
    // to 1 still lowers damage_left by 3.
    attack->add_damage(game, -amount);
    attack->add_damaged_piece(game, piece);
    return false;
}
