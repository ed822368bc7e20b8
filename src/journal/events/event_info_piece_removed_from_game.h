#pragma once

#include "journal/events/event_info.h"

class piece;
class zone;

// Data of event 3005, built before the piece leaves its zone.
class event_info_piece_removed_from_game : public event_info {
public:
    event_info_piece_removed_from_game(::piece* piece, ::zone* zone, int power);
    ~event_info_piece_removed_from_game() override;

    ::piece* piece;
    ::zone* zone;  // the zone before the removal
    int power;  // its power there
};
