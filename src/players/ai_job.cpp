/*
 * A new job and a recycled one reach the same state, as the constructor only calls clear(); the
 * generator gets a default-constructed rand48.
 */
#include "players/ai_job.h"

ai_job::ai_job() { clear(); }

void ai_job::clear() {
    searcher = nullptr;
    batch_size = 0;
    index = -1;
    splits = nullptr;
    split = -1;
    child = -1;
    worker_lists = nullptr;
    function = nullptr;
    result = 0;
    depth = 0;
    max_depth = 0;
    horizon_turn = 0;
    horizon_phase = 0;
    alpha = 0;
    beta = 0;
    iterations = 0;
    first_playout = 0;
    score = 0;
    generator = boost::rand48();
    failure = nullptr;
}
