/*
 * Fills the disruption record field by field; it keeps only pointers and frees nothing when
 * destroyed.
 */
#include "journal/events/event_info_piece_disrupted.h"

event_info_piece_disrupted::event_info_piece_disrupted(::piece* piece, ::zone* from, ::zone* to, std::int32_t word)
    : piece(piece),
      from(from),
      to(to),
      word(word)
{
}

event_info_piece_disrupted::~event_info_piece_disrupted() = default;
