/*
 * Offers the owner one special attack per eligible enemy when the owner is disrupted and moved,
 * all in a single resolve step.
 */
#include "abilities/library/special_attacks/warpstrike_deadeye.h"

#include <vector>

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

warpstrike_deadeye::warpstrike_deadeye(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DISRUPTED_MOVED) {
    desc = "Deadeye Warpstrike X";
    desc_long = "When this creature is disrupted and removed from its cell, it makes an X-power attack against "
                "target nonlocal enemy, where X is that enemy's defense.";
}

warpstrike_deadeye::~warpstrike_deadeye() {}

// Only the event's piece is checked; the base class trigger conditions are not run.
bool warpstrike_deadeye::should_trigger(game_state*, void* event_data, bool*) {
    return event_data != nullptr && static_cast<const event_info_piece_disrupted*>(event_data)->piece == owner;
}

bool warpstrike_deadeye::resolve(game_state* game) {
    const std::vector<piece*>& enemies = owner->controller->opponent->pieces;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        piece* target = enemies[i];
        if (!target->is_creature) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, target, this)) continue;
        // Enemies off the board cells, or in the owner's cell, are skipped, so only nonlocal
        // targets are offered.
        if (!is_board_cell(target->zone)) continue;
        if (target->zone == owner->zone) continue;
        // X is read at offer time for each target: an enemy whose defense modifiers give 4 gets a
        // 4-dice attack.
        const int x = run_defense_modifiers(game->defense_modifiers, game, target);
        offer_owner_attack(game, this, desc, target->zone, x, target, false);
    }
    return false;
}
