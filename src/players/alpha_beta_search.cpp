// The alpha-beta search of the computer opponents. It explores on the game
// state itself: the legal actions of every node are the ones the turn engine
// builds, each child is reached through execute_action and left through
// undo_to_frame. Every node raises the game's search depth while it works,
// so the pooled temporaries that building and executing actions hand out are
// filed under the node and taken back when it is left.

#include "players/alpha_beta_search.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include <boost/random/linear_congruential.hpp>

#include "actions/action.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_thread_pool.h"
#include "players/candidate_jobs.h"
#include "players/player.h"
#include "players/position_evaluation.h"
#include "players/search_actions.h"
#include "players/standing_tally.h"
#include "turns/phase_sequence.h"

search_horizon::search_horizon(const game_state& game, int horizon_turn, int horizon_phase)
    : turn(horizon_turn), index(game.phases->index_of_phase_id(horizon_phase)) {
    // The sequence never holds an id above the conquest phase, so the walk
    // stops there.
    for (int id = horizon_phase + 1; index == -1 && id <= PHASE_ID_CONQUEST; ++id) {
        index = game.phases->index_of_phase_id(id);
    }
}

bool search_horizon::past(const game_state& game) const {
    return game.turn > turn || (game.turn == turn && game.phases->current > index);
}

namespace {

// What every node of one search shares, passed down as one argument.
struct search_scope {
    player& searcher;
    search_horizon horizon;
    int max_depth;
};

// A node that is not a leaf, while it is open: its actions are built into
// the list of its depth.
struct open_node {
    std::size_t slot;
    bool build_recorded;
    frame_number build_mark;
    // The generator state every child starts from: the node's own after its
    // actions were built. A child's subtree so depends only on its path,
    // never on the dice its earlier siblings rolled, whose number depends on
    // their cut-offs and so on the window they were searched with.
    boost::rand48 children_generator;
    bool maximising;
    int child_depth;
    // Children at the depth limit are leaves whatever their position: they
    // are scored at once, as their own node would score them.
    bool leaf_children;

    std::vector<action*>& actions(game_state& game) const { return game.search_node_actions[slot]; }
    std::size_t count(const game_state& game) const { return game.search_node_actions[slot].size(); }
};

// A line is scored where it stands at the depth limit, past the horizon,
// at the end of the game, and in a turn that looks as if it never ends.
bool is_leaf(const game_state& game, const search_scope& scope, int depth) {
    return depth >= scope.max_depth || scope.horizon.past(game) || game.is_game_over() || game.turn_beyond_search();
}

// Opens a node that is not a leaf, one search depth below the game's:
// builds the acting side's actions (the other side's when the acting side
// has none). False when nobody can act; the node is open even so.
bool open(game_state& game, const search_scope& scope, int depth, open_node& node) {
    ++game.search_depth;

    // Each depth walks a list of its own, so a child's list never disturbs
    // its parent's.
    node.slot = game.search_depth > 0 ? static_cast<std::size_t>(game.search_depth) : 0;
    if (game.search_node_actions.size() <= node.slot) game.search_node_actions.resize(node.slot + 1);

    // Building the actions may itself record changes (a spent entry taken
    // off the stack, queued triggers moved onto it, the damage handler's
    // turn taken). They are closed into a frame of their own, which the node
    // undoes when it is left: so every child starts from the position the
    // actions were built in, and no child's undo takes part of it back.
    // The acting side's actions go straight into this depth's own list; the
    // others' are wanted only when the acting side has none.
    const frame_number counter_before_build = game.frame_counter;
    build_search_actions(game, game.search_node_actions[node.slot], game.search_other_actions);
    game.close_open_changes();
    node.build_recorded = game.frame_counter != counter_before_build;
    node.build_mark = counter_before_build + 1;
    node.children_generator = game.rng;

    std::vector<action*>& built = node.actions(game);
    if (built.empty()) built.assign(game.search_other_actions.begin(), game.search_other_actions.end());
    if (built.empty()) return false;
    // The side whose actions these are moves here.
    node.maximising = built.front()->player == &scope.searcher;
    node.child_depth = depth + (built.size() < static_cast<std::size_t>(broad_node_actions) ? 1 : 2);
    node.leaf_children = node.child_depth >= scope.max_depth;
    return true;
}

// Leaves a node: takes back what building its actions recorded, gives back
// the temporaries of its depth and lowers the depth again.
void leave(game_state& game, const open_node& node) {
    if (node.build_recorded) game.undo_to_frame(node.build_mark);
    game.release_temporaries();
    --game.search_depth;
}

int search_node(game_state& game, const search_scope& scope, int depth, int alpha, int beta);

// Searches child i of an open node with the window given and takes it back.
int search_child(game_state& game, const search_scope& scope, const open_node& node, std::size_t i, int alpha,
                 int beta) {
    game.rng = node.children_generator;
    // A child may have added deeper lists and so moved this one: it is
    // read by index at every step.
    const frame_number mark = game.execute_action(node.actions(game)[i]);
    const int value = node.leaf_children ? evaluate_position(game, scope.searcher)
                                         : search_node(game, scope, node.child_depth, alpha, beta);
    game.undo_to_frame(mark);
    return value;
}

// alpha_beta below its entry, with the horizon resolved.
int search_node(game_state& game, const search_scope& scope, int depth, int alpha, int beta) {
    if (is_leaf(game, scope, depth)) return evaluate_position(game, scope.searcher);

    open_node node;
    if (!open(game, scope, depth, node)) {
        // Nobody can act in a game that is not over: nothing to look ahead
        // at, so the position is scored as it stands.
        const int value = evaluate_position(game, scope.searcher);
        leave(game, node);
        return value;
    }

    const std::size_t count = node.count(game);
    for (std::size_t i = 0; i < count; ++i) {
        const int value = search_child(game, scope, node, i, alpha, beta);
        if (node.maximising) {
            if (value > alpha) alpha = value;
            if (alpha >= beta) {
                leave(game, node);
                return beta;
            }
        } else {
            if (value < beta) beta = value;
            if (alpha >= beta) {
                leave(game, node);
                return alpha;
            }
        }
    }
    leave(game, node);
    return node.maximising ? alpha : beta;
}

// Raises a shared bound to value (maximising) or lowers it (minimising).
void improve(std::atomic<int>& bound, int value, bool maximising) {
    int current = bound.load();
    while (maximising ? value > current : value < current) {
        if (bound.compare_exchange_weak(current, value)) break;
    }
}

// The most split nodes from a candidate's node down to a job's.
const int longest_split_chain = 32;
// A decision shared out is split down to nodes expected to hold a share of
// 1 / (jobs_per_worker * workers) of its work, into at most
// most_jobs_per_worker * workers jobs.
const int jobs_per_worker = 4;
const int most_jobs_per_worker = 128;

// Searches the job's child of split node chain[0] on a copy standing at
// the node of chain[level]: walks down the chain, each node opened as the
// search opens it and the next one's action executed from its children's
// generator state, then searches the child with the window narrowed by
// every split node's bound on the way.
int search_below(game_state& game, const search_scope& scope, const search_split_node* splits, const int* chain,
                 int level, ai_job& job) {
    const search_split_node& split = splits[chain[level]];
    if (is_leaf(game, scope, split.depth)) throw std::logic_error("A leaf was split into jobs");
    open_node node;
    const int wanted = level > 0 ? splits[chain[level - 1]].child : job.child;
    if (!open(game, scope, split.depth, node) || wanted < 0 || static_cast<std::size_t>(wanted) >= node.count(game)) {
        leave(game, node);
        throw std::runtime_error("A worker copy has no child " + std::to_string(wanted) + " below candidate " +
                                 std::to_string(job.index));
    }
    int value = 0;
    if (level > 0) {
        game.rng = node.children_generator;
        const frame_number mark = game.execute_action(node.actions(game)[static_cast<std::size_t>(wanted)]);
        value = search_below(game, scope, splits, chain, level - 1, job);
        game.undo_to_frame(mark);
    } else {
        int alpha = job.alpha;
        int beta = job.beta;
        for (int i = 0; chain[i] >= 0; ++i) {
            const search_split_node& above = splits[chain[i]];
            const int bound = above.bound.load();
            if (above.maximising && bound > alpha) alpha = bound;
            if (!above.maximising && bound < beta) beta = bound;
        }
        // An empty window: the nodes above are settled already, and any
        // value between the two bounds stands for this child.
        value = node.maximising ? alpha : beta;
        if (alpha < beta) value = search_child(game, scope, node, static_cast<std::size_t>(wanted), alpha, beta);
    }
    leave(game, node);
    return value;
}

// One job below a split node (see pooled_root). Fail-hard alpha-beta gives
// a node searched with the window [a, b] the value clamp(v, a, b), v its
// value with the full window, since every leaf depends only on its path.
// A split node's value, the best of its children's results, then keeps
// what makes the search above it exact (at most its true value or its
// starting bound, at least its true value or the smallest window above it),
// whichever windows its children were searched with; so each child is
// searched with the window its split ancestors' bounds give when it
// starts, as narrow as the siblings finished by then make it. The result
// improves the split node's bound; the last child to finish hands the
// node's value up to its own split parent in the same way.
int search_split_child(game_state& game, const search_scope& scope, ai_job& job) {
    int chain[longest_split_chain + 1];
    int length = 0;
    for (int s = job.split; s >= 0; s = job.splits[s].parent) {
        if (length == longest_split_chain) throw std::logic_error("A split chain is too long");
        chain[length++] = s;
    }
    chain[length] = -1;
    const int value = search_below(game, scope, job.splits, chain, length - 1, job);
    int handed = value;
    for (int s = job.split; s >= 0; s = job.splits[s].parent) {
        search_split_node& split = job.splits[s];
        improve(split.bound, handed, split.maximising);
        if (split.remaining.fetch_sub(1) != 1) break;
        handed = split.bound.load();
    }
    return value;
}

}  // namespace

int alpha_beta(game_state& game, player& searcher, player&, int depth, int horizon_turn, int horizon_phase, int alpha,
               int beta, int max_depth) {
    const search_scope scope{searcher, search_horizon(game, horizon_turn, horizon_phase), max_depth};
    const standing_tally::keeper standing(game);
    return search_node(game, scope, depth, alpha, beta);
}

int alpha_beta_job(game_state& copy, player& p, player&, ai_job& job) {
    const search_scope scope{p, search_horizon(copy, job.horizon_turn, job.horizon_phase), job.max_depth};
    const standing_tally::keeper standing(copy);
    if (job.split >= 0) return search_split_child(copy, scope, job);
    return search_node(copy, scope, job.depth, job.alpha, job.beta);
}

namespace {

// The depth the candidates' children start at: a broad root counts two
// plies, as a broad node does.
int root_child_depth(const std::vector<action*>& candidates) {
    return candidates.size() < static_cast<std::size_t>(broad_node_actions) ? 1 : 2;
}

action* sequential_root(game_state& game, player& searcher, std::vector<action*>& candidates, int alpha, int beta,
                        int horizon_turn, int horizon_phase, int max_depth, int& best_value) {
    const int child_depth = root_child_depth(candidates);
    int best = search_window_low;
    action* best_action = nullptr;
    // Every candidate is searched from the decision's generator state, as a
    // worker's job is, and the game gets that state back at the end.
    const boost::rand48 generator = game.rng;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        action* candidate = candidates[i];
        game.rng = generator;
        ++game.search_depth;
        const frame_number mark = game.execute_action(candidate);
        const int value =
            alpha_beta(game, searcher, searcher, child_depth, horizon_turn, horizon_phase, alpha, beta, max_depth);
        game.undo_to_frame(mark);
        game.release_temporaries();
        --game.search_depth;
        // Only a strictly better value replaces the best, so the earliest of
        // equal candidates is kept.
        if (value > best) {
            best = value;
            best_action = candidate;
        }
    }
    game.rng = generator;
    best_value = best;
    return best_action;
}

// A job of a decision that is shared out: a whole candidate (split -1), or
// one child of a split node.
struct planned_job {
    int candidate;
    int split;
    int child;
    // How many times the path from the candidate's node to the job turns
    // to a child other than the first: the jobs are queued by it.
    int younger_turns;
    // The share of the decision's work the plan expects of the job.
    double share;
    // The order the plan made the jobs in.
    int order;
};

// What a decision shared out as jobs keeps. The lists are kept from
// decision to decision (they only grow), so that a warm decision allocates
// nothing; the main thread alone fills and reads them, the workers read the
// split nodes and change only their bounds and counts, through their jobs.
struct split_decision {
    std::unique_ptr<search_split_node[]> nodes;
    int node_capacity = 0;
    int node_count = 0;
    std::vector<planned_job> jobs;
    // By candidate: its split node, -1 when it is searched whole.
    std::vector<int> candidate_splits;
    std::vector<int> values;
    // Splitting stops at nodes expected to hold at most this share of the
    // decision's work, and at this many jobs.
    double smallest_share = 1.0;
    std::size_t most_jobs = 0;
    int alpha = 0;
    int beta = 0;

    int add_node() {
        if (node_count == node_capacity) {
            // Only while planning, before any job reads the nodes: the
            // nodes so far move to the larger array.
            const int capacity = node_capacity < 64 ? 64 : node_capacity * 2;
            std::unique_ptr<search_split_node[]> larger(new search_split_node[static_cast<std::size_t>(capacity)]);
            for (int i = 0; i < node_count; ++i) larger[i].copy_plan(nodes[i]);
            nodes.swap(larger);
            node_capacity = capacity;
        }
        return node_count++;
    }
};

split_decision& split_lists() {
    static split_decision lists;
    return lists;
}

// Plans the node reached by the last executed action (a candidate when
// parent is -1, else child `child` of split node parent), at the given
// search depth and expected to hold the given share of the decision's
// work: one job, or, when it is large and its children are searched, a
// split node with each child planned in turn. The first child of a node
// is expected to take half of its work: it is searched with the node's
// whole window, the others mostly within the bound it sets.
void plan(game_state& game, const search_scope& scope, split_decision& split, int candidate, int parent, int child,
          int depth, double share, int younger_turns, int chain) {
    bool split_here = false;
    if (share > split.smallest_share && split.jobs.size() < split.most_jobs && chain < longest_split_chain &&
        !is_leaf(game, scope, depth)) {
        open_node node;
        if (open(game, scope, depth, node) && !node.leaf_children) {
            const int count = static_cast<int>(node.count(game));
            const int s = split.add_node();
            search_split_node& made = split.nodes[s];
            made.parent = parent;
            made.child = child;
            made.depth = depth;
            made.maximising = node.maximising;
            made.bound.store(node.maximising ? split.alpha : split.beta);
            made.remaining.store(count);
            if (parent < 0) split.candidate_splits[static_cast<std::size_t>(candidate)] = s;
            for (int i = 0; i < count; ++i) {
                const double child_share = count == 1 ? share : i == 0 ? share / 2 : share / 2 / (count - 1);
                game.rng = node.children_generator;
                const frame_number mark = game.execute_action(node.actions(game)[static_cast<std::size_t>(i)]);
                plan(game, scope, split, candidate, s, i, node.child_depth, child_share, younger_turns + (i > 0),
                     chain + 1);
                game.undo_to_frame(mark);
            }
            split_here = true;
        }
        leave(game, node);
    }
    if (!split_here) {
        split.jobs.push_back(
            planned_job{candidate, parent, child, younger_turns, share, static_cast<int>(split.jobs.size())});
    }
}

// The order the jobs are queued in: those on a node's first children first
// (they set the bounds the others search within), the larger first among
// equals (so that no large one starts last), then in the plan's order.
bool queued_before(const planned_job& a, const planned_job& b) {
    if (a.younger_turns != b.younger_turns) return a.younger_turns < b.younger_turns;
    if (a.share != b.share) return a.share > b.share;
    return a.order < b.order;
}

// One candidate's subtree is often a large share of a decision, and one
// child's of a candidate's, so a job per candidate leaves most workers idle
// while the largest runs. The decision is planned first on the main game:
// the large nodes among the candidates and their descendants become split
// nodes, whose children are jobs of their own (or split nodes again); the
// rest are searched whole. The workers share the jobs out, each narrowing
// its window by what the jobs finished before it found (see
// search_split_child), and the candidates' values come out as the search
// on the main thread answers them.
action* pooled_root(game_state& game, player& searcher, std::vector<action*>& candidates,
                    counterpart_lists* worker_actions, int alpha, int beta, int horizon_turn, int horizon_phase,
                    int max_depth, int& best_value) {
    const int child_depth = root_child_depth(candidates);
    const search_scope scope{searcher, search_horizon(game, horizon_turn, horizon_phase), max_depth};
    split_decision& split = split_lists();
    split.node_count = 0;
    split.jobs.clear();
    split.candidate_splits.assign(candidates.size(), -1);
    split.values.assign(candidates.size(), 0);
    split.alpha = alpha;
    split.beta = beta;
    const int workers = static_cast<int>(ai_pool.threads.size());
    split.smallest_share = 1.0 / (jobs_per_worker * (workers > 0 ? workers : 1));
    split.most_jobs = static_cast<std::size_t>(most_jobs_per_worker * (workers > 0 ? workers : 1));

    const boost::rand48 generator = game.rng;
    const double candidate_share = candidates.empty() ? 1.0 : 1.0 / static_cast<double>(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        game.rng = generator;
        ++game.search_depth;
        const frame_number mark = game.execute_action(candidates[i]);
        plan(game, scope, split, static_cast<int>(i), -1, -1, child_depth, candidate_share, 0, 0);
        game.undo_to_frame(mark);
        game.release_temporaries();
        --game.search_depth;
    }
    game.rng = generator;
    std::sort(split.jobs.begin(), split.jobs.end(), &queued_before);

    run_candidate_jobs(
        game, searcher, worker_actions, &alpha_beta_job,
        [&](auto&& take) {
            for (const planned_job& planned : split.jobs) {
                ai_job& job = take(planned.candidate);
                job.result = -1;
                job.split = planned.split;
                job.child = planned.child;
                job.splits = split.nodes.get();
                job.depth = child_depth;
                job.max_depth = max_depth;
                job.horizon_turn = horizon_turn;
                job.horizon_phase = horizon_phase;
                job.alpha = alpha;
                job.beta = beta;
            }
        },
        [&](const ai_job& job) {
            if (job.split < 0 && !job.failure) split.values[static_cast<std::size_t>(job.index)] = job.result;
        });

    // A split candidate's value is its node's within the root's window, as
    // the whole search of the candidate answers it; then the highest value
    // wins, the earliest of equal ones, as on the main thread, and a
    // candidate must score above the window's lower bound to be chosen.
    int best = search_window_low;
    action* best_action = nullptr;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        int value = split.values[i];
        const int s = split.candidate_splits[i];
        if (s >= 0) {
            value = split.nodes[s].bound.load();
            value = value < alpha ? alpha : value > beta ? beta : value;
        }
        if (value > best) {
            best = value;
            best_action = candidates[i];
        }
    }
    best_value = best;
    return best_action;
}

}  // namespace

action* search_root(game_state& game, player& searcher, std::vector<action*>& candidates,
                    counterpart_lists* worker_actions, int alpha, int beta, int phase_depth, int max_depth,
                    int& best_value) {
    int horizon_turn = game.turn;
    int horizon_phase = game.phases->phase_id_at(game.phases->current_index());
    game.horizon_after_phases(horizon_turn, horizon_phase, phase_depth);

    // What the game recorded while it built this decision's actions belongs
    // to the game: closed into a frame of its own (the game loop has done so
    // already; a caller that built the actions itself may not have), it is
    // kept when the candidates' frames are undone.
    game.close_open_changes();

    if (worker_actions != nullptr && !game.worker_copies.empty() && ai_threads_serve(game)) {
        return pooled_root(game, searcher, candidates, worker_actions, alpha, beta, horizon_turn, horizon_phase,
                           max_depth, best_value);
    }
    return sequential_root(game, searcher, candidates, alpha, beta, horizon_turn, horizon_phase, max_depth,
                           best_value);
}
