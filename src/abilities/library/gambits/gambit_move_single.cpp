/*
 * Implements the shared steps of the single-move gambit for whatever ability is passed as self.
 * resolve_gambit makes the offer, then offers every admissible move once the benefit is due.
 * gambit_award notes the opponent's award. gambit_sub_action_done turns the completed offer choice
 * into the next step and reports the resolution when it finishes.
 */
#include "abilities/library/gambits/gambit_move_single.h"

#include "abilities/framework/ability.h"
#include "abilities/library/gambits/gambit_offer.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_add_victory_points.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {
const int move_single_gambit_finished = 5;
}

gambit_move_single::gambit_move_single(const condition_list& piece_conditions_,
                                       const condition_list& dest_zone_conditions_)
    : piece_conditions(piece_conditions_), dest_zone_conditions(dest_zone_conditions_) {}

bool gambit_move_single::resolve_gambit(game_state* game, ability* self, event_listener* award_listener) {
    if (self->state == gambit_step::ready) {
        offer_gambit(game, self, award_listener);
        return true;
    }
    if (self->state == gambit_step::benefit_due) {
        for (piece* p : game->all_pieces) {
            if (!piece_conditions_met(piece_conditions, game, self, p)) continue;
            for (zone* z : game->all_zones) {
                if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, p, p->controller, false, false))
                    continue;
                if (!zone_conditions_met(dest_zone_conditions, game, self, self->owner, p, self->owner->controller, z))
                    continue;
                effect_move_piece* move = game->take_pooled<effect_move_piece>();
                move->init(self->player, self, p, z);
                self->offer_alternative(game, move);
            }
        }
    }
    // Reached after the moves are offered at step 4 and from every step other than 1 and 4; in
    // each case the listener is removed and false returned.
    drop_gambit_listener(game, award_listener);
    return false;
}

void gambit_move_single::gambit_sub_action_done(game_state* game, action* done, ability* self) {
    // Example: the victory-point effect completing at step 3 gives 4 (benefit); completing at step
    // 2, with no awaited award seen, gives 5. A completed move returns -1 and changes nothing.
    const int next = gambit_step_after_offer(self, done, gambit_step::award_seen, move_single_gambit_finished);
    if (next < 0) return;
    set_gambit_step(game, self, next);
    if (next != move_single_gambit_finished) return;
    // A pass reports an untargeted resolution; finishing after the effect reports
    // resolved_targets.
    if (done->type_id == action_pass_on_may::class_type_id)
        self->raise_resolved_untargeted(game, self->type_id);
    else
        self->raise_resolved(game, self->resolved_targets, self->type_id);
}

void gambit_move_single::gambit_award(game_state* game, ability* self, void* data) {
    if (is_awaited_gambit_award(self, data)) set_gambit_step(game, self, gambit_step::award_seen);
}
