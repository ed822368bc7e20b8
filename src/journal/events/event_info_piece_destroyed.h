#pragma once

#include "journal/events/event_info.h"

class piece;
class player;
class zone;

// Data of EVENT_ID_PIECE_DESTROYED.
class event_info_piece_destroyed : public event_info {
public:
    event_info_piece_destroyed(::piece* piece, ::zone* zone, ::player* destroyer);
    ~event_info_piece_destroyed() override;

    ::piece* piece;
    ::zone* zone;  // the zone it stood in before it went to the graveyard
    ::player* destroyer;  // the player on whose behalf it is destroyed
};
