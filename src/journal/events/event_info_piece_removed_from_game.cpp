/*
 * Fills the removal record from its arguments; the zone and power are whatever the caller read
 * beforehand.
 */
#include "journal/events/event_info_piece_removed_from_game.h"

event_info_piece_removed_from_game::event_info_piece_removed_from_game(::piece* piece, ::zone* zone, int power)
    : piece(piece),
      zone(zone),
      power(power)
{
}

event_info_piece_removed_from_game::~event_info_piece_removed_from_game() = default;
