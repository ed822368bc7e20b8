#pragma once

#include "conditions/condition.h"
#include "game/piece.h"
#include "game/zone.h"

// The piece stands on one of the 25 cells of the board.
class piece_in_play : public condition {
public:
    piece_in_play();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;

    // The test itself, inline for the piece filter's loop. Zone ids 0 to 5
    // are the reserves, out-of-play and graveyard zones.
    static bool holds(const piece* candidate) {
        return candidate->zone != nullptr && candidate->zone->id > ZONE_GOLD_GRAVEYARD;
    }
};
