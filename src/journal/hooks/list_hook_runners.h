#pragma once

// The runners of the rule hook lists that build a list: the printed rules
// give the default, static abilities and effects replace it, add to it,
// remove from it or change it last.

#include <vector>

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class activated_ability;
class game_state;
class piece;
class static_ability;
class triggered_ability;

// The piece's abilities in force: out := the piece's own list, then layers 1
// and 3 (grants, then losses).
void run_activated_abilities_modifiers(hook_list<activated_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<activated_ability*>& out);
void run_triggered_abilities_modifiers(hook_list<triggered_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<triggered_ability*>& out);
void run_static_abilities_modifiers(hook_list<static_list_piece_hook>& list, game_state* game, piece* p,
                                    std::vector<static_ability*>& out);

// The piece's current aspects, into the caller's list (not emptied first):
// a layer-0 hook may answer with a replacement, otherwise the list's
// contents become the piece's own aspects; then layer-1 hooks add aspects.
void run_aspect_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p, std::vector<int>& out);
