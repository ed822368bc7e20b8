#pragma once

// The runners of the rule hook lists that answer a yes/no question. Layer 0
// may replace the default rule (the AND of its answers), layer 2 may only
// veto afterwards.

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class ability;
class game_state;
class piece;

// Whether the piece may be disrupted; true unless a hook says otherwise.
bool run_can_be_disrupted_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);
// Whether the piece may be destroyed; true unless a hook says otherwise.
bool run_can_be_destroyed_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);
// Whether b counts as a match of a for a pair or a triple; by default when
// they are different pieces of the same name.
bool run_piece_match_checks(hook_list<bool_piece_piece_hook>& list, game_state* game, piece* a, piece* b);

// Layer 2 only: the vetoes. Whether the piece's ability may be used.
bool run_can_use_ability_checks(hook_list<bool_piece_ability_hook>& list, game_state* game, piece* owner,
                                ability* a);
