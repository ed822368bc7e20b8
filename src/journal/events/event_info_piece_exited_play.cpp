/*
 * Fills the exited-play record and takes the piece's controller through the pointer, so piece must
 * not be null.
 */
#include "journal/events/event_info_piece_exited_play.h"

#include "game/piece.h"

event_info_piece_exited_play::event_info_piece_exited_play(::piece* piece, ::zone* from, ::zone* to)
    : piece(piece),
      from(from),
      to(to),
      controller(piece->controller)
{
}

event_info_piece_exited_play::~event_info_piece_exited_play() = default;
