/*
 * Implements the helpers every gambit shares: building the victory-point offer and its pass,
 * recognising the awaited award, choosing the step after the offer's choice, and changing steps
 * through the journal.
 */
#include "abilities/library/gambits/gambit_offer.h"

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_add_victory_points.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

player* gambit_opponent(const ability* self) {
    // A missing owner or controller gives nullptr instead of an opponent.
    if (self->owner == nullptr || self->owner->controller == nullptr) return nullptr;
    return self->owner->controller->opponent;
}

void offer_gambit(game_state* game, ability* self, event_listener* award_listener) {
    effect_add_victory_points* award = game->take_pooled<effect_add_victory_points>();
    award->init(self->player, self, gambit_opponent(self), 1);
    self->offer_alternative(game, award);
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(self->player, self->owner->controller, self->owner, self->desc);
    self->offer_alternative(game, pass);
    set_gambit_step(game, self, gambit_step::offer_open);
    game->add_event_listener(EVENT_ID_VICTORY_POINT_AWARDED, award_listener);
}

bool is_awaited_gambit_award(const ability* self, void* data) {
    // The null test keeps an award with no data from matching a gambit whose opponent is nullptr.
    return self->state == gambit_step::offer_open && data != nullptr && data == gambit_opponent(self);
}

void drop_gambit_listener(game_state* game, event_listener* award_listener) {
    game->remove_event_listener(EVENT_ID_VICTORY_POINT_AWARDED, award_listener);
}

int gambit_step_after_offer(const ability* self, const action* done, int award_step, int finished) {
    // The pass is tested first; the current step only matters after the victory-point effect.
    if (done->type_id == action_pass_on_may::class_type_id) return finished;
    if (done->type_id == effect_add_victory_points::class_type_id)
        return self->state == award_step ? gambit_step::benefit_due : finished;
    return -1;
}

void set_gambit_step(game_state* game, ability* self, int step) {
    // Setting the step it already holds adds no journal entry.
    if (self->state != step) game->journal_set_int(&self->state, step);
}
