#pragma once

// The runners of the rule hook lists that compute a list: a piece's abilities
// in force, its aspects and lineages, the zones and cells a piece may be
// spawned into, the cells a disrupted piece may go to, and the pieces that
// blades, shields or combat damage may be assigned to.
//
// Each hook gets the runner's working list by reference and may append to
// it, remove from it, reorder it or replace it. In layer 0 (where a runner
// visits it) a hook that returns true has supplied the list, and the default
// is not computed; in every other layer the answers are ignored. Nothing is
// sorted or made unique: the order is the default's, then the hooks'.
//
// The runners the search calls most (the three ability lists, the spawn
// zones and cells, the disruption cells and the pieces of an attack's
// blades, shields and damage) fill a list the caller owns and keeps, so a
// warm call allocates nothing. Every runner takes the game state's own list of that
// name first.

#include <vector>

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class action_regular_attack;
class activated_ability;
class game_state;
class piece;
class player;
class static_ability;
class triggered_ability;
class zone;

// The piece's abilities in force: out := the piece's own list, then layers 1
// and 3 (grants, then losses).
void run_activated_abilities_modifiers(hook_list<activated_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<activated_ability*>& out);
void run_triggered_abilities_modifiers(hook_list<triggered_list_piece_hook>& list, game_state* game, piece* p,
                                       std::vector<triggered_ability*>& out);
void run_static_abilities_modifiers(hook_list<static_list_piece_hook>& list, game_state* game, piece* p,
                                    std::vector<static_ability*>& out);

// The piece's aspects, in the caller's list: layer 0, or else the list's
// contents are replaced by the piece's own aspects; then layer 1. When a
// layer-0 hook answers, what the list held stays unless the hooks removed it.
void run_aspect_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p,
                          std::vector<int>& aspects);
// Whether the aspect list can only add to a piece's own aspects, and the
// same for every piece: layer 0 is empty, layer 1 holds only aspect grants
// whose answer does not depend on the piece asked, and no ability-use tally
// listens for the answers. When so, granted receives (emptied first) what
// the grants add, in their order and each aspect once, asked as one aspect
// question about the piece: the list's answer for any piece is then its own
// aspects followed by those of granted it does not show yet. Answers false,
// asking no hook, otherwise.
bool run_uniform_aspect_grants(hook_list<int_list_piece_hook>& list, game_state* game, piece* p,
                               std::vector<int>& granted);
// The piece's lineages: layer 0, or else the piece's own; then layers 1 to 3.
std::vector<int> run_lineage_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p);
// The same in the caller's list, emptied first, so that a caller that lends
// its list allocates nothing once warm.
void run_lineage_modifiers(hook_list<int_list_piece_hook>& list, game_state* game, piece* p,
                           std::vector<int>& lineages);

// Appends to the caller's list the zones the player may spawn the piece
// into: layer 0, or else the game's spawn zones for the player and then the
// player's portal; then layers 1 and 3.
void run_spawn_zones_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game, player* pl,
                               piece* p, zone_list& zones);
// The same with the default (the game's spawn zones for the player, then
// the player's portal) given by the caller, who worked it out for this
// game state and player, so that asking for many pieces in a row works it
// out once.
void run_spawn_zones_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game, player* pl,
                               piece* p, zone_list& zones, const zone_list& default_zones);
// The cells holding a creature of the piece's controller that the piece may
// be spawned into, into the caller's list (emptied first): layer 0, or else
// the spawn-cell rule; then layers 1 to 3.
void run_spawn_cells_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game, player* pl,
                               piece* p, zone_list& cells);

// The cells the chooser may send the disrupted piece to, into the caller's
// list (emptied first): layer 0, or else the empty cells the piece may enter
// in ascending order of the opponent's evaluation, then the chooser's portal
// when the piece is not an enemy creature of the chooser; then layers 1 to 3.
void run_disrupt_cells_modifiers(hook_list<zone_list_player_piece_hook>& list, game_state* game,
                                 player* chooser, piece* p, zone_list& cells);

// The pieces below go into the caller's list, emptied first.
// Layer 0, or else the attackers still on the board, then the attacking
// player's locations in the attack's cell; then layers 1 to 3.
void run_blade_assignees_modifiers(hook_list<piece_list_attack_hook>& list, game_state* game,
                                   action_regular_attack* attack, piece_list& pieces);
// Layer 0, or else the creatures of the player in the zone; then layers 1
// to 3.
void run_damage_targets_modifiers(hook_list<piece_list_zone_player_hook>& list, game_state* game, zone* z,
                                  player* pl, piece_list& pieces);
// Layer 0, or else the defending creatures in the attack's cell; then layers
// 1 to 3.
void run_shield_assignees_modifiers(hook_list<piece_list_attack_hook>& list, game_state* game,
                                    action_regular_attack* attack, piece_list& pieces);
