#pragma once

// Every gain or loss of victory points goes through award_victory_points,
// which is also the runner of the game's victory_point_award_modifiers.

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class ability;
class game_state;
class player;

// Awards the amount (a loss when negative) to the player. The layer-2 hooks
// of the list change the amount in turn; the player's new total, never below
// 0, is journaled (also for an amount of 0), EVENT_ID_VICTORY_POINT_AWARDED
// is notified with the player, and outside a search the message line is
// raised, prefixed with the source ability's short description when there is
// a source. The message names the whole amount, even when the total stops
// at 0.
void award_victory_points(hook_list<int_player_ability_hook>& list, game_state* game, int amount, player* p,
                          ability* source);
