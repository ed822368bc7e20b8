#pragma once

#include "conditions/condition.h"

// The piece stands where the player spawns: in a cell of the player's back
// row (a cell with no cell behind it as that player sees it, numbered 5 for
// Silver and 1 for Gold, portals included), or off the board (reserves,
// graveyard, out of play), which has no cell behind it for either side. The
// ability plays no part. No piece, no zone or no player: false.
class player_has_spawn_row_where_piece_is : public condition {
public:
    player_has_spawn_row_where_piece_is();
    bool test_player(game_state* game, ability* source, piece* p, player* candidate) override;
};
