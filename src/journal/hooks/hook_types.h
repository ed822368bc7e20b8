#pragma once

// The callable types of the rule hook lists. Every hook returns true when it
// has answered. Its first parameter is the answer: a pointer for a single
// value, a reference for a list or a text, changed in place. Then come the
// game state and the list's own arguments. Lists of pieces marked "copy" are
// passed by value.

#include <functional>
#include <string>
#include <vector>

class game_state;
class piece;
class zone;
class player;
class ability;
class activated_ability;
class triggered_ability;
class static_ability;
class action_attack;
class action_regular_attack;
class action_destroy;

typedef std::vector<piece*> piece_list;
typedef std::vector<zone*> zone_list;

// Warband limits: piece, warband (copy), pieces counted so far (copy).
typedef std::function<bool(int*, game_state*, piece*, piece_list, piece_list)> int_piece_warband_hook;
typedef std::function<bool(int*, game_state*, piece*)> int_piece_hook;
typedef std::function<bool(std::vector<int>&, game_state*, piece*)> int_list_piece_hook;
typedef std::function<bool(int*, game_state*, player*)> int_player_hook;
typedef std::function<bool(bool*, game_state*, piece*, piece*)> bool_piece_piece_hook;
typedef std::function<bool(int*, game_state*, piece*, zone*)> int_piece_zone_hook;
typedef std::function<bool(bool*, game_state*, piece*)> bool_piece_hook;
typedef std::function<bool(bool*, game_state*, player*)> bool_player_hook;
typedef std::function<bool(zone_list&, game_state*, player*, piece*)> zone_list_player_piece_hook;
typedef std::function<bool(bool*, game_state*, zone*, player*)> bool_zone_player_hook;
typedef std::function<bool(int*, game_state*, action_attack*)> int_attack_hook;
typedef std::function<bool(std::string&, game_state*, action_attack*)> text_attack_hook;
// Legal attackers: the declared attackers and the attack type.
typedef std::function<bool(bool*, game_state*, const piece_list&, int)> bool_pieces_int_hook;
typedef std::function<bool(bool*, game_state*, piece*, int)> bool_piece_int_hook;
// Dice damage: damage counted so far, the faces, the attack.
typedef std::function<bool(int*, game_state*, int, const std::string&, action_attack*)> int_dice_damage_hook;
typedef std::function<bool(piece_list&, game_state*, zone*, player*)> piece_list_zone_player_hook;
// Assigned damage: piece, amount, damage source flags, source.
typedef std::function<bool(int*, game_state*, piece*, int, int, void*)> int_assigned_damage_hook;
// Combat damage bonus: two ints and the ability.
typedef std::function<bool(int*, game_state*, int, int, ability*)> int_int_int_ability_hook;
// Reactions to a disruption: no answer, the piece and the zone it stood in.
typedef std::function<bool(game_state*, piece*, zone*)> piece_disrupted_hook;
// Replacements of a destruction: no answer; query flag, piece, player,
// destroy action, and where a querying callable writes the replacing ability.
typedef std::function<bool(game_state*, bool, piece*, player*, action_destroy*, ability**)> destruction_replacement_hook;
typedef std::function<bool(player**, game_state*, piece*)> player_piece_hook;
typedef std::function<bool(bool*, game_state*, piece*, ability*)> bool_piece_ability_hook;
typedef std::function<bool(std::vector<activated_ability*>&, game_state*, piece*)> activated_list_piece_hook;
typedef std::function<bool(std::vector<triggered_ability*>&, game_state*, piece*)> triggered_list_piece_hook;
typedef std::function<bool(std::vector<static_ability*>&, game_state*, piece*)> static_list_piece_hook;
typedef std::function<bool(piece_list&, game_state*, action_regular_attack*)> piece_list_attack_hook;
typedef std::function<bool(int*, game_state*, activated_ability*, int)> int_activated_int_hook;
typedef std::function<bool(bool*, game_state*, player*, piece*)> bool_player_piece_hook;
typedef std::function<bool(bool*, game_state*, zone*, piece*)> bool_zone_piece_hook;
// Entering a zone: zone, piece, player, and two flags.
typedef std::function<bool(bool*, game_state*, zone*, piece*, player*, bool, bool)> can_enter_zone_hook;
// A group entering a zone: zone, pieces (copy), player, a flag and an int.
typedef std::function<bool(bool*, game_state*, zone*, piece_list, player*, bool, int)> can_enter_zone_group_hook;
typedef std::function<bool(int*, game_state*, zone*, piece*)> int_zone_piece_hook;
typedef std::function<bool(int*, game_state*, zone*, player*)> int_zone_player_hook;
typedef std::function<bool(int*, game_state*, player*, ability*)> int_player_ability_hook;
