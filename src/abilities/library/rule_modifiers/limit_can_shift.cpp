/*
 * Forbids shifting into matching cells through one hook in the game's can-shift-to-cell list. bind
 * wraps hook in a lambda, and apply and unapply add and remove it at the restrict layer.
 */
#include "abilities/library/rule_modifiers/limit_can_shift.h"

#include "abilities/catalogue/ability_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

limit_can_shift::limit_can_shift(piece* owner_, const condition_list& piece_conditions_,
                                 const condition_list& zone_conditions_, const std::string& desc_,
                                 const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_LIMIT_CAN_SHIFT, owner_), piece_conditions(piece_conditions_),
      zone_conditions(zone_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

void limit_can_shift::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](bool* allowed, game_state* game, zone* cell, piece* candidate) {
        return hook(allowed, game, cell, candidate);
    };
}

void limit_can_shift::apply(game_state* game) {
    add_hook(game, game->can_shift_to_cell_checks, HOOK_LAYER_RESTRICT, &hook_function);
}

void limit_can_shift::unapply(game_state* game) {
    remove_hook(game, game->can_shift_to_cell_checks, HOOK_LAYER_RESTRICT, &hook_function);
}

// Answers "not allowed" only when the ability is in force and usable, the candidate passes the
// piece conditions and the cell passes the zone conditions; otherwise it gives no answer.
bool limit_can_shift::hook(bool* allowed, game_state* game, zone* cell, piece* candidate) {
    if (!is_active(game) || !can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, candidate)) return false;
    // The cell is tested with the owner as the reference piece, the candidate as the subject and
    // the owner's controller as the player.
    if (!zone_conditions_met(zone_conditions, game, this, owner, candidate, owner->controller, cell)) return false;
    *allowed = false;
    return true;
}
