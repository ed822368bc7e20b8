/*
 * Fills the sacrifice record; the player comes last among the arguments but is initialised first,
 * in declaration order.
 */
#include "journal/events/event_info_piece_sacrificed.h"

event_info_piece_sacrificed::event_info_piece_sacrificed(::piece* piece, ::zone* zone, int power, ::player* player)
    : player(player),
      piece(piece),
      zone(zone),
      power(power)
{
}

event_info_piece_sacrificed::~event_info_piece_sacrificed() = default;
