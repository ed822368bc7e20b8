/*
 * Tests whether a piece stands in a player's spawn row by asking whether its zone has a cell
 * behind it from that player's side.
 */
#include "conditions/player_has_spawn_row_where_piece_is.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

player_has_spawn_row_where_piece_is::player_has_spawn_row_where_piece_is()
    : condition("Player has spawn row where piece is") {
    type_id = CONDITION_TYPE_PLAYER_HAS_SPAWN_ROW_WHERE_PIECE_IS;
}

bool player_has_spawn_row_where_piece_is::test_player(game_state*, ability*, piece* p, player* candidate) {
    if (p == nullptr || p->zone == nullptr || candidate == nullptr) return false;
    // Index 0 is read for Silver and 1 for Gold; a null link means nothing lies behind, so the
    // piece counts as standing in that player's spawn row.
    return p->zone->backward[candidate->is_silver ? 0 : 1] == nullptr;
}
