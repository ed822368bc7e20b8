/*
 * Replaces a disruption's move with a chosen one. should_trigger checks the disrupted piece and
 * calls off the disruption's own move by journaling its proceed flag to false. reset records that
 * piece in disrupted_piece. resolve offers a move effect for each zone that passes the zone
 * conditions and the enter-zone checks. The chosen move, a pinned piece and the case with no
 * destination all end in spare_disrupted_piece.
 */
#include "abilities/library/moves/move_replaces_disruption.h"

#include <algorithm>

#include "actions/action_choose_disrupt_destination.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

move_replaces_disruption::move_replaces_disruption(piece* owner_, const condition_list& piece_conditions_,
                                                   const condition_list& zone_conditions_, bool opponent_controls_,
                                                   const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, action_choose_disrupt_destination::destination_chosen_event),
      disrupted_piece(nullptr),
      opponent_controls(opponent_controls_),
      piece_conditions(piece_conditions_),
      zone_conditions(zone_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool move_replaces_disruption::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    // The payload is taken to be the disruption's destination choice, the event this ability is
    // built to listen for.
    action_choose_disrupt_destination* disruption = static_cast<action_choose_disrupt_destination*>(event_data);
    if (disruption == nullptr || disruption->piece == nullptr) return false;
    if (!piece_conditions_met(piece_conditions, game, this, disruption->piece)) return false;
    // Called off while triggering, before the ability resolves, so the disruption itself does not
    // carry the piece away.
    game->journal_set_bool(&disruption->proceed, false);
    return true;
}

void move_replaces_disruption::reset(game_state* game, void* event_data) {
    const action_choose_disrupt_destination* disruption =
        static_cast<const action_choose_disrupt_destination*>(event_data);
    // A null payload records no piece, and resolve then offers nothing.
    game->journal_set_piece(&disrupted_piece, disruption != nullptr ? disruption->piece : nullptr);
}

bool move_replaces_disruption::resolve(game_state* game) {
    piece* moving = disrupted_piece;
    if (moving == nullptr) return false;
    ::player* chooser = player;
    if (opponent_controls && chooser != nullptr) chooser = chooser->opponent;
    piece* reference = owner;
    ::player* owner_side = reference != nullptr ? reference->controller : nullptr;
    bool spared = false;
    bool offered = false;
    for (zone* to : game->all_zones) {
        if (!zone_conditions_met(zone_conditions, game, this, reference, reference, owner_side, to)) continue;
        // The can-move hooks are asked only for a move from a cell to a cell; moves to other zones
        // face only the enter-zone checks. The spared flag keeps the pinned case from sparing the
        // piece once per zone.
        if (is_board_cell(moving->zone) && is_board_cell(to) &&
            !run_can_move_checks(game->can_move_checks, game, moving->controller, moving)) {
            // Pinned in its cell: no cell is offered, but the piece is
            // spared all the same.
            if (!spared) spare_disrupted_piece(game);
            spared = true;
            continue;
        }
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, moving, moving->controller, false,
                                       false)) {
            continue;
        }
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(chooser, this, moving, to);
        offer_alternative(game, move);
        offered = true;
    }
    // With nowhere to go the piece stays, spared as after a move: left
    // damaged, it would be marked and disrupted again, and this ability
    // would call that disruption off again, without end.
    if (!offered && !spared) spare_disrupted_piece(game);
    // No resolution is reported; when a move was offered, the piece is spared only after that move
    // is chosen.
    return false;
}

// Only moves are offered, so any chosen child is a move and leads here.
void move_replaces_disruption::on_sub_action_done(game_state* game, action*, bool) { spare_disrupted_piece(game); }

void move_replaces_disruption::spare_disrupted_piece(game_state* game) {
    if (disrupted_piece == nullptr) return;
    game->clear_damage(disrupted_piece);
    // The piece is taken out of each destruction list that holds it, and lists without it are left
    // untouched.
    for (std::vector<piece*>& marked : game->marked_for_destruction) {
        if (std::find(marked.begin(), marked.end(), disrupted_piece) != marked.end()) {
            game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &marked, disrupted_piece);
        }
    }
}
