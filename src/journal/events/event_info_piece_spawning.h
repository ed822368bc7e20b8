#pragma once

#include "journal/events/event_info.h"

class action_spawn_piece;
class piece;

// Data of EVENT_ID_PIECE_SPAWNING.
class event_info_piece_spawning : public event_info {
public:
    event_info_piece_spawning(::piece* piece, ::action_spawn_piece* spawn_action);
    ~event_info_piece_spawning() override;

    ::piece* piece;  // the piece being spawned
    ::action_spawn_piece* spawn_action;  // the spawn action, which holds the destination cell
};
