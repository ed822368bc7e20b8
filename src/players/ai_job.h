#pragma once

#include <exception>

#include <boost/random/linear_congruential.hpp>

#include "turns/action_chooser.h"

class game_state;
class player;
struct ai_job;
struct search_split_node;

// What a worker runs for one candidate, on its own copy of the game after
// the candidate has been executed there: an alpha-beta search or a set of
// playouts. The worker passes its copy's player of the searcher's side as
// both players.
typedef int (*ai_job_function)(game_state& copy, player& p, player& p2, ai_job& job);

// One candidate of a decision, or one part of a candidate's work, as work
// for the worker pool. The records are made when the pool starts and
// recycled from batch to batch.
struct ai_job {
    // The deciding player of the main game; a worker uses only its side.
    player* searcher;
    // The number of jobs in the batch this job belongs to.
    int batch_size;
    // The position of the job's candidate in the decision's candidate list.
    int index;
    // Search jobs of a decision shared out below its candidates: the split
    // node whose child the job searches (an index into splits), and that
    // child (an index into the node's built actions); split is -1 when the
    // job searches the whole candidate.
    search_split_node* splits;
    int split;
    int child;
    // The worker copies' counterparts of the decision's candidates.
    counterpart_lists* worker_lists;
    ai_job_function function;
    // Filled by the requester, 0 while the job runs, then the function's
    // value.
    int result;
    // Search jobs: the candidate node's depth, the tree depth, the horizon
    // and the window.
    int depth;
    int max_depth;
    int horizon_turn;
    int horizon_phase;
    int alpha;
    int beta;
    // Playout jobs: the number of playouts and the index of the first one
    // among the candidate's playouts; each playout starts from a generator
    // state of its own, derived from its index, so the playouts of a
    // candidate may be shared out over several jobs.
    int iterations;
    int first_playout;
    // Playout jobs: the playouts' summed results, unclamped.
    long long score;
    // The generator state the candidate is executed and searched from: the
    // deciding game's when the batch was filled. Every job of a batch starts
    // from it, as every candidate of a search on the main thread does, so
    // that a result does not depend on which copy ran the job or what it
    // ran before.
    boost::rand48 generator;
    // What the job threw, if anything: the requester rethrows it on the
    // main thread once the whole batch is in.
    std::exception_ptr failure;

    ai_job();
    // Back to the state of a new record: every field 0 or null, index,
    // split and child -1.
    void clear();
};
