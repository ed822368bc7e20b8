/*
 * Charge X: when the owner itself enters a cell that holds an enemy creature, offers its
 * controller one X-dice attack per targetable opposing creature in that cell, in one resolve step.
 */
#include "abilities/library/triggered_attacks/charge.h"

#include <string>

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

charge::charge(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_ENTERED_CELL), amount(amount_) {
    // With amount 3 the texts read Charge 3 and a 3-power attack.
    const std::string x = std::to_string(amount);
    desc = "Charge " + x;
    desc_long = "When this piece enters a cell holding an enemy creature, it may make a " + x +
                "-power attack against one enemy creature in that cell.";
}

charge::~charge() {}

bool charge::should_trigger(game_state* game, void* event_data, bool* resolve_at_once) {
    if (!triggered_ability::should_trigger(game, event_data, resolve_at_once)) return false;
    const event_info_piece_changed_zone* entered = static_cast<const event_info_piece_changed_zone*>(event_data);
    // Only the owner's own entry counts; other pieces entering cells are ignored.
    if (entered == nullptr || entered->piece != owner) return false;
    // The enemy test uses the owner's controller and the cell the owner has just entered.
    return game->zone_has_enemy_creature(owner->controller, owner->zone);
}

bool charge::rules_out(game_state* game, void* event_data) {
    // Without quiet conditions nothing is ruled out early, and should_trigger decides.
    if (!quiet_conditions) return false;
    const event_info_piece_changed_zone* entered = static_cast<const event_info_piece_changed_zone*>(event_data);
    if (entered == nullptr || entered->piece != owner) return true;
    return quietly_refused(game, event_data);
}

bool charge::resolve(game_state* game) {
    ::player* opponent = owner->controller != nullptr ? owner->controller->opponent : nullptr;
    zone* here = owner->zone;
    // With no cell or no opposing player there is nothing to offer, and the ability ends.
    if (here == nullptr || opponent == nullptr) return false;
    for (piece* candidate : here->pieces) {
        // Only the opponent's creatures that pass the targeting checks are offered; the owner and
        // friendly pieces in the cell are skipped.
        if (candidate->controller != opponent || !candidate->is_creature) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, this)) continue;
        offer_owner_attack(game, this, desc, here, amount, candidate, false);
    }
    return false;
}
