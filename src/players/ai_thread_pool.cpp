// The worker pool of the computer opponents: start-up, the workers' loop,
// the requester's side of a batch, and shutdown.

#include "players/ai_thread_pool.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>

#include <boost/random/linear_congruential.hpp>

#include "foundation/logging.h"
#include "game/game_state.h"
#include "journal/journal_frame.h"
#include "players/ai_job.h"
#include "players/ai_worker_arg.h"
#include "players/player.h"

ai_thread_pool ai_pool;

ai_thread_pool::ai_thread_pool()
    : record_count(0),
      request_exit(false),
      batch_complete(false),
      running(false),
      game(nullptr),
      init_semaphore(&sem_init),
      create_thread(&pthread_create) {}

namespace {

void wait_for_work() {
    while (sem_wait(&ai_pool.work) != 0 && errno == EINTR) {
    }
}

// The copy's player on the searcher's side.
player& worker_player(game_state& copy, const ai_job& job) {
    if (job.searcher == nullptr) throw std::runtime_error("A worker job names no searching player");
    player* p = job.searcher->is_silver ? copy.silver_player : copy.gold_player;
    if (p == nullptr) throw std::runtime_error("A worker copy has no player on the searching side");
    return *p;
}

// The copy's counterpart of the job's candidate.
action* worker_candidate(const ai_job& job, int worker) {
    const counterpart_lists* lists = job.worker_lists;
    if (lists == nullptr || worker < 0 || static_cast<std::size_t>(worker) >= lists->size() || job.index < 0 ||
        static_cast<std::size_t>(job.index) >= (*lists)[static_cast<std::size_t>(worker)].size() ||
        (*lists)[static_cast<std::size_t>(worker)][static_cast<std::size_t>(job.index)] == nullptr) {
        throw std::runtime_error("Worker copy " + std::to_string(worker) + " has no counterpart of candidate " +
                                 std::to_string(job.index));
    }
    return (*lists)[static_cast<std::size_t>(worker)][static_cast<std::size_t>(job.index)];
}

// After a job failed part-way: takes back what it left open and every frame
// it committed, and the temporaries of its depths.
void take_back_failed_job(game_state& copy, frame_number frames_before, int depth_before) {
    copy.undo_open_changes();
    for (const journal_frame& frame : copy.frames) {
        if (frame.number > frames_before) {
            copy.undo_to_frame(frame.number);
            break;
        }
    }
    while (copy.search_depth > depth_before) {
        copy.release_temporaries();
        --copy.search_depth;
    }
    copy.search_depth = depth_before;
}

// Runs one job on the worker's copy: executes the candidate from the job's
// generator state, runs the job's function after it (which searches the
// candidate's node, or a child of it, or plays some of its playouts) and
// takes the candidate back. The copy's own generator is put back afterwards, so the copy is in
// the main game's position and generator state when the chosen action is
// replayed there.
void run_job(game_state& copy, int worker, ai_job& job) {
    const boost::rand48 generator = copy.rng;
    copy.rng = job.generator;
    const int depth_before = copy.search_depth;
    player* searching = nullptr;
    frame_number frames_before = copy.frame_counter;
    try {
        player& p = worker_player(copy, job);
        searching = &p;
        p.is_searching = true;
        job.result = 0;
        action* candidate = worker_candidate(job, worker);
        // What building the step's actions recorded on the copy belongs to
        // the copy's position: closed into a frame of its own (the game loop
        // has done so already), the candidate's undo keeps it, as the main
        // game's root does.
        copy.close_open_changes();
        frames_before = copy.frame_counter;
        ++copy.search_depth;
        const frame_number mark = copy.execute_action(candidate);
        const int value = job.function(copy, p, p, job);
        copy.undo_to_frame(mark);
        copy.release_temporaries();
        --copy.search_depth;
        job.result = value;
    } catch (...) {
        job.failure = std::current_exception();
        take_back_failed_job(copy, frames_before, depth_before);
    }
    copy.rng = generator;
    if (searching != nullptr) searching->is_searching = false;
}

// Whether a job's work comes before another's in the decision: by
// candidate, then by split node and child, then by first playout.
bool comes_before(const ai_job& a, const ai_job& b) {
    if (a.index != b.index) return a.index < b.index;
    if (a.split != b.split) return a.split < b.split;
    if (a.child != b.child) return a.child < b.child;
    return a.first_playout < b.first_playout;
}

void destroy_sync_objects(bool semaphore) {
    pthread_mutex_destroy(&ai_pool.queue_mutex);
    pthread_mutex_destroy(&ai_pool.result_mutex);
    pthread_cond_destroy(&ai_pool.all_results);
    if (semaphore) sem_destroy(&ai_pool.work);
}

// Frees every record the pool made, wherever it was left: the free list,
// a batch being filled, the queue or the results of a batch cut short.
void free_records() {
    for (ai_job* job : ai_pool.records) delete job;
    ai_pool.records.clear();
    ai_pool.free_jobs.clear();
    ai_pool.pending.clear();
    ai_pool.queue.clear();
    ai_pool.results.clear();
    ai_pool.record_count = 0;
}

ai_job* make_record() {
    ai_job* job = new ai_job();
    ai_pool.records.push_back(job);
    ++ai_pool.record_count;
    return job;
}

// Stops the running workers and frees what the pool holds; the caller
// makes sure no batch runs.
void stop_pool() {
    ai_pool.request_exit = true;
    for (std::size_t i = 0; i < ai_pool.threads.size(); ++i) sem_post(&ai_pool.work);
    for (pthread_t thread : ai_pool.threads) pthread_join(thread, nullptr);
    ai_pool.request_exit = false;
    free_records();
    destroy_sync_objects(true);
    ai_pool.threads.clear();
    ai_pool.running = false;
    ai_pool.game = nullptr;
}

}  // namespace

void init_ai_threads(game_state& game, int n) {
    log_line("init_ai_threads: Enter");
    if (n > 0 && ai_pool.running) {
        log_line("init_ai_threads: the worker threads are running already");
    } else if (n > 0) {
        int workers = n;
        if (static_cast<std::size_t>(workers) > game.worker_copies.size()) {
            workers = static_cast<int>(game.worker_copies.size());
            log_line("init_ai_threads: " + std::to_string(n) + " threads asked for, but only " +
                     std::to_string(workers) + " worker copies exist");
        }
        ai_pool.threads.clear();
        ai_pool.threads.reserve(static_cast<std::size_t>(workers));
        pthread_cond_init(&ai_pool.all_results, nullptr);
        pthread_mutex_init(&ai_pool.result_mutex, nullptr);
        pthread_mutex_init(&ai_pool.queue_mutex, nullptr);
        ai_pool.request_exit = false;
        ai_pool.batch_complete = false;

        bool semaphore_made = true;
        if (ai_pool.init_semaphore(&ai_pool.work, 0, 1) != 0) {
            log_line("Failed to create semaphore: " + std::to_string(errno));
            semaphore_made = false;
            workers = 0;
        } else if (sem_wait(&ai_pool.work) != 0) {
            log_line("sem_wait failed, ret val was: " + std::to_string(errno));
        }

        if (workers > 0) {
            ai_pool.records.reserve(ai_job_records);
            for (int i = 0; i < ai_job_records; ++i) ai_pool.free_jobs.push_back(make_record());
            ai_pool.queue.reserve(ai_job_records);
            ai_pool.results.reserve(ai_job_records);
            ai_pool.pending.reserve(ai_job_records);
            // The workers take no signals: the terminal's signals (a resize
            // among them) reach the main thread, which owns the console, and
            // the termination signals the thread that waits for them. A new
            // thread starts with the mask of the thread that makes it.
            sigset_t all_signals;
            sigset_t previous;
            sigfillset(&all_signals);
            pthread_sigmask(SIG_BLOCK, &all_signals, &previous);
            for (int i = 0; i < workers; ++i) {
                ai_worker_arg* arg = new ai_worker_arg{game.worker_copies[static_cast<std::size_t>(i)], i};
                pthread_t thread;
                const int failed = ai_pool.create_thread(&thread, nullptr, &ai_thread, arg);
                if (failed != 0) {
                    log_line("Failed to create worker thread " + std::to_string(i) + ": " + std::to_string(failed));
                    delete arg;
                } else {
                    ai_pool.threads.push_back(thread);
                }
            }
            pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        }
        if (ai_pool.threads.empty()) {
            free_records();
            destroy_sync_objects(semaphore_made);
        }

        if (ai_pool.threads.empty()) {
            log_line("init_ai_threads: no worker thread runs, the computer players search on the main thread");
        } else {
            ai_pool.running = true;
            ai_pool.game = &game;
        }
    }
    log_line("init_ai_threads: Exit");
}

void* ai_thread(void* raw) {
    ai_worker_arg* arg = static_cast<ai_worker_arg*>(raw);
    for (;;) {
        wait_for_work();
        if (ai_pool.request_exit) {
            delete arg;
            log_line("ai_thread: request_exit == true");
            return nullptr;
        }
        bool completed = false;
        for (;;) {
            pthread_mutex_lock(&ai_pool.queue_mutex);
            if (ai_pool.batch_complete || ai_pool.queue.empty()) {
                pthread_mutex_unlock(&ai_pool.queue_mutex);
                break;
            }
            ai_job* job = ai_pool.queue.back();
            ai_pool.queue.pop_back();
            pthread_mutex_unlock(&ai_pool.queue_mutex);

            run_job(*arg->copy, arg->index, *job);

            pthread_mutex_lock(&ai_pool.result_mutex);
            ai_pool.results.push_back(job);
            if (static_cast<int>(ai_pool.results.size()) == job->batch_size) {
                // This worker completes the batch: it keeps the result
                // mutex until it has seen the batch complete under the
                // queue mutex, so the requester cannot move on before this
                // worker has left the queue.
                ai_pool.batch_complete = true;
                completed = true;
            } else {
                pthread_mutex_unlock(&ai_pool.result_mutex);
            }
        }
        if (completed) {
            pthread_cond_signal(&ai_pool.all_results);
            pthread_mutex_unlock(&ai_pool.result_mutex);
        }
    }
}

void uninit_ai_threads(game_state&, int) {
    log_line("uninit_ai_threads: Enter");
    if (ai_pool.running) stop_pool();
    log_line("uninit_ai_threads: Exit");
}

bool stop_ai_threads_for_exit(int timeout_ms) {
    // Tried again every few milliseconds rather than waited on with a
    // timeout: this runs once, as the process ends, and a plain try is what
    // every thread checker follows.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ai_pool.batch_lock.try_lock()) {
        if (std::chrono::steady_clock::now() >= give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The lock is kept: the main thread, which may still be searching,
    // cannot queue a batch on the stopped pool before the process ends.
    if (ai_pool.running) uninit_ai_threads(*ai_pool.game, static_cast<int>(ai_pool.threads.size()));
    return true;
}

ai_batch_scope::ai_batch_scope() { ai_pool.batch_lock.lock(); }

ai_batch_scope::~ai_batch_scope() { ai_pool.batch_lock.unlock(); }

bool ai_threads_serve(const game_state& game) { return ai_pool.running && ai_pool.game == &game; }

ai_job* take_ai_job() {
    ai_job* job = nullptr;
    if (ai_pool.free_jobs.empty()) {
        // Every record is out: a decision with more candidates than records
        // gets more, and they stay in the pool for later decisions.
        job = make_record();
    } else {
        job = ai_pool.free_jobs.back();
        ai_pool.free_jobs.pop_back();
        job->clear();
    }
    ai_pool.pending.push_back(job);
    return job;
}

const std::vector<ai_job*>& run_ai_batch() {
    // Nobody would ever answer: the callers ask ai_threads_serve first.
    if (!ai_pool.running) throw std::logic_error("A batch of jobs was queued with no worker thread running");
    const int batch_size = static_cast<int>(ai_pool.pending.size());
    if (batch_size == 0) return ai_pool.results;
    for (ai_job* job : ai_pool.pending) job->batch_size = batch_size;

    pthread_mutex_lock(&ai_pool.queue_mutex);
    ai_pool.queue.reserve(static_cast<std::size_t>(ai_pool.record_count));
    // The queue is taken from the back: queued last to first, the jobs are
    // taken in the order they were filled.
    for (auto job = ai_pool.pending.rbegin(); job != ai_pool.pending.rend(); ++job) ai_pool.queue.push_back(*job);
    ai_pool.batch_complete = false;
    pthread_mutex_unlock(&ai_pool.queue_mutex);
    ai_pool.pending.clear();

    for (std::size_t i = 0; i < ai_pool.threads.size(); ++i) sem_post(&ai_pool.work);

    pthread_mutex_lock(&ai_pool.result_mutex);
    while (static_cast<int>(ai_pool.results.size()) < batch_size) {
        pthread_cond_wait(&ai_pool.all_results, &ai_pool.result_mutex);
    }
    pthread_mutex_unlock(&ai_pool.result_mutex);
    return ai_pool.results;
}

std::exception_ptr finish_ai_batch() {
    std::exception_ptr failure;
    const ai_job* failed = nullptr;
    pthread_mutex_lock(&ai_pool.result_mutex);
    ai_pool.free_jobs.reserve(static_cast<std::size_t>(ai_pool.record_count));
    for (ai_job* job : ai_pool.results) {
        if (job->failure && (failed == nullptr || comes_before(*job, *failed))) {
            failure = job->failure;
            failed = job;
        }
        job->failure = nullptr;
        ai_pool.free_jobs.push_back(job);
    }
    ai_pool.results.clear();
    pthread_mutex_unlock(&ai_pool.result_mutex);
    return failure;
}
