/*
 * Adds a fixed amount to the conquest value of matching cells. The base class holds the game's
 * conquest modifier list, the modify layer and the owner conditions. This class adds the amount,
 * the zone conditions, the callback filled by bind, and the test in hook.
 */
#include "abilities/library/rule_modifiers/zone_conquest_modify.h"

#include "abilities/catalogue/ability_types.h"
#include "foundation/saturating.h"
#include "game/piece.h"

zone_conquest_modify::zone_conquest_modify(piece* owner_, int amount_, const condition_list& owning_piece_conditions_,
                                           const condition_list& zone_conditions_, const std::string& desc_,
                                           const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_ZONE_CONQUEST_MODIFY, owner_, &game_state::cell_conquest_modifiers,
                          HOOK_LAYER_MODIFY, owning_piece_conditions_, desc_, desc_long_),
      amount(amount_), zone_conditions(zone_conditions_) {
    // Two such abilities on one piece both count.
    stackable = true;
}

void zone_conquest_modify::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](int* value, game_state* game, zone* cell, ::player* asked) {
        return hook(value, game, cell, asked);
    };
}

bool zone_conquest_modify::hook(int* value, game_state* game, zone* cell, ::player* asked) {
    // The owner conditions and the in-force checks are run on the owner piece, whichever cell is
    // asked about.
    if (!answers_for(game, owner)) return false;
    // The player asked is passed through, so the zone conditions can depend on whose conquest
    // value is read.
    if (!zone_conditions_met(zone_conditions, game, this, owner, owner, asked, cell)) return false;
    *value = add_clamped(*value, amount);
    return true;
}
