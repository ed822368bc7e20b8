/*
 * Runs Frightwave as a two-step action. Step 1 rolls a d6 through the journal. Step 2 scans every
 * board cell and offers, as alternatives, each one-cell push of an unpushed enemy creature with
 * spawn cost at most the roll, into a cell further from the owner's cell. The chosen
 * effect_move_piece finishes in on_sub_action_done, which records the piece and asks for damage
 * handling; resolve is then called again and rebuilds the offers. When nothing is offered, the
 * pushed list is reported and the action ends.
 */
#include "abilities/library/push_pull/frightwave.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "effects/effect_move_piece.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

namespace {

// Values of state: the roll step, then the push step.
const int frightwave_step_roll = 1;
const int frightwave_step_push = 2;

// Room for every piece of two full warbands.
const std::size_t frightwave_pushed_room = 64;

}  // namespace

frightwave::frightwave(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_FRIGHTWAVE, owner_, activation_type_, activation_cost_), roll(0) {
    desc = "Frightwave";
    desc_long = "Roll a d6. Push each enemy creature on the board whose spawn cost is at most the result one cell "
                "away from this creature.";
    pushed.reserve(frightwave_pushed_room);
    state = frightwave_step_roll;
}

void frightwave::reset(game_state* game) {
    // Reset goes through the journal like every other change to the step and the pushed list.
    game->journal_set_int(&state, frightwave_step_roll);
    if (!pushed.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &pushed, nullptr);
}

bool frightwave::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // The roll happens once per use: once state is step 2, later calls skip straight to offering
    // pushes, so one roll gates every push.
    if (state == frightwave_step_roll) {
        game->journal_set_int(&roll, game->roll_d6(controller));
        game->journal_set_int(&state, frightwave_step_push);
    }
    zone* centre = owner->zone;
    if (state == frightwave_step_push) {
        for (zone* cell : game->cells) {
            for (piece* p : cell->pieces) {
                // A creature already pushed is skipped, so each creature moves at most once per
                // use.
                if (std::find(pushed.begin(), pushed.end(), p) != pushed.end()) continue;
                if (!game->is_enemy_creature(controller, p)) continue;
                if (!run_can_move_checks(game->can_move_checks, game, p->controller, p)) continue;
                // Example: with a roll of 3, a creature of spawn cost 3 may be pushed, one of cost
                // 4 may not.
                if (p->spawn_cost > roll) continue;
                for (zone* to : cell->adjacent) {
                    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, p, p->controller, false,
                                                   false)) {
                        continue;
                    }
                    // Only neighbours that zone_further_than reports as further from the owner's
                    // cell than the creature's current cell are offered.
                    if (!zone_further_than(cell, to, centre)) continue;
                    effect_move_piece* push = game->take_pooled<effect_move_piece>();
                    push->init(player, this, p, to);
                    offer_alternative(game, push);
                }
            }
        }
    }
    // True keeps the action running while a push is on offer.
    if (!pending_actions.empty()) return true;
    raise_resolved(game, pushed, type_id);
    return false;
}

void frightwave::on_sub_action_done(game_state* game, action* child, bool more) {
    // Only the final completion of a move effect counts; other children and completions with more
    // still to come are ignored.
    if (child->type_id != effect_move_piece::class_type_id || more) return;
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &pushed, static_cast<effect_move_piece*>(child)->piece);
    game->journal_set_bool(&game->handle_damage_between_steps, true);
}
