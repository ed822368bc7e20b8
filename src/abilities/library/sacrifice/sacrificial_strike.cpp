/*
 * Implements Sacrificial Strike, which triggers when its owner is sacrificed and records, through
 * the journal, the zone it left. On resolution it offers one single-target special attack by the
 * owner for each enemy creature in that zone that passes the targeting checks. Choosing among the
 * offers therefore chooses the target. reset stores the zone that resolve reads; with none stored,
 * nothing is offered.
 */
#include "abilities/library/sacrifice/sacrificial_strike.h"

#include <string>

#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "journal/hooks/permission_hook_runners.h"

sacrificial_strike::sacrificial_strike(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_SACRIFICED), amount(amount_), sacrificed_from(nullptr) {
    const std::string x = std::to_string(amount);
    desc = "Sacrificial Strike " + x;
    desc_long = "When this creature is sacrificed, choose an enemy creature in the cell it left and make an " + x +
                "-power attack against it.";
}

sacrificial_strike::~sacrificial_strike() {}

bool sacrificial_strike::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_sacrificed* sacrificed = static_cast<const event_info_piece_sacrificed*>(event_data);
    // Unlike Parting Shot, there is no from/to comparison: every sacrifice of the owner counts.
    return sacrificed != nullptr && sacrificed->piece == owner;
}

void sacrificial_strike::reset(game_state* game, void* event_data) {
    game->journal_set_zone(&sacrificed_from, static_cast<const event_info_piece_sacrificed*>(event_data)->zone);
}

bool sacrificial_strike::resolve(game_state* game) {
    if (sacrificed_from == nullptr) return false;
    for (piece* p : sacrificed_from->pieces) {
        if (!game->is_enemy_creature(owner->controller, p)) continue;
        // Creatures this ability cannot target get no offer; if none remain, nothing at all is
        // offered.
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
        action_special_attack* attack = game->take_pooled<action_special_attack>();
        // Each attack goes from the zone left into the defender's current zone, with the owner
        // named as the attacker.
        attack->init_single(desc, this, player, owner->controller, sacrificed_from, p->zone, amount, owner, p);
        pending_actions.push_back(attack);
    }
    return false;
}
