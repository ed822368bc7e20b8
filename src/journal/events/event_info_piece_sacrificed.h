#pragma once

#include "journal/events/event_info.h"

class piece;
class player;
class zone;

// Data of EVENT_ID_PIECE_SACRIFICED, built before the piece leaves its zone.
class event_info_piece_sacrificed : public event_info {
public:
    event_info_piece_sacrificed(::piece* piece, ::zone* zone, int power, ::player* player);
    ~event_info_piece_sacrificed() override;

    ::player* player;  // the player who sacrifices the piece
    ::piece* piece;
    ::zone* zone;  // the zone before the sacrifice
    int power;  // its power there
};
