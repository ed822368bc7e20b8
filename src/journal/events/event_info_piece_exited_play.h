#pragma once

#include "journal/events/event_info.h"

class piece;
class player;
class zone;

// Data of EVENT_ID_PIECE_EXITED_PLAY.
class event_info_piece_exited_play : public event_info {
public:
    event_info_piece_exited_play(::piece* piece, ::zone* from, ::zone* to);
    ~event_info_piece_exited_play() override;

    ::piece* piece;
    ::zone* from;  // the cell it left
    ::zone* to;  // the off-board zone it went to
    ::player* controller;  // the piece's controller when the record is built
};
