/*
 * Splinter as a triggered ability. should_trigger accepts only disruptions of its own piece, and
 * reset stores, through the journal, the cell the piece left. resolve reads that cell and offers a
 * free spawn into it for each fitting miniature in the controller's reserves, followed by the
 * pass.
 */
#include "abilities/library/spawning/splinter.h"

#include "abilities/framework/one_step_choice.h"
#include "effects/effect_spawn_piece_no_cost.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

splinter::splinter(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DISRUPTED_MOVED), vacated_cell(nullptr) {
    desc = "Splinter";
    desc_long = "When this creature is disrupted and removed from its cell, you may spawn a different " + owner_->name +
                " miniature from your reserves into that cell without paying its spawn cost.";
}

splinter::~splinter() {}

bool splinter::should_trigger(game_state*, void* event_data, bool*) {
    // The event data is cast only after the null check; a disruption of any other piece is
    // ignored.
    return event_data != nullptr && static_cast<const event_info_piece_disrupted*>(event_data)->piece == owner;
}

void splinter::reset(game_state* game, void* event_data) {
    const event_info_piece_disrupted* info = static_cast<const event_info_piece_disrupted*>(event_data);
    // With no event data the cell is set to null, and resolve then returns without offering
    // anything, not even the pass.
    game->journal_set_zone(&vacated_cell, info != nullptr ? info->from : nullptr);
}

bool splinter::resolve(game_state* game) {
    if (vacated_cell == nullptr) return false;
    ::player* controller = owner->controller;
    const std::vector<piece*>& reserves = controller->reserves->pieces;
    for (std::size_t i = 0; i < reserves.size(); ++i) {
        piece* candidate = reserves[i];
        // Skips the owner itself, since the miniature must be a different one, and any piece whose
        // name differs.
        if (candidate == owner || candidate->name != owner->name) continue;
        if (!run_can_spawn_checks(game->can_spawn_checks, game, candidate)) continue;
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, vacated_cell, candidate,
                                       candidate->controller, false, true))
            continue;
        effect_spawn_piece_no_cost* spawn = game->take_pooled<effect_spawn_piece_no_cost>();
        // The ability's player chooses the spawn, while the pass goes to the owner's controller
        // with the may flag always true.
        spawn->init(player, this, candidate, vacated_cell);
        offer_alternative(game, spawn);
    }
    offer_pass_beside_alternatives(game, this, true, player, controller);
    return false;
}
