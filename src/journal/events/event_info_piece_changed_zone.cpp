/*
 * Fills the zone-change record and reads the piece's controller while building it, so piece must
 * not be null.
 */
#include "journal/events/event_info_piece_changed_zone.h"

#include "game/piece.h"

event_info_piece_changed_zone::event_info_piece_changed_zone(::piece* piece, ::zone* from, ::zone* to)
    : piece(piece),
      from(from),
      to(to),
      controller(piece->controller)
{
}

event_info_piece_changed_zone::~event_info_piece_changed_zone() = default;
