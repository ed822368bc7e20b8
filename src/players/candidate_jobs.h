#pragma once

// One batch of search jobs for the candidates of a decision (a job per
// candidate, or several), run by the computer opponents' worker threads.

#include <exception>

#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_thread_pool.h"

class player;

// Runs one batch of jobs for the searcher's decision. add(take) queues the
// jobs: each call take(index) answers a job for the candidate of that index
// with the fields every search sets already set (the game's generator state
// among them: every job starts from it), for add to set the search's own.
// The workers take the jobs in the order they were added. Each finished job
// is handed to read(job), in the order the workers finish. The batch runs
// one search depth below the game's, whose temporaries it takes back
// afterwards; the failure of a job is rethrown then.
template <typename Add, typename Read>
void run_candidate_jobs(game_state& game, player& searcher, counterpart_lists* worker_lists,
                        ai_job_function function, Add add, Read read) {
    ++game.search_depth;
    std::exception_ptr failure;
    {
        // The pool can be stopped from another thread only between batches.
        const ai_batch_scope batch;
        const auto take = [&](int index) -> ai_job& {
            ai_job* job = take_ai_job();
            job->searcher = &searcher;
            job->index = index;
            job->worker_lists = worker_lists;
            job->function = function;
            job->generator = game.rng;
            return *job;
        };
        add(take);
        for (const ai_job* job : run_ai_batch()) read(*job);
        failure = finish_ai_batch();
    }
    game.release_temporaries();
    --game.search_depth;
    if (failure) std::rethrow_exception(failure);
}
