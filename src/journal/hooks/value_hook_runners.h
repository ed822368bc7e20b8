#pragma once

// The runners of the rule hook lists that compute a number (and the one that
// passes the rolled attack faces through their hooks). The rules read these
// values only through the runners, so that static abilities and effects can
// change them.
//
// Two families:
// - replace and modify: the slot starts at a start value; layer-0 hooks may
//   replace the base (they answer true); when none does, the slot takes the
//   printed or stored base value. The later layers then change the running
//   value, their answers ignored.
// - accumulate: the slot starts at a seed and every hook of the visited
//   layers changes it in turn, answers ignored.
// Results are raised to the rule's floor where it has one.
//
// Every runner takes the game state's own list of that name first. A warm
// call allocates nothing, except the warband runners (each hook gets its own
// copies of both lists) and the text runner (its returned copy).

#include <string>

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class action_attack;
class activated_ability;
class ability;
class game_state;
class piece;
class player;
class zone;

// --- Replace and modify ---

// Power: base the printed power, then layer 1; at least 0.
int run_power_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// Defense: start 1, base the printed defense, then layer 1; at least 1.
int run_defense_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// Life: start 1, base the printed life, then layer 1; at least 1.
int run_life_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// The player's initiative roll of this turn (-1 before the roll), then
// layer 1; unclamped.
int run_initiative_roll_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p);
// The player's initiative value: its base is the full initiative roll of the
// game's own roll list, whatever list is given here; then layer 1;
// unclamped.
int run_initiative_value_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p);
// Spawn cost of the piece into the zone: base the printed cost, then layers
// 1, 2 and 3; at least 0.
int run_spawn_cost_modifiers(hook_list<int_piece_zone_hook>& list, game_state* game, piece* p, zone* z);
// The attack's number of dice: base the number it was made with, then layer
// 1; unclamped.
int run_num_attack_dice_modifiers(hook_list<int_attack_hook>& list, game_state* game, action_attack* attack);
// Activation cost: start -1, base x plus the ability's own cost, then layers
// 1, 2 and 3; at least 0.
int run_activation_cost_modifiers(hook_list<int_activated_int_hook>& list, game_state* game,
                                  activated_ability* a, int x);
// A cell's conquest value for the player's side, then layer 1; at least 0.
int run_cell_conquest_modifiers(hook_list<int_zone_player_hook>& list, game_state* game, zone* cell,
                                player* p);

// --- Accumulate ---

// Copies allowed per miniature: seed 1, layers 0 to 3; unclamped. Each hook
// gets fresh copies of the warband and of the pieces examined before.
int run_warband_mini_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                     const piece_list& warband, const piece_list& examined);
// The warband's total limit, as above.
int run_warband_total_limit_modifiers(hook_list<int_piece_warband_hook>& list, game_state* game, piece* p,
                                      const piece_list& warband, const piece_list& examined);
// Spawn points for a destroyed piece: seed spawn_for_destroyed_piece, layers
// 0 to 3; unclamped.
int run_spawn_for_destroyed_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// Conquest for a destroyed piece: seed conquest_for_destroyed_piece, layers
// 0 to 3; unclamped.
int run_conquest_for_destroyed_modifiers(hook_list<int_piece_hook>& list, game_state* game, piece* p);
// Damage dealt by the rolled faces: seed the damage counted from them,
// layers 0 to 3; at least 0.
int run_dice_damage_modifiers(hook_list<int_dice_damage_hook>& list, game_state* game, int damage,
                              const std::string& faces, action_attack* attack);
// Damage assigned to a piece: seed the amount, layers 0 to 3; at least 0.
// Every hook is handed the caller's amount; the running value is the slot.
int run_assigned_damage_modifiers(hook_list<int_assigned_damage_hook>& list, game_state* game, piece* p,
                                  int amount, int damage_source_flags, void* source);
// Bonus to combat damage: seed the amount, layers 0 to 3; unclamped.
int run_combat_damage_bonus_modifiers(hook_list<int_int_int_ability_hook>& list, game_state* game, int amount,
                                      int damage_source_flags, ability* source);
// Extra conquest for claiming the cell with the piece: seed 0, layer 1 only.
int run_claim_conquest_bonus_modifiers(hook_list<int_zone_piece_hook>& list, game_state* game, zone* cell,
                                       piece* p);
// The player's bonus conquest of this turn: seed the stored value of the
// player's side, layer 1 only.
int run_bonus_conquest_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p);
// Victory points for a won turn: seed victory_for_won_turn, layers 0 to 3;
// unclamped.
int run_won_turn_victory_point_modifiers(hook_list<int_player_hook>& list, game_state* game, player* p);

// --- Text ---

// Every hook of layers 0 to 3 edits the caller's faces in place; returns a
// copy of the final text.
std::string run_attack_dice_modifiers(hook_list<text_attack_hook>& list, game_state* game, std::string& faces,
                                      action_attack* attack);
