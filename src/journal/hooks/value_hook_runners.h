#pragma once

// The runners of the rule hook lists that compute a number. Each starts from
// its seed or base value, lets the hooks replace and modify it in layer order
// and clamps the result where the rule needs a floor. The rules read these
// values only through the runners.

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class game_state;
class piece;
class player;
class zone;

// The piece's spawn cost for the zone: layer 0 may replace the printed cost,
// layers 1 to 3 modify it; at least 0.
int run_spawn_cost_modifiers(hook_list<int_piece_zone_hook>& list, game_state* game, piece* p, zone* z);
// The piece's defense: layer 0 may replace the printed value, layer 1
// modifies it; at least 1.
int run_defense_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// The piece's life, as the defense; at least 1.
int run_life_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// The player's initiative roll of this turn (-1 before the roll); unclamped.
int run_initiative_roll_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p);
// The player's initiative value: its base is the full initiative roll of the
// game's own roll list; unclamped.
int run_initiative_value_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p);

// The contribution of a piece to its miniature's count in a warband: starts
// at 1 and every hook of layers 0 to 3, in order, may change it; the hooks
// get fresh copies of the warband and of the pieces counted before this one.
// Unclamped.
int run_warband_mini_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                     piece_list warband, piece_list counted);
// The contribution of a piece to the warband's total, in the same way.
int run_warband_total_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                      piece_list warband, piece_list counted);
