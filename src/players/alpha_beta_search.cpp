// The alpha-beta search of the computer opponents. It explores on the game
// state itself: the legal actions of every node are the ones the turn engine
// builds, each child is reached through execute_action and left through
// undo_to_frame. Every node raises the game's search depth while it works,
// so the pooled temporaries that building and executing actions hand out are
// filed under the node and taken back when it is left.

#include "players/alpha_beta_search.h"

#include <cstddef>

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

// Leaves a node: takes back what building its actions recorded, gives back
// the temporaries of its depth and lowers the depth again.
void leave_node(game_state& game, bool build_recorded, int build_mark) {
    if (build_recorded) game.undo_to_frame(build_mark);
    game.release_temporaries();
    --game.search_depth;
}

// What every node of one search shares, passed down as one argument.
struct search_scope {
    player& searcher;
    search_horizon horizon;
    int max_depth;
};

// alpha_beta below its entry, with the horizon resolved.
int search_node(game_state& game, const search_scope& scope, int depth, int alpha, int beta) {
    if (depth >= scope.max_depth || scope.horizon.past(game) || game.is_game_over()) {
        return evaluate_position(game, scope.searcher);
    }

    ++game.search_depth;

    // Each depth walks a list of its own, so a child's list never disturbs
    // its parent's.
    const std::size_t slot = game.search_depth > 0 ? static_cast<std::size_t>(game.search_depth) : 0;
    if (game.search_node_actions.size() <= slot) game.search_node_actions.resize(slot + 1);

    // Building the actions may itself record changes (a spent entry taken
    // off the stack, queued triggers moved onto it, the damage handler's
    // turn taken). They are closed into a frame of their own, which the node
    // undoes when it is left: so every child starts from the position the
    // actions were built in, and no child's undo takes part of it back.
    // The acting side's actions go straight into this depth's own list; the
    // others' are wanted only when the acting side has none.
    const int counter_before_build = game.frame_counter;
    build_search_actions(game, game.search_node_actions[slot], game.search_other_actions);
    game.close_open_changes();
    const bool build_recorded = game.frame_counter != counter_before_build;
    const int build_mark = counter_before_build + 1;

    std::vector<action*>& built = game.search_node_actions[slot];
    if (built.empty()) built.assign(game.search_other_actions.begin(), game.search_other_actions.end());
    if (built.empty()) {
        // Nobody can act in a game that is not over: nothing to look ahead
        // at, so the position is scored as it stands.
        const int value = evaluate_position(game, scope.searcher);
        leave_node(game, build_recorded, build_mark);
        return value;
    }

    // The side whose actions these are moves here.
    const bool maximising = built.front()->player == &scope.searcher;
    const std::size_t count = built.size();
    const int child_depth = depth + (count < static_cast<std::size_t>(broad_node_actions) ? 1 : 2);
    // Children at the depth limit are leaves whatever their position: they
    // are scored here, as their own node would score them at once.
    const bool leaf_children = child_depth >= scope.max_depth;

    for (std::size_t i = 0; i < count; ++i) {
        // A child may have added deeper lists and so moved this one: it is
        // read by index at every step.
        const int mark = game.execute_action(game.search_node_actions[slot][i]);
        const int value = leaf_children ? evaluate_position(game, scope.searcher)
                                        : search_node(game, scope, child_depth, alpha, beta);
        game.undo_to_frame(mark);
        if (maximising) {
            if (value > alpha) alpha = value;
            if (alpha >= beta) {
                leave_node(game, build_recorded, build_mark);
                return beta;
            }
        } else {
            if (value < beta) beta = value;
            if (alpha >= beta) {
                leave_node(game, build_recorded, build_mark);
                return alpha;
            }
        }
    }
    leave_node(game, build_recorded, build_mark);
    return maximising ? alpha : beta;
}

}  // namespace

int alpha_beta(game_state& game, player& searcher, player&, int depth, int horizon_turn, int horizon_phase, int alpha,
               int beta, int max_depth) {
    const search_scope scope{searcher, search_horizon(game, horizon_turn, horizon_phase), max_depth};
    return search_node(game, scope, depth, alpha, beta);
}

int alpha_beta_job(game_state& copy, player& p, player& p2, ai_job& job) {
    return alpha_beta(copy, p, p2, job.depth, job.horizon_turn, job.horizon_phase, job.alpha, job.beta,
                      job.max_depth);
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
        const int mark = game.execute_action(candidate);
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

// No candidate index is this high.
const int no_index_yet = 99999999;

action* pooled_root(game_state& game, player& searcher, std::vector<action*>& candidates,
                    counterpart_lists* worker_actions, int alpha, int beta, int horizon_turn, int horizon_phase,
                    int max_depth, int& best_value) {
    // The results come in the order the workers finish; ties go to the
    // lowest index, so the answer does not depend on that order. As on the
    // main thread, a candidate must score above the window's lower bound to
    // be chosen.
    const int child_depth = root_child_depth(candidates);
    int best = search_window_low;
    int best_index = no_index_yet;
    action* best_action = nullptr;
    run_candidate_jobs(
        game, searcher, static_cast<int>(candidates.size()), worker_actions, &alpha_beta_job,
        [&](ai_job& job) {
            job.result = -1;
            job.depth = child_depth;
            job.max_depth = max_depth;
            job.horizon_turn = horizon_turn;
            job.horizon_phase = horizon_phase;
            job.alpha = alpha;
            job.beta = beta;
        },
        [&](const ai_job& job) {
            if (job.failure || job.result <= search_window_low) return;
            if (job.result > best || (job.result == best && job.index < best_index)) {
                best = job.result;
                best_index = job.index;
                best_action = candidates[static_cast<std::size_t>(job.index)];
            }
        });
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
