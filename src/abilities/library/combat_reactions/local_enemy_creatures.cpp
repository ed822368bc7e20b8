/*
 * Gathers the enemy creatures in the owner's zone, each with its incarnation, and tests whether a
 * piece is among the declared attackers. The combat reactions use these helpers when attackers are
 * declared.
 */
#include "abilities/library/combat_reactions/local_enemy_creatures.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_info_declared_attackers.h"

void collect_local_enemy_creatures(game_state* game, piece* owner, std::vector<std::pair<piece*, int>>& out) {
    out.clear();
    // With no zone, the list is left empty rather than keeping its previous contents.
    if (owner->zone == nullptr) return;
    for (piece* p : owner->zone->pieces) {
        if (game->is_enemy_creature(owner->controller, p)) out.emplace_back(p, p->incarnation);
    }
}

bool declared_among_attackers(const void* declared_attackers, const piece* p) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(declared_attackers);
    // Null event data counts as not declared.
    if (declared == nullptr) return false;
    return std::find(declared->attackers.begin(), declared->attackers.end(), p) != declared->attackers.end();
}
