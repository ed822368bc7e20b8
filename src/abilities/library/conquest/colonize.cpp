/*
 * When resolved, makes the owner's current cell worth amount conquest points to the owner's
 * controller if claimed this turn, through one pooled effect filed until the turn ends. It then
 * reports the resolution.
 */
#include "abilities/library/conquest/colonize.h"

#include <string>

#include "effects/effect_conquest_for_cell_if_claimed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

colonize::colonize(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), amount(amount_) {
    desc = "Colonize " + std::to_string(amount);
    desc_long = "This cell is worth " + std::to_string(amount) +
                " conquest points to this piece's controller this turn if that player claims it.";
}

colonize::~colonize() {}

bool colonize::resolve(game_state* game) {
    effect_conquest_for_cell_if_claimed* claim = game->take_pooled<effect_conquest_for_cell_if_claimed>();
    // The cell and controller are read at resolution; moving the piece afterwards does not move
    // the cell the effect names.
    claim->init(player, this, owner->controller, amount, owner->zone, true);
    claim->apply(game);
    game->add_effect_until(EVENT_ID_TURN_ENDED, claim);
    raise_resolved(game, resolved_targets);
    return false;
}
