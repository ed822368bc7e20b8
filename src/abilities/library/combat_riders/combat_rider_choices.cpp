/*
 * Helpers shared by disarm, exile and ferocity. Their resolve offers the choices, and their
 * on_sub_action_done reads the chosen piece back and files the effect until the combat ends.
 */
#include "abilities/library/combat_riders/combat_rider_choices.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"

int offer_local_enemy_choices(game_state* game, ability* self, int max_spawn_cost) {
    // With no owner or no zone, nothing is offered and 0 is answered.
    if (self->owner == nullptr || self->owner->zone == nullptr) return 0;
    int offered = 0;
    for (piece* p : self->owner->zone->pieces) {
        if (!game->is_enemy_creature(self->owner->controller, p)) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, self)) continue;
        // With max_spawn_cost 2, a piece of cost 3 is skipped while one of cost -1 passes; INT_MAX
        // lets every cost through.
        if (p->spawn_cost > max_spawn_cost) continue;
        offer_piece_choice(self, game, self->player, p, self->desc);
        ++offered;
    }
    return offered;
}

piece* chosen_local_enemy(const action* done) {
    // The type check comes before the cast, so any other action yields null.
    if (done == nullptr || done->type_id != action_choose_piece::class_type_id) return nullptr;
    return static_cast<const action_choose_piece*>(done)->piece;
}

void apply_until_combat_ends(game_state* game, effect* e) {
    // The effect is applied before it is filed.
    e->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, e);
}
