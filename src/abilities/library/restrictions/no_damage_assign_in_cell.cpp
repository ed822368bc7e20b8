/*
 * Gives a chosen cell a no-damage-assignment protection. resolve offers one action_choose_zone per
 * cell that passes the zone conditions, with no pass. on_sub_action_done turns the chosen cell
 * into an effect that lasts until expire_id, then reports. Both are called by the activated and
 * triggered forms with the form itself as self.
 */
#include "abilities/library/restrictions/no_damage_assign_in_cell.h"

#include "abilities/framework/ability.h"
#include "actions/action_choose_zone.h"
#include "effects/effect_no_assigning_damage_in_cell.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

no_damage_assign_in_cell::no_damage_assign_in_cell(const condition_list& cell_conditions_, int expire_id_)
    : cell_conditions(cell_conditions_), expire_id(expire_id_) {}

bool no_damage_assign_in_cell::resolve(game_state* game, ability* self) {
    piece* holder = self->owner;
    for (zone* cell : game->cells) {
        // The owner is passed as both piece arguments, so conditions that ask about a source or a
        // subject piece both see the ability's owner.
        if (!zone_conditions_met(cell_conditions, game, self, holder, holder, self->player, cell)) continue;
        action_choose_zone* choice = game->take_pooled<action_choose_zone>();
        // Every choice is labelled with the ability's desc and belongs to the ability's player.
        choice->init(self->player, cell, self->desc);
        self->offer_alternative(game, choice);
    }
    // Returns false after offering, even when no cell qualified and nothing was offered.
    return false;
}

void no_damage_assign_in_cell::on_sub_action_done(game_state* game, action* child, ability* self) {
    // Any child that is not a zone choice is ignored, and so is a null one; in that case no effect
    // is made and nothing is reported.
    if (child == nullptr || child->type_id != action_choose_zone::class_type_id) return;
    zone* cell = static_cast<action_choose_zone*>(child)->zone;
    if (cell == nullptr) return;
    effect_no_assigning_damage_in_cell* protection = game->take_pooled<effect_no_assigning_damage_in_cell>();
    protection->init(self->player, self, cell);
    // The effect is applied at once and then handed to the game to be removed when expire_id is
    // raised.
    protection->apply(game);
    game->add_effect_until(expire_id, protection);
    // Reports with the concrete form's type_id, so activated and triggered uses can be told apart.
    self->raise_resolved(game, self->resolved_targets, self->type_id);
}
