#pragma once

#include <cstdint>

#include "journal/events/event_info.h"

class piece;
class zone;

// Data of EVENT_ID_PIECE_DISRUPTED_MOVED and EVENT_ID_PIECE_DISRUPTED_NO_MOVE.
class event_info_piece_disrupted : public event_info {
public:
    event_info_piece_disrupted(::piece* piece, ::zone* from, ::zone* to, std::int32_t word);
    ~event_info_piece_disrupted() override;

    ::piece* piece;
    ::zone* from;  // the zone before the disruption
    ::zone* to;  // the destination; equal to from when the piece did not move
    std::int32_t word;  // 0 at every build
};
