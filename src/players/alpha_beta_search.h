#pragma once

#include <atomic>
#include <vector>

#include "turns/action_chooser.h"

class action;
class game_state;
class player;
struct ai_job;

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
// returns (only the random generator has moved on, by the dice rolled).
// Every child of a node is executed from the same generator state, the
// node's after its actions were built: a leaf's value depends only on its
// path, never on what was searched before it.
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

// A search's horizon, resolved once for all its nodes: the horizon turn,
// and the position in the game's phase sequence that the horizon phase
// stands for (an id missing from the sequence stands for the next id that
// is in it). past answers what the game's is_past_horizon answers for the
// same turn and phase id, without looking the phase up again.
struct search_horizon {
    int turn;
    int index;

    search_horizon(const game_state& game, int horizon_turn, int horizon_phase);
    bool past(const game_state& game) const;
};

// Scores every candidate of a decision with alpha_beta, each with the full
// window [alpha, beta] and from the game's generator state at the call,
// looking phase_depth phases ahead of the current phase and at most
// max_depth plies deep, and returns the best one; best_value receives its
// value. The highest value wins, the earliest of equal ones; the answer is
// null when the list is empty or no candidate scored above
// search_window_low. A root with broad_node_actions candidates or more
// starts their children two plies deep. The game, its generator included,
// is as it was when the call returns, so the answer depends only on the
// position and the generator, never on what was searched before.
//
// Without worker threads serving the game, the candidates are searched one
// after another on this game state. When the worker pool serves the game,
// the candidates become jobs that the workers search on their own copies,
// with worker_actions (the copies' counterparts of the candidates) naming
// the candidate there: a job per child of a candidate's node where that
// node's children are searched, else a job per candidate. The values and
// the answer are the same as on the main thread, whatever the number of
// workers and the order the results came in. What a job threw is thrown
// here once the batch is in and the game's search depth is back.
action* search_root(game_state& game, player& searcher, std::vector<action*>& candidates,
                    counterpart_lists* worker_actions, int alpha, int beta, int phase_depth, int max_depth,
                    int& best_value);

// A node of a decision shared out as jobs whose children are searched by
// jobs of their own (or are split nodes again). Planned on the main
// thread before the jobs run; while they run, the jobs below the node read
// its bound for their windows, improve it with their results and count
// down the children that remain.
struct search_split_node {
    // The split node this one is a child of, -1 for a candidate's node.
    int parent = -1;
    // Which child of the parent's node this one is, -1 for a candidate's.
    int child = -1;
    // The node's search depth.
    int depth = 0;
    bool maximising = false;
    // The best of the children's results so far (the largest for a
    // maximising node, the smallest otherwise), from the root's window
    // bound on that side; the node's value once no child remains.
    std::atomic<int> bound{0};
    std::atomic<int> remaining{0};

    // Takes over another node's plan (when the plan's list grows).
    void copy_plan(const search_split_node& other) {
        parent = other.parent;
        child = other.child;
        depth = other.depth;
        maximising = other.maximising;
        bound.store(other.bound.load());
        remaining.store(other.remaining.load());
    }
};

// The job a worker runs for one candidate, on its copy after the candidate
// has been executed there: alpha_beta with the job's depth, horizon, window
// and tree depth; or, when the job names a split node, the path down to it
// replayed and the job's child of it searched with the window its split
// ancestors' bounds give, which it improves.
int alpha_beta_job(game_state& copy, player& p, player& p2, ai_job& job);
