/*
 * Chaos Drive in two stages. The ability triggers on every phase entry, and should_trigger narrows
 * that to the controller's own spawn phase. resolve then checks that the piece is on a board cell
 * and may move, rolls a d6 for the controller, and maps the roll to the forward, right or left
 * neighbour. It queues one pooled move effect to that neighbour when the cell accepts the piece.
 */
#include "abilities/library/exchanges/chaos_drive.h"

#include "abilities/catalogue/ability_types.h"
#include "effects/effect_move_piece.h"
#include "foundation/enumerations.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "turns/phase_sequence.h"

chaos_drive::chaos_drive(piece* owner_) : triggered_ability(ABILITY_TYPE_CHAOS_DRIVE, owner_, EVENT_ID_PHASE_ENTER) {
    desc = "Chaos Drive";
    desc_long = "At the start of your spawn phase, roll a d6: on 1 or 2 this creature moves forward one cell, on 3 "
                "or 4 one cell to the right, on 5 or 6 one cell to the left, if it can.";
}

bool chaos_drive::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    const ::player* controller = owner->controller;
    // The phase is read from the phase sequence's current index at check time, not from the event
    // data.
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // A controller that is neither the first nor the second player never triggers.
    return (controller == game->first_player && phase_id == PHASE_ID_SPAWN_P1) ||
           (controller == game->second_player && phase_id == PHASE_ID_SPAWN_P2);
}

bool chaos_drive::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // A piece off the board neither rolls nor moves.
    if (!is_board_cell(owner->zone)) return false;
    if (!run_can_move_checks(game->can_move_checks, game, controller, owner)) return false;
    // The roll comes after the move check, so a piece that may not move uses no roll. Example: a
    // roll of 4 selects the right-hand cell.
    const int roll = game->roll_d6(controller);
    zone* destination = nullptr;
    // A roll outside 1 to 6 matches no branch and leaves destination null, so the piece stays.
    if (roll == 1 || roll == 2)
        destination = forward_zone(owner);
    else if (roll == 3 || roll == 4)
        destination = right_zone(owner);
    else if (roll == 5 || roll == 6)
        destination = left_zone(owner);
    // When the chosen side has no neighbouring cell, the piece stays.
    if (destination == nullptr) return false;
    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, owner, controller, false, false))
        return false;
    effect_move_piece* move = game->take_pooled<effect_move_piece>();
    move->init(player, this, owner, destination);
    // The move is the only pending action, so it follows without a choice.
    pending_actions.push_back(move);
    return false;
}
