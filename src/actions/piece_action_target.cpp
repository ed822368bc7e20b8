/*
 * Reads a finished piece action back into the ability that offered it. A switch on the action's
 * class type id picks the concrete class. A static_cast then copies that action's piece, and for a
 * sacrifice also its zone, into the ability's context. The action's own outcome flag becomes the
 * result.
 */
#include "actions/piece_action_target.h"

#include "abilities/framework/ability.h"
#include "actions/action_banish_piece.h"
#include "actions/action_choose_disrupt_destination.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_remove_piece_from_game.h"
#include "actions/action_sacrifice_piece.h"

bool get_piece_action_target(game_state* game, action* finished, ability* ab) {
    // Each case finds the concrete class by type_id and then uses static_cast, so each of these
    // action classes needs its own distinct class_type_id for the casts to read the right fields.
    switch (finished->type_id) {
    case action_disrupt::class_type_id:
        ab->set_context_piece(game, static_cast<action_disrupt*>(finished)->piece);
        // A disruption sets the context piece but always reports false, whatever happened.
        return false;
    case action_destroy::class_type_id: {
        action_destroy* destroy = static_cast<action_destroy*>(finished);
        ab->set_context_piece(game, destroy->piece);
        return destroy->destroyed;
    }
    case action_choose_disrupt_destination::class_type_id: {
        action_choose_disrupt_destination* choice = static_cast<action_choose_disrupt_destination*>(finished);
        ab->set_context_piece(game, choice->piece);
        return choice->disrupted;
    }
    case action_sacrifice_piece::class_type_id: {
        action_sacrifice_piece* sacrifice = static_cast<action_sacrifice_piece*>(finished);
        ab->set_context_piece(game, sacrifice->piece);
        // A sacrifice is the only case that also records a zone: the one the piece was sacrificed
        // from.
        ab->set_context_zone(game, sacrifice->sacrificed_from);
        return sacrifice->sacrificed;
    }
    case action_banish_piece::class_type_id: {
        action_banish_piece* banish = static_cast<action_banish_piece*>(finished);
        ab->set_context_piece(game, banish->piece);
        return banish->banished;
    }
    case action_remove_piece_from_game::class_type_id: {
        action_remove_piece_from_game* removal = static_cast<action_remove_piece_from_game*>(finished);
        ab->set_context_piece(game, removal->piece);
        return removal->removed;
    }
    // Any other action leaves the ability's context piece and zone as they were.
    default:
        return false;
    }
}
