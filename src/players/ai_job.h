#pragma once

#include <exception>

#include <boost/random/linear_congruential.hpp>

#include "turns/action_chooser.h"

class game_state;
class player;
struct ai_job;

// What a worker runs for one candidate, on its own copy of the game after
// the candidate has been executed there: an alpha-beta search or a set of
// playouts. The worker passes its copy's player of the searcher's side as
// both players.
typedef int (*ai_job_function)(game_state& copy, player& p, player& p2, ai_job& job);

// One candidate of a decision, as work for the worker pool. The records are
// made when the pool starts and recycled from batch to batch.
struct ai_job {
    // The deciding player of the main game; a worker uses only its side.
    player* searcher;
    // The number of jobs in the batch this job belongs to.
    int batch_size;
    // The position of the job's candidate in the decision's candidate list.
    int index;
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
    // Playout jobs: playouts per candidate.
    int iterations;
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
    // Back to the state of a new record: every field 0 or null, index -1.
    void clear();
};
