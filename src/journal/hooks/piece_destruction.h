#pragma once

// The two rule steps that end a piece's stay in its cell. Each is also the
// runner of its own hook list. Neither asks whether the piece may be
// destroyed or disrupted at all: the rules that chose the piece did. Every
// change goes through the journal, so undoing the enclosing frame restores
// the piece, both players' bonus counters and the zones exactly.

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class action_destroy;
class game_state;
class piece;
class player;
class zone;

// Destroys the piece on behalf of the destroyer. Every layer-0 hook of the
// game's destruction_replacements is called to carry out its replacement;
// when one of them did, nothing else happens. Otherwise the owner gains the
// spawn points for a destroyed piece, the owner's opponent the conquest
// points (unless the destroyer controls the piece), each only when above 0;
// the piece goes to its owner's graveyard, and EVENT_ID_PIECE_DESTROYED is
// raised with "NAME destroyed by DESTROYER" and an event_info_piece_destroyed
// naming the zone it stood in, also during a search.
void resolve_piece_destruction(hook_list<destruction_replacement_hook>& list, game_state* game, piece* p,
                               action_destroy* act, player* destroyer);

// Moves the disrupted piece to the chosen destination. Every layer-0 hook of
// the game's piece_disrupted_hooks may take the disruption over; when none
// does, the piece moves if it may (EVENT_ID_PIECE_DISRUPTED_MOVED, "Piece X
// disrupted to C3") or stays (EVENT_ID_PIECE_DISRUPTED_NO_MOVE, "Piece X
// disrupted but not moved"), raised also during a search. The layer-2 hooks
// are then told of the disruption. A layer-0 hook may disrupt the same piece
// again to get the default move; the layer-2 hooks are then told once, by
// the outermost call.
void resolve_piece_disruption(hook_list<piece_disrupted_hook>& list, game_state* game, piece* p,
                              zone* destination);
