#include "conditions/zone_is_closer_to_specific_cell.h"

#include <map>

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"

zone_is_closer_to_specific_cell::zone_is_closer_to_specific_cell(int cell_)
    : condition("Zone is closer to specific cell"), cell(cell_) {
    type_id = CONDITION_TYPE_ZONE_IS_CLOSER_TO_SPECIFIC_CELL;
}

bool zone_is_closer_to_specific_cell::test_zone(game_state* game, ability*, piece*, piece* subject, player*,
                                                zone* candidate) {
    if (subject == nullptr || subject->zone == nullptr) return false;
    // Looked up without inserting: a piece file may give any number, and the
    // map must keep exactly the game's 31 zones.
    std::map<int, zone*>::const_iterator target = game->zones_by_id.find(cell);
    if (target == game->zones_by_id.end()) return false;
    return zone_closer_than(subject->zone, candidate, target->second);
}
