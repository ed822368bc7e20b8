/*
 * Picks one attribute of the piece handed in as the extra, chosen by the stored val. Power,
 * defense and life run the game's matching modifier hooks, while spawn cost is read straight from
 * the piece's field.
 */
#include "calculations/piece_attribute.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

piece_attribute::piece_attribute(int val_) : calculation("piece attribute"), val(val_) {
    type_id = CALCULATION_TYPE_PIECE_ATTRIBUTE;
}

int piece_attribute::evaluate(game_state* game, ability*, const calculation_extra& extra) const {
    piece* p = extra.as_piece();
    if (p == nullptr) return 0;
    switch (val) {
    case PIECE_ATTRIBUTE_POWER:
        return run_power_modifiers(game->power_modifiers, game, p);
    case PIECE_ATTRIBUTE_DEFENSE:
        return run_defense_modifiers(game->defense_modifiers, game, p);
    case PIECE_ATTRIBUTE_LIFE:
        return run_life_modifiers(game->life_modifiers, game, p);
    case PIECE_ATTRIBUTE_SPAWN_COST:
        return p->spawn_cost;
    // Any val outside the four PIECE_ATTRIBUTE_* cases lands here and gives 0, even when a piece
    // is handed in.
    default:
        return 0;
    }
}
