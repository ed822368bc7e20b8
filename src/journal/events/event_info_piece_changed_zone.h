#pragma once

#include "journal/events/event_info.h"

class piece;
class player;
class zone;

// Data of EVENT_ID_PIECE_ENTERED_CELL and EVENT_ID_PIECE_CHANGED_ZONE.
class event_info_piece_changed_zone : public event_info {
public:
    event_info_piece_changed_zone(::piece* piece, ::zone* from, ::zone* to);
    ~event_info_piece_changed_zone() override;

    ::piece* piece;
    ::zone* from;
    ::zone* to;
    ::player* controller;  // the piece's controller when the record is built
};
