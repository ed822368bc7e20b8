#pragma once

// The runners of the rule hook lists that answer a yes/no question, and the
// one of the same shape that answers who chooses a disrupted piece's cell.
//
// Every hook of a call shares one answer slot, set to true once before the
// first hook and never reset: a hook that answers (returns true) without
// writing repeats the answer before it. Layer 0 may replace the default rule:
// when some layer-0 hook answers, the AND of their answers stands instead of
// the default. Layer 2 then can only veto: each answer is ANDed into the
// result, so it may turn true into false but never false into true.
//
// Every runner takes the game state's own list of that name first. A warm
// call allocates nothing, except the group runner's copy of the group for
// each hook it calls.

#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"

class ability;
class game_state;
class piece;
class player;
class zone;

// Layers 0 and 2; true unless a hook says otherwise.
bool run_legal_attackers_checks(hook_list<bool_pieces_int_hook>& list, game_state* game,
                                const piece_list& attackers, int attack_type);
bool run_can_shift_to_cell_checks(hook_list<bool_zone_piece_hook>& list, game_state* game, zone* cell, piece* p);
bool run_can_goto_next_phase_checks(hook_list<bool_player_hook>& list, game_state* game, player* p);
bool run_can_be_destroyed_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);
bool run_can_be_disrupted_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);
bool run_can_be_targeted_checks(hook_list<bool_piece_ability_hook>& list, game_state* game, piece* p,
                                ability* a);
bool run_can_move_checks(hook_list<bool_player_piece_hook>& list, game_state* game, player* pl, piece* p);
bool run_can_spawn_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);

// Layer 2 only: the vetoes.
bool run_can_use_ability_checks(hook_list<bool_piece_ability_hook>& list, game_state* game, piece* owner,
                                ability* a);
// Layer 0 only.
bool run_scores_conquest_for_claiming_checks(hook_list<bool_player_hook>& list, game_state* game, player* p);

// Layer 0, then the default rule when no layer-0 hook answered, then layer 2.
// Default: the piece is a creature. The flags only reach the hooks.
bool run_can_assign_damage_checks(hook_list<bool_piece_int_hook>& list, game_state* game, piece* p,
                                  int damage_source_flags);
// Default: it is an action phase of the turn's first player and the piece's
// controller is the turn's second player.
bool run_can_deathblow_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);
// Default: the piece is unengaged (a creature sharing its zone with no
// creature of another controller).
bool run_can_shift_checks(hook_list<bool_player_piece_hook>& list, game_state* game, player* pl, piece* p);
// Default: the cell is on the board and holds a creature of the player and
// a creature of another controller.
bool run_can_strike_in_cell_checks(hook_list<bool_zone_player_hook>& list, game_state* game, zone* cell,
                                   player* p);
// Default: a and b are different pieces of the same name.
bool run_piece_match_checks(hook_list<bool_piece_piece_hook>& list, game_state* game, piece* a, piece* b);
// Stacking. Off-board zones, ignore_stacking, and a creature spawning into
// its owner's portal cell are allowed outright (layer 2 is not asked).
// Otherwise a creature needs fewer than stacking_limit_creatures creatures of
// the player there, and a location fewer than stacking_limit_locations
// locations of anyone.
bool run_can_enter_zone_checks(hook_list<can_enter_zone_hook>& list, game_state* game, zone* z, piece* p,
                               player* pl, bool ignore_stacking, bool spawning);
// A group entering a zone: refused when the group is larger than
// stacking_limit_creatures less the player's pieces there less extra_count.
// Each hook gets its own copy of the group.
bool run_can_enter_zone_group_checks(hook_list<can_enter_zone_group_hook>& list, game_state* game, zone* z,
                                     const piece_list& group, player* pl, bool ignore_stacking, int extra_count);

// Layer 0 and the default rule only (layer 2 is not asked). Default: the
// piece is unengaged.
bool run_can_claim_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p);

// Layer 0, the default, layer 1, layer 2. Default: false when either side's
// initiative roll (through its runner) is 1. Layer-1 hooks write the result
// itself outright; layer 2 vetoes as usual.
bool run_gets_spawn_phase_checks(hook_list<bool_player_hook>& list, game_state* game, player* p);

// Who chooses the cell a disrupted piece goes to. Layer-0 hooks write the
// chooser (the last writer wins); when none answers, the opponent of the
// piece's controller. Layer-2 hooks may overwrite it. A chooser that the
// hooks leave empty falls back to the opponent of the piece's controller.
player* run_disrupt_chooser_modifiers(hook_list<player_piece_hook>& list, game_state* game, piece* p);
