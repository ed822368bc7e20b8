/*
 * Lets a sacrifice redirect a spawn. A spawning event that meets the spawn-piece and spawn-cell
 * conditions triggers the ability, and reset keeps that event's spawn action through the journal.
 * resolve offers each piece that meets the sacrifice conditions, plus a pass. When
 * get_piece_action_target reports a target for the chosen action and context_zone is set,
 * on_sub_action_done sends the kept spawn to context_zone.
 */
#include "abilities/library/spawn_payments/shapechange.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/action_spawn_piece.h"
#include "actions/piece_action_target.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_info_piece_spawning.h"
#include "journal/events/event_ids.h"

shapechange::shapechange(piece* owner_, const condition_list& spawn_piece_conditions_,
                         const condition_list& sacrifice_piece_conditions_,
                         const condition_list& spawn_cell_conditions_, const std::string& desc_,
                         const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_SPAWNING),
      spawn_piece_conditions(spawn_piece_conditions_),
      sacrifice_piece_conditions(sacrifice_piece_conditions_),
      spawn_cell_conditions(spawn_cell_conditions_),
      spawn_action(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
}

shapechange::~shapechange() {}

bool shapechange::should_trigger(game_state* game, void* event_data, bool* resolve) {
    // The base trigger conditions are asked first, and the spawn checks below run only when they
    // pass.
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    const event_info_piece_spawning* spawning = static_cast<const event_info_piece_spawning*>(event_data);
    // An event without a spawn action has nothing to redirect, so it never triggers.
    if (spawning == nullptr || spawning->spawn_action == nullptr) return false;
    if (!piece_conditions_met(spawn_piece_conditions, game, this, spawning->piece)) return false;
    // The cell checked is the spawn action's current zone, with the owner as the source and the
    // spawning piece as the subject.
    return zone_conditions_met(spawn_cell_conditions, game, this, owner, spawning->piece, owner->controller,
                               spawning->spawn_action->zone);
}

void shapechange::reset(game_state* game, void* event_data) {
    action_spawn_piece* spawn = static_cast<const event_info_piece_spawning*>(event_data)->spawn_action;
    // Kept through the journal, so the spawn to redirect rolls back together with the rest of the
    // state.
    game->journal_set_ptr(reinterpret_cast<void**>(&spawn_action), spawn);
}

bool shapechange::resolve(game_state* game) {
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(sacrifice_piece_conditions, game, this, candidate)) continue;
        action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
        sacrifice->init(player, candidate, desc);
        offer_alternative(game, sacrifice);
    }
    // The pass is offered only beside at least one sacrifice, and false is returned in either
    // case.
    if (!pending_actions.empty()) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, owner->controller, owner, desc);
        offer_alternative(game, pass);
    }
    return false;
}

void shapechange::on_sub_action_done(game_state* game, action* child, bool) {
    if (get_piece_action_target(game, child, this) && spawn_action != nullptr && context_zone != nullptr) {
        // Rewrites the pending spawn's zone in place, then reports the resolution for the context
        // piece.
        game->journal_set_zone(&spawn_action->zone, context_zone);
        raise_resolved_for_piece(game, context_piece);
    } else {
        // Any other outcome, a pass included, reports an untargeted resolution and leaves the
        // spawn's zone unchanged.
        raise_resolved_untargeted(game);
    }
}
