/*
 * Schedules a piece's sacrifice for when the effect ends: execute changes nothing. Expire, if the
 * piece still stands in a board cell, takes a pooled sacrifice action and queues it as a
 * single-action group, so it runs after the current action.
 */
#include "effects/effect_sacrifice_piece_on_trigger.h"

#include "abilities/framework/ability.h"
#include "actions/action_sacrifice_piece.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

effect_sacrifice_piece_on_trigger::effect_sacrifice_piece_on_trigger() : piece(nullptr), expire_id(0) {
    type_id = class_type_id;
}

void effect_sacrifice_piece_on_trigger::init(::player* controller, ability* source_, ::piece* target,
                                             int expire_id_) {
    expire_id = expire_id_;
    init_base(controller, source_);
    piece = target;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Sacrifice ");
    description.append(piece->display_name);
    description.append(" at ");
    description.append(event_end_phrase_text(expire_id));
}

bool effect_sacrifice_piece_on_trigger::execute(game_state*, action_group_list&) { return false; }

void effect_sacrifice_piece_on_trigger::expire(game_state* game, int) {
    // A piece that has left the board by then is not sacrificed, and nothing is queued.
    if (!is_board_cell(piece->zone)) return;
    // The source is cast to ability, as init takes it. Its player is read at expiry, so that
    // player, not the one at creation, makes the sacrifice.
    ability* by = static_cast<ability*>(source);
    action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
    sacrifice->init(by->player, piece, by->desc);
    game->queue_action_group(game->make_single_action_group(sacrifice));
}
