/*
 * Carries out the cell-lock rule for both ability forms. resolve offers each cell that the
 * conditions accept as a pooled zone choice. on_sub_action_done turns the picked cell into a
 * pooled lock effect, which the game drops at the expire event. The calling ability supplies the
 * owner, player and description.
 */
#include "abilities/library/rule_modifiers/cant_move_when_shifting.h"

#include <string>

#include "abilities/framework/ability.h"
#include "actions/action_choose_zone.h"
#include "effects/effect_no_move_when_shifting_in_cell.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

cant_move_when_shifting::cant_move_when_shifting(const condition_list& cell_conditions_, int expire_id_)
    : cell_conditions(cell_conditions_), expire_id(expire_id_) {}

bool cant_move_when_shifting::resolve(game_state* game, ability* self) {
    piece* holder = self->owner;
    for (zone* cell : game->cells) {
        // The owner is both the reference and the subject piece, and its controller is the player;
        // when no cell passes, nothing is offered.
        if (!zone_conditions_met(cell_conditions, game, self, holder, holder, holder->controller, cell)) continue;
        action_choose_zone* choice = game->take_pooled<action_choose_zone>();
        choice->init(self->player, cell, self->desc);
        self->offer_alternative(game, choice);
    }
    return false;
}

void cant_move_when_shifting::on_sub_action_done(game_state* game, action* child, ability* self,
                                                 int expire_event_id) {
    // Any child other than a zone choice, or a choice without a cell, ends here with no effect and
    // no resolution raised.
    if (child == nullptr || child->type_id != action_choose_zone::class_type_id) return;
    zone* cell = static_cast<action_choose_zone*>(child)->zone;
    if (cell == nullptr) return;
    effect_no_move_when_shifting_in_cell* lock = game->take_pooled<effect_no_move_when_shifting_in_cell>();
    lock->init(self->player, self, cell);
    lock->apply(game);
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game, "Cell '" + cell->name + "' chosen for '" + self->desc + "'",
                                  nullptr);
    }
    // Registering the lock here is what ends it when expire_event_id is raised.
    game->add_effect_until(expire_event_id, lock);
    self->raise_resolved(game, self->resolved_targets, self->type_id);
}
