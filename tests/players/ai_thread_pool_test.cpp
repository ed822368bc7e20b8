// The worker pool and the computer opponents' decisions through it. Every
// suite here starts worker threads; their names begin with "Threaded" so
// that the ThreadSanitizer build can run exactly these.

#include "players/ai_thread_pool.h"

#include <cerrno>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "players/ai_job.h"
#include "players/ai_player_hybrid.h"
#include "players/ai_player_mc.h"
#include "players/ai_player_minmax.h"
#include "players/alpha_beta_search.h"
#include "players/monte_carlo_playouts.h"
#include "support/log_capture.h"
#include "support/mirrored_games.h"
#include "support/state_dump.h"
#include "support/turn_move.h"
#include "support/zeroed_eval_tables.h"

namespace {

// A move whose execution throws, as a broken rule would.
class throwing_move : public tree_move {
public:
    throwing_move(const std::string& label, ::player* p) : tree_move(label, p, 0) {}
    bool execute(game_state*, action_group_list&) override { throw std::runtime_error("broken rule"); }
};

// A job that answers the searcher's victory points on the worker copy
// (after the candidate ran there), or -1000 when the copy's player was not
// marked as searching.
int points_job(game_state& copy, player& p, player&, ai_job&) {
    if (!p.is_searching) return -1000;
    return copy.victory_points[p.is_silver ? 0 : 1];
}

int negated_points_job(game_state& copy, player& p, player& p2, ai_job& job) {
    return -points_job(copy, p, p2, job);
}

int sem_init_fails(sem_t*, int, unsigned) {
    errno = ENOSYS;
    return -1;
}
int create_thread_fails(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

int create_thread_calls = 0;
int create_thread_fails_first(pthread_t* thread, const pthread_attr_t* attributes, void* (*body)(void*), void* arg) {
    if (create_thread_calls++ == 0) return EAGAIN;
    return pthread_create(thread, attributes, body, arg);
}

class ThreadedTest : public ::testing::Test {
protected:
    std::unique_ptr<mirrored_games> games;
    zeroed_eval_tables scores;

    void TearDown() override {
        log_capture quiet;
        if (games) uninit_ai_threads(games->main.game, static_cast<int>(games->copies.size()));
        ai_pool.init_semaphore = &sem_init;
        ai_pool.create_thread = &pthread_create;
    }

    // Makes the set of games; the computer player, when given, plays
    // Silver in the main game.
    void make(int copies, ai_player* computer = nullptr) {
        log_capture quiet;
        if (games) uninit_ai_threads(games->main.game, static_cast<int>(games->copies.size()));
        games.reset(new mirrored_games(copies));
        if (computer != nullptr) games->main.seat_silver(*computer);
    }
    // Builds the tree in every game, gives the copies to the main game and
    // starts that many threads on them.
    void start(int threads, const mirrored_games::tree_builder& builder) {
        games->build(builder);
        games->attach_copies();
        log_capture quiet;
        init_ai_threads(games->main.game, threads);
    }
    // count candidates; candidate i gives Silver i + 1 points.
    static std::vector<action*> counting(mirrored_games& set, player& silver, int count) {
        std::vector<action*> out;
        for (int i = 0; i < count; ++i) out.push_back(set.move("C" + std::to_string(i), silver, i + 1));
        return out;
    }
    std::vector<std::string> copy_dumps() const {
        std::vector<std::string> out;
        for (const auto& copy : games->copies) out.push_back(dump_state(copy->game));
        return out;
    }
    // Queues one batch of the function over every candidate and waits for
    // it; answers the results by candidate index, each index seen once, and
    // what a job threw.
    std::vector<int> batch(ai_job_function function, std::exception_ptr* failure = nullptr) {
        const int size = static_cast<int>(games->candidates.size());
        for (int i = 0; i < size; ++i) {
            ai_job* job = take_ai_job();
            job->searcher = games->main.game.silver_player;
            job->batch_size = size;
            job->index = i;
            job->worker_lists = &games->counterparts;
            job->function = function;
        }
        std::vector<int> by_index(static_cast<std::size_t>(size), -12345);
        std::set<int> seen;
        for (const ai_job* job : run_ai_batch()) {
            EXPECT_TRUE(seen.insert(job->index).second) << job->index;
            by_index[static_cast<std::size_t>(job->index)] = job->result;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), size);
        const std::exception_ptr thrown = finish_ai_batch();
        if (failure != nullptr) {
            *failure = thrown;
        } else {
            EXPECT_FALSE(thrown);
        }
        return by_index;
    }
    void expect_copies_idle() const {
        for (const auto& copy : games->copies) {
            EXPECT_FALSE(copy->game.silver_player->is_searching);
            EXPECT_EQ(copy->game.search_depth, 0);
        }
    }
    // As the game loop does before it asks: the copies' generators follow
    // the main game's.
    void follow_generator() {
        for (game_state* copy : games->main.game.worker_copies) copy->rng = games->main.game.rng;
    }
};

class ThreadedPool : public ThreadedTest {};

TEST_F(ThreadedPool, StartsWithItsRecordsLogsAndStops) {
    make(3);
    games->attach_copies();
    {
        log_capture log;
        init_ai_threads(games->main.game, 3);
        EXPECT_EQ(log.text(), "init_ai_threads: Enter\ninit_ai_threads: Exit\n");
    }
    EXPECT_TRUE(ai_threads_serve(games->main.game));
    EXPECT_FALSE(ai_threads_serve(games->copies[0]->game));
    EXPECT_EQ(ai_pool.threads.size(), 3u);
    EXPECT_EQ(ai_pool.free_jobs.size(), 400u);
    {
        log_capture log;
        uninit_ai_threads(games->main.game, 3);
        const std::string text = log.text();
        EXPECT_EQ(text.find("uninit_ai_threads: Enter\n"), 0u);
        std::size_t exits = 0;
        for (std::size_t at = text.find("ai_thread: request_exit == true\n"); at != std::string::npos;
             at = text.find("ai_thread: request_exit == true\n", at + 1))
            ++exits;
        EXPECT_EQ(exits, 3u);
        EXPECT_NE(text.find("uninit_ai_threads: Exit\n"), std::string::npos);
    }
    EXPECT_FALSE(ai_threads_serve(games->main.game));
    EXPECT_TRUE(ai_pool.free_jobs.empty());
}

// Stopping frees every record the pool made, also those a requester took
// and never queued, and those made beyond the first 400.
TEST_F(ThreadedPool, StoppingFreesEveryRecordWhereverItWasLeft) {
    make(2);
    start(2, [](mirrored_games& set, test_game&, player& silver, player&) { return counting(set, silver, 3); });
    for (int i = 0; i < 450; ++i) take_ai_job();
    EXPECT_EQ(ai_pool.records.size(), 450u);
    {
        log_capture quiet;
        uninit_ai_threads(games->main.game, 2);
    }
    EXPECT_TRUE(ai_pool.records.empty());
    EXPECT_TRUE(ai_pool.pending.empty());
    EXPECT_TRUE(ai_pool.free_jobs.empty());
    EXPECT_FALSE(ai_threads_serve(games->main.game));
}

// On the way out of the process the pool is stopped only between batches:
// while a batch holds the pool, the stop gives up after its wait; once the
// batch ends, the stop goes ahead and keeps any later batch from starting.
TEST_F(ThreadedPool, StopForExitWaitsForTheRunningBatch) {
    make(2);
    start(2, [](mirrored_games& set, test_game&, player& silver, player&) { return counting(set, silver, 3); });
    std::mutex m;
    std::condition_variable changed;
    bool holding = false;
    bool release = false;
    std::thread requester([&] {
        const ai_batch_scope batch;
        std::unique_lock<std::mutex> lock(m);
        holding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> lock(m);
        changed.wait(lock, [&] { return holding; });
    }
    EXPECT_FALSE(stop_ai_threads_for_exit(50));
    EXPECT_TRUE(ai_threads_serve(games->main.game));
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    changed.notify_all();
    {
        log_capture log;
        EXPECT_TRUE(stop_ai_threads_for_exit(10000));
        EXPECT_NE(log.text().find("uninit_ai_threads: Exit\n"), std::string::npos);
    }
    requester.join();
    EXPECT_FALSE(ai_threads_serve(games->main.game));
    EXPECT_TRUE(ai_pool.records.empty());
    // No other thread can start a batch now.
    std::thread([] { EXPECT_FALSE(ai_pool.batch_lock.try_lock()); }).join();
    ai_pool.batch_lock.unlock();
}

// One job for three workers, more jobs than workers, and more jobs than the
// pool's 400 records: every job runs once, on a copy where its candidate
// was executed with the side searching, and every copy is back afterwards.
TEST_F(ThreadedPool, RunsBatchesOfAnySizeOnTheCopies) {
    const struct {
        int jobs;
        int workers;
    } cases[] = {{1, 3}, {10, 2}, {450, 4}};
    for (const auto& c : cases) {
        make(c.workers);
        const int count = c.jobs;
        start(c.workers, [count](mirrored_games& set, test_game&, player& silver, player&) {
            return counting(set, silver, count);
        });
        const std::vector<std::string> before = copy_dumps();
        const std::vector<int> results = batch(&points_job);
        for (int i = 0; i < c.jobs; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)], i + 1) << c.jobs;
        EXPECT_EQ(copy_dumps(), before);
        expect_copies_idle();
        EXPECT_EQ(static_cast<int>(ai_pool.free_jobs.size()), std::max(400, c.jobs));
    }
}

TEST_F(ThreadedPool, TwoBatchesInARowDoNotMix) {
    make(3);
    start(3, [](mirrored_games& set, test_game&, player& silver, player&) { return counting(set, silver, 7); });
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> first = batch(&points_job);
        const std::vector<int> second = batch(&negated_points_job);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(first[static_cast<std::size_t>(i)], i + 1);
            EXPECT_EQ(second[static_cast<std::size_t>(i)], -(i + 1));
        }
    }
}

// The copies' candidate C2 throws: the process goes on, the batch completes,
// the failure comes back to the requester, the copy is taken back, and the
// pool goes on serving.
std::vector<action*> with_broken_rule(mirrored_games& set, test_game& g, player& silver, player&) {
    std::vector<action*> out;
    for (int i = 0; i < 4; ++i) out.push_back(set.move("C" + std::to_string(i), silver, i + 1));
    if (&g != &set.main) {
        set.moves.emplace_back(new throwing_move("C2", &silver));
        out[2] = set.moves.back().get();
    }
    return out;
}

TEST_F(ThreadedPool, AJobThatThrowsReachesTheRequester) {
    make(2);
    start(2, &with_broken_rule);
    const std::vector<std::string> before = copy_dumps();
    for (int round = 0; round < 3; ++round) {
        std::exception_ptr failure;
        const std::vector<int> results = batch(&points_job, &failure);
        ASSERT_TRUE(failure);
        EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
        EXPECT_EQ(results[0], 1);
        EXPECT_EQ(results[3], 4);
        EXPECT_EQ(copy_dumps(), before);
        expect_copies_idle();
    }
}

// When the semaphore or no worker thread can be made, the failure is logged
// and the pool does not serve: a decision runs on the main thread. With one
// of two threads made, the pool serves with that one.
TEST_F(ThreadedPool, FailuresToStartAreLoggedAndTheSearchRunsOnTheMainThread) {
    const struct {
        int (*init_semaphore)(sem_t*, int, unsigned);
        int (*create_thread)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
        const char* logged;
        bool serves;
    } cases[] = {
        {&sem_init_fails, &pthread_create, "Failed to create semaphore: 38\n", false},
        {&sem_init, &create_thread_fails, "Failed to create worker thread 1: 11\n", false},
        {&sem_init, &create_thread_fails_first, "Failed to create worker thread 0: 11\n", true},
    };
    for (const auto& c : cases) {
        ai_pool.init_semaphore = c.init_semaphore;
        ai_pool.create_thread = c.create_thread;
        create_thread_calls = 0;
        make(2);
        games->build([](mirrored_games& set, test_game&, player& silver, player&) { return counting(set, silver, 5); });
        games->attach_copies();
        log_capture log;
        init_ai_threads(games->main.game, 2);
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("init_ai_threads: Exit\n"), std::string::npos);
        EXPECT_EQ(ai_threads_serve(games->main.game), c.serves);

        int value = 0;
        EXPECT_EQ(search_root(games->main.game, *games->main.game.silver_player, games->candidates,
                              &games->counterparts, search_window_low, search_window_high, 2, 1, value),
                  games->candidates[4]);
        EXPECT_EQ(value, 500000000);
    }
}

class ThreadedSearch : public ThreadedTest {
protected:
    action* root(counterpart_lists* worker_actions, int max_depth, int& value) {
        game_state& g = games->main.game;
        return search_root(g, *g.silver_player, games->candidates, worker_actions, search_window_low,
                           search_window_high, 8, max_depth, value);
    }
};

// Silver's greedy A lets Gold win two; after B nothing happens. X and Y tie.
std::vector<action*> best_reply_tree(mirrored_games& set, test_game& g, player& silver, player& gold) {
    tree_move* a = set.move("A", silver, 1);
    tree_move* b = set.move("B", silver, 0);
    a->follow_ups.push_back(g.game.make_action_group({set.move("A1", gold, 2), set.move("A2", gold, 0)}));
    b->follow_ups.push_back(g.game.make_action_group({set.move("B1", gold, 0), set.move("B2", gold, 0)}));
    return {set.move("X", silver, 0), a, b, set.move("Y", silver, 0)};
}

TEST_F(ThreadedSearch, PooledRootAgreesWithTheSequentialRoot) {
    make(3);
    start(3, &best_reply_tree);
    const std::string before = dump_state(games->main.game);
    const std::vector<std::string> copies_before = copy_dumps();
    for (int depth = 1; depth <= 3; ++depth) {
        int sequential_value = 0;
        action* sequential = root(nullptr, depth, sequential_value);
        for (int round = 0; round < 5; ++round) {
            int pooled_value = 0;
            EXPECT_EQ(root(&games->counterparts, depth, pooled_value), sequential) << depth;
            EXPECT_EQ(pooled_value, sequential_value);
        }
    }
    EXPECT_EQ(dump_state(games->main.game), before);
    EXPECT_EQ(copy_dumps(), copies_before);
    EXPECT_EQ(games->main.game.search_depth, 0);
    expect_copies_idle();
}

// The two roots agree where a search through the pool once answered
// otherwise: among certain defeats neither chooses a candidate, and with
// sixteen candidates both start the children two plies deep, where the
// trap behind C5 lies beyond the tree.
TEST_F(ThreadedSearch, PooledRootAgreesOnDefeatsAndBroadRoots) {
    make(2);
    start(2, [](mirrored_games& set, test_game&, player& silver, player& gold) {
        std::vector<action*> out;
        for (int i = 0; i < 3; ++i) {
            out.push_back(set.move("L" + std::to_string(i), silver, 0));
            set.moves.back()->wins_for = &gold;
        }
        return out;
    });
    int value = 0;
    EXPECT_EQ(root(nullptr, 2, value), nullptr);
    EXPECT_EQ(value, search_window_low);
    value = 0;
    EXPECT_EQ(root(&games->counterparts, 2, value), nullptr);
    EXPECT_EQ(value, search_window_low);

    make(2);
    start(2, [](mirrored_games& set, test_game& g, player& silver, player& gold) {
        std::vector<action*> out;
        for (int i = 0; i < 16; ++i) out.push_back(set.move("C" + std::to_string(i), silver, i == 5 ? 1 : 0));
        static_cast<tree_move*>(out[5])->follow_ups.push_back(g.game.make_action_group({set.move("trap", gold, 3)}));
        return out;
    });
    int sequential_value = 0;
    EXPECT_EQ(root(nullptr, 2, sequential_value), games->candidates[5]);
    EXPECT_EQ(root(&games->counterparts, 2, value), games->candidates[5]);
    EXPECT_EQ(value, sequential_value);
}

// Five plies of uneven branching and scattered points, the same in every
// game (the builder draws from a generator of its own, started afresh for
// each game).
std::vector<action*> uneven_tree(mirrored_games& set, test_game& g, player& silver, player& gold) {
    unsigned state = 7;
    const auto draw = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % n);
    };
    std::function<tree_move*(const std::string&, int)> grow = [&](const std::string& label, int ply) {
        tree_move* m = set.move(label, ply % 2 == 0 ? silver : gold, draw(4));
        if (ply < 4) {
            std::vector<action*> replies;
            const int count = 1 + draw(4);
            for (int i = 0; i < count; ++i) replies.push_back(grow(label + std::to_string(i), ply + 1));
            m->follow_ups.push_back(g.game.make_action_group(replies));
        }
        return m;
    };
    std::vector<action*> out;
    for (int i = 0; i < 3; ++i) out.push_back(grow("C" + std::to_string(i), 0));
    return out;
}

// Through the pool the candidates of a deep enough tree are split into jobs
// below their nodes (each job executes its candidate on a copy once, so the
// copies execute the candidates more often than once per decision), and the
// value and the choice are the main thread's at every depth.
TEST_F(ThreadedSearch, SplitCandidatesComeToTheSequentialValues) {
    make(3);
    start(3, &uneven_tree);
    const std::string before = dump_state(games->main.game);
    for (int depth = 1; depth <= 5; ++depth) {
        int sequential_value = 0;
        action* sequential = root(nullptr, depth, sequential_value);
        for (int round = 0; round < 3; ++round) {
            int pooled_value = 0;
            EXPECT_EQ(root(&games->counterparts, depth, pooled_value), sequential) << depth;
            EXPECT_EQ(pooled_value, sequential_value) << depth;
        }
    }
    int candidate_runs_on_copies = 0;
    for (const auto& copy_candidates : games->counterparts) {
        for (action* candidate : copy_candidates) candidate_runs_on_copies += static_cast<tree_move*>(candidate)->runs;
    }
    EXPECT_GT(candidate_runs_on_copies, 3 * 5 * 3);
    EXPECT_EQ(dump_state(games->main.game), before);
    EXPECT_EQ(games->main.game.search_depth, 0);
    expect_copies_idle();
}

class ThreadedMonteCarlo : public ThreadedTest {
protected:
    int saved_horizon = playout_horizon;
    void TearDown() override {
        ThreadedTest::TearDown();
        playout_horizon = saved_horizon;
    }
};

// Candidates after which Gold picks at random among replies that end the
// game for one side or the other, and two sure wins.
std::vector<action*> playout_tree(mirrored_games& set, test_game& g, player& silver, player& gold) {
    std::vector<action*> out;
    for (int i = 0; i < 4; ++i) {
        tree_move* x = set.move("X" + std::to_string(i), silver, 0);
        std::vector<action*> replies;
        for (int j = 0; j < 3; ++j) {
            tree_move* reply = set.move("R" + std::to_string(i) + std::to_string(j), gold, 0);
            reply->wins_for = (i == 1 || i == 3 || j == i) ? &silver : &gold;
            replies.push_back(reply);
        }
        x->follow_ups.push_back(g.game.make_action_group(replies));
        out.push_back(x);
    }
    return out;
}

// Through the pool the selection is read in candidate order, repeats from
// the same generator state, and leaves every copy in the main game's
// position and generator state.
TEST_F(ThreadedMonteCarlo, PooledRankingRepeatsInCandidateOrderAndPutsTheCopiesBack) {
    make(3);
    start(3, &playout_tree);
    game_state& g = games->main.game;
    g.rng.seed(static_cast<boost::int32_t>(5));
    const std::string before = dump_state(g);
    const std::vector<std::string> copies_before = copy_dumps();
    player& silver = *g.silver_player;
    silver.is_searching = true;

    const std::vector<action*> sure = {games->candidates[1], games->candidates[3]};
    for (int round = 0; round < 10; ++round) {
        follow_generator();
        EXPECT_EQ(monte_carlo_rank(g, silver, games->candidates, &games->counterparts, 12, true), sure);
        for (game_state* copy : g.worker_copies) EXPECT_TRUE(copy->rng == g.rng);
    }
    // The same on the main thread.
    EXPECT_EQ(monte_carlo_rank(g, silver, games->candidates, nullptr, 12, true), sure);
    silver.is_searching = false;
    EXPECT_EQ(dump_state(g), before);
    EXPECT_EQ(copy_dumps(), copies_before);
    expect_copies_idle();
}

// Every candidate is followed by a forced move that ends the turn: A and C
// gain a point then, B gains two at once.
std::vector<action*> turn_tree(mirrored_games& set, test_game& g, player& silver, player&) {
    std::vector<action*> out;
    const int own[] = {0, 2, 0};
    const int later[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        tree_move* c = set.move(std::string(1, static_cast<char>('A' + i)), silver, own[i]);
        set.moves.emplace_back(new turn_move(c->label + "+", &silver, later[i]));
        c->follow_ups.push_back(g.game.make_action_group({set.moves.back().get()}));
        out.push_back(c);
    }
    return out;
}

class ThreadedPlayers : public ThreadedTest {
protected:
    int saved_horizon = playout_horizon;
    void TearDown() override {
        ThreadedTest::TearDown();
        playout_horizon = saved_horizon;
    }
    action* decide(ai_player& ai, counterpart_lists* worker_actions) {
        follow_generator();
        return ai.chooser(&games->main.game)(&games->main.game, games->candidates, worker_actions, &ai);
    }
};

// Each of the three computer players decides through the pool as it does on
// the main thread, and leaves the main game and the copies as they were.
TEST_F(ThreadedPlayers, EachPlayerDecidesThroughThePoolAsOnTheMainThread) {
    ai_player_minmax minmax("Silver", 4, 8, 3);
    ai_player_mc mc("Silver", 4, 12, 8, 3);
    ai_player_hybrid hybrid("Silver", 4, 12, 1, 8, 3);
    const struct {
        ai_player* ai;
        mirrored_games::tree_builder tree;
    } cases[] = {{&minmax, &best_reply_tree}, {&mc, &playout_tree}, {&hybrid, &turn_tree}};
    for (const auto& c : cases) {
        make(2, c.ai);
        start(2, c.tree);
        game_state& g = games->main.game;
        g.rng.seed(static_cast<boost::int32_t>(3));
        const std::string before = dump_state(g);
        const std::vector<std::string> copies_before = copy_dumps();
        const boost::rand48 generator = g.rng;
        action* sequential = decide(*c.ai, nullptr);
        g.rng = generator;
        action* pooled = decide(*c.ai, &games->counterparts);
        EXPECT_EQ(pooled, sequential);
        if (c.ai == &mc) {
            EXPECT_TRUE(pooled == games->candidates[1] || pooled == games->candidates[3]);
        } else if (c.ai == &hybrid) {
            EXPECT_EQ(pooled, games->candidates[1]);
        }
        EXPECT_FALSE(c.ai->is_searching);
        EXPECT_EQ(dump_state(g), before);
        EXPECT_EQ(copy_dumps(), copies_before);
        expect_copies_idle();
        for (game_state* copy : g.worker_copies) EXPECT_TRUE(copy->rng == generator);
        make(0);
    }
}

// A rule that throws on a worker fails the decision on the main thread, as
// the game loop's failure, with the searching flag cleared and the main
// game as it was.
TEST_F(ThreadedPlayers, AJobThatThrowsFailsTheDecisionOnTheMainThread) {
    ai_player_minmax minmax("Silver", 4, 8, 2);
    make(2, &minmax);
    start(2, &with_broken_rule);
    const std::string before = dump_state(games->main.game);
    EXPECT_THROW(decide(minmax, &games->counterparts), std::runtime_error);
    EXPECT_FALSE(minmax.is_searching);
    EXPECT_EQ(games->main.game.search_depth, 0);
    EXPECT_EQ(dump_state(games->main.game), before);
    expect_copies_idle();
}

}  // namespace
