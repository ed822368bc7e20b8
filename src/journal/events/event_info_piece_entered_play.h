#pragma once

#include "journal/events/event_info.h"

class piece;
class zone;

// Data of EVENT_ID_PIECE_ENTERED_PLAY.
class event_info_piece_entered_play : public event_info {
public:
    event_info_piece_entered_play(::piece* piece, ::zone* from, ::zone* to, bool spawned);
    ~event_info_piece_entered_play() override;

    ::piece* piece;
    ::zone* from;  // the off-board zone it came from
    ::zone* to;  // the cell it entered
    bool spawned;  // the entry is a spawn
};
