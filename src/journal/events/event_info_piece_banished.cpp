/*
 * Fills the banish record with the piece, its zone and its power as the caller passed them.
 */
#include "journal/events/event_info_piece_banished.h"

event_info_piece_banished::event_info_piece_banished(::piece* piece, ::zone* zone, int power)
    : piece(piece),
      zone(zone),
      power(power)
{
}

event_info_piece_banished::~event_info_piece_banished() = default;
