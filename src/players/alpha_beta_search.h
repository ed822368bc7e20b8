#pragma once

#include <vector>

#include "turns/action_chooser.h"

class action;
class game_state;
class player;

// The full window of a decision: the thinking entries search with it, and
// the root starts its best value at the lower bound.
const int search_window_low = -1000000000;
const int search_window_high = 1000000000;
// A node (or a root) with this many actions or more to search is broad: its
// children count two plies of depth instead of one, so broad positions are
// searched less deeply.
const int broad_node_actions = 16;

// Depth-limited minimax with fail-hard alpha-beta pruning below the root.
// The search plays on the game state itself: each child is reached by
// executing its action through the journal and left by undoing to the frame
// that execution returned, so the game is exactly as it was when the call
// returns (only the random generator has moved on).
//
// A node is a leaf when depth has reached max_depth, when the game has gone
// past the horizon (horizon_turn, horizon_phase), or when the game is over;
// a leaf is worth evaluate_position for the searcher, unclipped. Otherwise
// the node searches the acting side's legal actions (the other side's when
// the acting side has none); it maximises when their player is the searcher
// and minimises otherwise, and never returns a value outside
// [alpha, beta]. The other argument is carried down unchanged.
int alpha_beta(game_state& game, player& searcher, player& other, int depth, int horizon_turn, int horizon_phase,
               int alpha, int beta, int max_depth);

// Scores every candidate of a decision with alpha_beta, each with the full
// window [alpha, beta], looking phase_depth phases ahead of the current phase
// and at most max_depth plies deep. Returns the candidate with the highest
// value (the earliest of equal ones), or null when the list is empty or no
// candidate scored above search_window_low; best_value receives that value.
// worker_actions are the worker copies' counterparts of the candidates, or
// null; the candidates are searched one after another on this game state.
action* search_root(game_state& game, player& searcher, std::vector<action*>& candidates,
                    counterpart_lists* worker_actions, int alpha, int beta, int phase_depth, int max_depth,
                    int& best_value);
