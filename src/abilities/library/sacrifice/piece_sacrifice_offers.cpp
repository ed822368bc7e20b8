/*
 * Shared by the sacrifice-a-piece abilities. resolve calls offer_piece_sacrifices to queue one
 * pooled sacrifice action per matching piece. When a sacrifice finishes, the ability's
 * on_sub_action_done passes it to piece_sacrifice_done, which reports the resolution.
 */
#include "abilities/library/sacrifice/piece_sacrifice_offers.h"

#include "abilities/framework/ability.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/piece_action_target.h"
#include "game/game_state.h"
#include "game/piece.h"

void offer_piece_sacrifices(game_state* game, ability* source, const condition_list& piece_conditions,
                            bool piece_controller_chooses, std::vector<action*>& out) {
    // out may already hold other actions, so only the entries appended here decide whether
    // anything was offered.
    const std::size_t offered_before = out.size();
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, source, candidate)) continue;
        player* chooser = piece_controller_chooses ? candidate->controller : source->player;
        action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
        sacrifice->init(chooser, candidate, source->desc);
        sacrifice->set_parent(game, source);
        out.push_back(sacrifice);
    }
    // With no candidate, no sacrifice will ever finish to report the resolution, so it is reported
    // here with the current targets.
    if (out.size() == offered_before) source->raise_resolved(game, source->resolved_targets);
}

void piece_sacrifice_done(game_state* game, ability* source, action* finished) {
    // Finished children of any other type are ignored.
    if (finished->type_id != action_sacrifice_piece::class_type_id) return;
    // Whether the sacrifice yields a target piece decides between a resolution naming that piece
    // and an untargeted one.
    if (get_piece_action_target(game, finished, source)) {
        source->raise_resolved_for_piece(game, static_cast<action_sacrifice_piece*>(finished)->piece);
    } else {
        source->raise_resolved_untargeted(game);
    }
}
