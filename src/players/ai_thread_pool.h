#pragma once

#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

class game_state;
struct ai_job;

// The program-wide pool of worker threads that the computer opponents hand
// the work of a decision to, a job per candidate or per part of one. Each worker owns one worker copy of the
// main game. A decision is a batch of jobs: the main thread queues them,
// wakes the workers and sleeps until every result is in; each worker takes
// jobs until the queue is empty, runs each on its own copy and files the
// result. Lock order: the result mutex before the queue mutex.
struct ai_thread_pool {
    // The handles of the workers that were started.
    std::vector<pthread_t> threads;
    // The job queue, used as a stack (pushed and taken at the back); under
    // queue_mutex.
    std::vector<ai_job*> queue;
    // The filed results, in the order they arrived; under result_mutex.
    std::vector<ai_job*> results;
    pthread_cond_t all_results;
    pthread_mutex_t result_mutex;
    pthread_mutex_t queue_mutex;
    // The records not in use, used as a stack; touched by the main thread
    // only. It holds every record between batches.
    std::vector<ai_job*> free_jobs;
    // The records the requester has taken for the batch it is filling.
    std::vector<ai_job*> pending;
    // Every record the pool made, wherever it is now; they are freed from
    // here when the pool stops. Touched by the main thread only.
    std::vector<ai_job*> records;
    // How many records exist: 400 at the start, more once a decision has
    // needed more.
    int record_count;
    // Counts wake-ups: one post per worker per batch.
    sem_t work;
    std::atomic<bool> request_exit;
    std::atomic<bool> batch_complete;
    // Whether workers are running, and for which main game.
    std::atomic<bool> running;
    game_state* game;
    // Held by the requester for the whole of a batch, from its first record
    // to the last one given back, so that the pool can be stopped from
    // another thread only between batches.
    std::mutex batch_lock;
    // How the pool creates its semaphore and its threads; replaceable so
    // that a test can make the creation fail.
    int (*init_semaphore)(sem_t* semaphore, int shared, unsigned value);
    int (*create_thread)(pthread_t* thread, const pthread_attr_t* attributes, void* (*body)(void*), void* arg);

    ai_thread_pool();
};

// The one pool of the program.
extern ai_thread_pool ai_pool;

// The number of job records the pool makes when it starts.
const int ai_job_records = 400;

// Starts up to n workers, worker i on the game's worker copy i (never more
// workers than copies). When the semaphore or no worker thread can be
// created, the failure is logged and the pool stays stopped, so that the
// computer opponents search on the main thread.
void init_ai_threads(game_state& game, int n);
// The body of a worker thread; arg is its ai_worker_arg.
void* ai_thread(void* arg);
// Stops the workers, waits for them to end, frees every record the pool
// made and destroys the semaphore, the mutexes and the condition. Called
// on the main thread between batches, when the game has ended.
void uninit_ai_threads(game_state& game, int n);

// Stops the pool from another thread as the process ends on a termination
// signal: waits at most the given time for a running batch to end, then
// stops the workers as uninit_ai_threads does and keeps any later batch
// from starting. False (and the pool left as it is) when the batch did not
// end in time.
bool stop_ai_threads_for_exit(int timeout_ms);

// Holds the pool's batch lock for the life of the object; the requester
// holds one around each batch.
class ai_batch_scope {
public:
    ai_batch_scope();
    ~ai_batch_scope();
    ai_batch_scope(const ai_batch_scope&) = delete;
    ai_batch_scope& operator=(const ai_batch_scope&) = delete;
};

// Whether the pool's workers run on this game's worker copies.
bool ai_threads_serve(const game_state& game);

// The requester's side of a batch, on the main thread:
// takes a record for the next job of the batch (a new one when every record
// is out), cleared, for the caller to fill;
ai_job* take_ai_job();
// queues the taken jobs, to be taken in the order they were taken here,
// wakes the workers and waits until every result is in; answers the results
// in the order they arrived;
const std::vector<ai_job*>& run_ai_batch();
// gives every record back and answers what the first job in the decision's
// order (by candidate index, then split node and child, then first
// playout) threw, if any
// job threw (the caller rethrows it once its own state
// is put back).
std::exception_ptr finish_ai_batch();
