/*
 * Fills the spawning record with the piece and its spawn action, both kept as plain pointers.
 */
#include "journal/events/event_info_piece_spawning.h"

event_info_piece_spawning::event_info_piece_spawning(::piece* piece, ::action_spawn_piece* spawn_action)
    : piece(piece),
      spawn_action(spawn_action)
{
}

event_info_piece_spawning::~event_info_piece_spawning() = default;
