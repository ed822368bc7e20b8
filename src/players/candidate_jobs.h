#pragma once

// One batch of search jobs, a job per candidate of a decision, run by the
// computer opponents' worker threads.

#include <exception>

#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_thread_pool.h"

class player;

// Takes a job per candidate index for the searcher, sets the fields every
// search sets (the game's generator state among them: every candidate starts
// from it) and then the search's own through fill(job), runs the batch and
// hands each finished job to read(job), in the order the workers finish. The
// batch runs one search depth below the game's, whose temporaries it takes
// back afterwards; the failure of a job is rethrown then.
template <typename Fill, typename Read>
void run_candidate_jobs(game_state& game, player& searcher, int batch_size, counterpart_lists* worker_lists,
                        ai_job_function function, Fill fill, Read read) {
    ++game.search_depth;
    std::exception_ptr failure;
    {
        // The pool can be stopped from another thread only between batches.
        const ai_batch_scope batch;
        for (int i = 0; i < batch_size; ++i) {
            ai_job* job = take_ai_job();
            job->searcher = &searcher;
            job->batch_size = batch_size;
            job->index = i;
            job->worker_lists = worker_lists;
            job->function = function;
            job->generator = game.rng;
            fill(*job);
        }
        for (const ai_job* job : run_ai_batch()) read(*job);
        failure = finish_ai_batch();
    }
    game.release_temporaries();
    --game.search_depth;
    if (failure) std::rethrow_exception(failure);
}
