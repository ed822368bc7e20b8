#pragma once

#include "journal/events/event_info.h"

class piece;
class zone;

// Data of EVENT_ID_PIECE_BANISHED, built before the piece is sent back.
class event_info_piece_banished : public event_info {
public:
    event_info_piece_banished(::piece* piece, ::zone* zone, int power);
    ~event_info_piece_banished() override;

    ::piece* piece;
    ::zone* zone;  // the zone the piece stood in
    int power;  // its power there, through the power modifiers
};
