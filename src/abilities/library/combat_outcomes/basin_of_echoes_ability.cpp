/*
 * Basin of Echoes reacts to its controller sacrificing a creature within reach of the location.
 * should_trigger filters the sacrifice, and reset stores the creature's power in a journaled
 * field. Resolve offers one attack with that many dice for each opposing enemy creature within
 * reach that can be targeted. Reach means the location's own cell or any zone that lists that cell
 * as adjacent.
 */
#include "abilities/library/combat_outcomes/basin_of_echoes_ability.h"

#include <algorithm>

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// Whether the zone is the cell itself or one of its orthogonal neighbours.
bool basin_reaches(const zone* cell, const zone* z) {
    if (cell == nullptr || z == nullptr) return false;
    // Reach is tested from z's own adjacency list, so a zone counts only if it lists the cell. For
    // example, zone B with adjacent = {A} reaches cell A even if A does not list B.
    return z == cell || std::find(z->adjacent.begin(), z->adjacent.end(), cell) != z->adjacent.end();
}

}  // namespace

basin_of_echoes_ability::basin_of_echoes_ability(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_SACRIFICED), attack_power(0) {
    desc.clear();
    desc_long = "Whenever you sacrifice a creature in this cell or an adjacent cell, this location makes an "
                "attack with dice equal to that creature's power against target enemy creature in this cell or "
                "an adjacent cell.";
}

bool basin_of_echoes_ability::should_trigger(game_state* game, void* event_data, bool* execute_now) {
    if (!triggered_ability::should_trigger(game, event_data, execute_now)) return false;
    const event_info_piece_sacrificed* sacrifice = static_cast<const event_info_piece_sacrificed*>(event_data);
    // A null record, a sacrifice by another player, a null piece or a piece that is not a creature
    // does not trigger it.
    if (sacrifice == nullptr || sacrifice->player != owner->controller) return false;
    if (sacrifice->piece == nullptr || !sacrifice->piece->is_creature) return false;
    return basin_reaches(owner->zone, sacrifice->zone);
}

void basin_of_echoes_ability::reset(game_state* game, void* event_data) {
    const event_info_piece_sacrificed* sacrifice = static_cast<const event_info_piece_sacrificed*>(event_data);
    // With a null record the earlier power is kept.
    if (sacrifice != nullptr) game->journal_set_int(&attack_power, sacrifice->power);
}

bool basin_of_echoes_ability::resolve(game_state* game) {
    ::player* controller = owner->controller;
    ::player* opponent = controller == game->silver_player ? game->gold_player : game->silver_player;
    for (piece* p : opponent->pieces) {
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
        if (!game->is_enemy_creature(controller, p)) continue;
        if (!basin_reaches(owner->zone, p->zone)) continue;
        offer_owner_attack(game, this, desc, p->zone, attack_power, p, false);
    }
    return false;
}
