#pragma once

#include "journal/state_change.h"

class piece;
class player;
class zone;

// Journal record of a piece's move in the evaluation's standing tally (see
// players/standing_tally.h): from a zone in one player's list to a zone in
// another's (or the same) list. A record made with sets_zone also moves
// the piece itself, writing to_zone to its zone (the zone it leaves is the
// one it stands in when the record applies); without it, the record
// changes nothing but the tally and the change has records of its own.
// Both ways the tally works with the tables as they are then.
class state_change_standing : public state_change {
public:
    piece* moved;
    const player* from;
    zone* from_zone;
    const player* to;
    zone* to_zone;
    bool sets_zone;
    // What apply's shift answered, and the tally's epoch then: undo takes
    // the change back within the same epoch, and shifts back otherwise.
    int tally;
    int epoch;
    long long change;

    state_change_standing()
        : state_change(STATE_CHANGE_STANDING), moved(nullptr), from(nullptr), from_zone(nullptr), to(nullptr),
          to_zone(nullptr), sets_zone(false), tally(-1), epoch(0), change(0) {}

    void init(piece* moved_, const player* from_, zone* from_zone_, const player* to_, zone* to_zone_,
              bool sets_zone_) {
        moved = moved_;
        from = from_;
        from_zone = from_zone_;
        to = to_;
        to_zone = to_zone_;
        sets_zone = sets_zone_;
    }
    void apply(game_state* game) override;
    void undo(game_state* game) override;
};
