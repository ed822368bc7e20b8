/*
 * Fills the destruction record with the piece, the zone it stood in and the destroyer, all as
 * pointers.
 */
#include "journal/events/event_info_piece_destroyed.h"

event_info_piece_destroyed::event_info_piece_destroyed(::piece* piece, ::zone* zone, ::player* destroyer)
    : piece(piece),
      zone(zone),
      destroyer(destroyer)
{
}

event_info_piece_destroyed::~event_info_piece_destroyed() = default;
