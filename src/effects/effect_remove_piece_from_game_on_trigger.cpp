/*
 * Schedules a piece's removal from the game for when the effect ends: execute changes nothing.
 * Expire takes a pooled move effect aimed at the piece owner's out-of-play zone and queues it as
 * its own action group, so the move runs after the current action rather than inside expire.
 */
#include "effects/effect_remove_piece_from_game_on_trigger.h"

#include "abilities/framework/ability.h"
#include "effects/effect_move_piece.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

effect_remove_piece_from_game_on_trigger::effect_remove_piece_from_game_on_trigger()
    : piece(nullptr), expire_id(0) {
    type_id = class_type_id;
}

void effect_remove_piece_from_game_on_trigger::init(::player* controller, ability* source_, ::piece* target,
                                                    int expire_id_) {
    expire_id = expire_id_;
    init_base(controller, source_);
    piece = target;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Remove ");
    // The piece is dereferenced here, so target must not be null.
    description.append(piece->display_name);
    description.append(" from the game at ");
    description.append(event_end_phrase_text(expire_id));
}

bool effect_remove_piece_from_game_on_trigger::execute(game_state*, action_group_list&) { return false; }

void effect_remove_piece_from_game_on_trigger::expire(game_state* game, int) {
    effect_move_piece* move = game->take_pooled<effect_move_piece>();
    // The owner and its zone are read at expiry, not when the effect was made.
    move->init(player, source, piece, piece->owner->out_of_play);
    game->queue_action_group(game->make_single_action_group(move));
}
