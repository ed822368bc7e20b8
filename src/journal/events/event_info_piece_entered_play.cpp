/*
 * Fills the entered-play record with the piece, its off-board origin, the entered cell and the
 * spawn flag.
 */
#include "journal/events/event_info_piece_entered_play.h"

event_info_piece_entered_play::event_info_piece_entered_play(::piece* piece, ::zone* from, ::zone* to, bool spawned)
    : piece(piece),
      from(from),
      to(to),
      spawned(spawned)
{
}

event_info_piece_entered_play::~event_info_piece_entered_play() = default;
