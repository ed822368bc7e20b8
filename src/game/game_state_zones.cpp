/*
 * Looks up zones by name and answers, for a side, whether a zone is a scoring cell or counts for
 * conquest.
 */
#include "game/game_state.h"
#include "game/zone.h"
#include "players/player.h"

zone* game_state::get_zone_by_name(const std::string& name) {
    std::map<std::string, int>::const_iterator it = zone_ids_by_name.find(name);
    // An unknown name falls back to ZONE_SILVER_RESERVES, so the answer is null only when that id
    // has no zone.
    int id = it == zone_ids_by_name.end() ? ZONE_SILVER_RESERVES : it->second;
    std::map<int, zone*>::const_iterator found = zones_by_id.find(id);
    return found == zones_by_id.end() ? nullptr : found->second;
}

bool game_state::is_scoring_cell(const zone* z, const player* p) const {
    return z->scoring_cell[p->is_silver ? 0 : 1];
}

bool game_state::counts_for_conquest(const zone* z, const player* p) const {
    // Slot 0 is Silver's, 1 the other side's; any shared bit of the two masks counts.
    return (scoring_cell_masks[p->is_silver ? 0 : 1] & z->mask) != 0;
}
