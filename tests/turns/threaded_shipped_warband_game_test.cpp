// Seeded games between the shipped warbands, played by each computer
// algorithm on the main thread and on four worker threads: every game comes
// to its end and the same seed at the same thread count replays it log line
// for log line. The games with worker threads are in a suite whose name
// begins with "Threaded", so the ThreadSanitizer build runs them; those
// without start no thread and stay out of that build's run.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/shipped_game.h"

namespace {

// One game per pair of neighbours in the sorted list of warbands (the
// first and second, the third and fourth, ...; an odd last one against the
// first), so that every warband plays; the pairs take the algorithms in
// turn for Silver, while Gold plays the shallow minimax (it keeps the time
// of a Monte Carlo game, whose every decision plays out each candidate to
// the end of the game, within bounds).
struct warband_game {
    std::string silver;
    std::string gold;
    int algorithm;
    std::string name;
};

void PrintTo(const warband_game& g, std::ostream* out) { *out << g.name; }

std::string stem(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return file.substr(start, file.size() - 4 - start);
}

std::vector<warband_game> neighbouring_games()
{
    static const char* const algorithm_names[] = {"minimax", "montecarlo", "hybrid"};
    const std::vector<std::string> files = shipped_warband_files();
    std::vector<warband_game> games;
    for (std::size_t i = 0; i < files.size(); i += 2) {
        const std::string& silver = files[i];
        const std::string& gold = files[(i + 1) % files.size()];
        const int algorithm = 1 + static_cast<int>((i / 2) % 3);
        games.push_back({silver, gold, algorithm,
                         stem(silver) + "_vs_" + stem(gold) + "_" + algorithm_names[algorithm - 1]});
    }
    return games;
}

// Small searches: minimax one phase and three moves deep, Monte Carlo one
// playout a candidate, the hybrid playouts one turn long.
shipped_game_result play(const warband_game& g, int threads, int seed)
{
    shipped_game_settings settings;
    settings.seed = seed;
    settings.silver_warband = g.silver;
    settings.gold_warband = g.gold;
    settings.silver_algorithm = g.algorithm;
    settings.gold_algorithm = 1;
    settings.iterations = 1;
    settings.threads = threads;
    return play_shipped_game(settings);
}

void expect_ends_and_replays(const warband_game& g, int threads)
{
    const int seed = 3;
    const shipped_game_result first = play(g, threads, seed);
    EXPECT_TRUE(first.over) << g.name << " at -t " << threads << " stopped at turn " << first.turn;
    EXPECT_FALSE(first.log.empty());
    const shipped_game_result again = play(g, threads, seed);
    if (first.log != again.log) {
        // The first line where the replay parts from the game, with what led
        // up to it: the whole logs are too long to read in a failure.
        std::size_t i = 0;
        while (i < first.log.size() && i < again.log.size() && first.log[i] == again.log[i]) ++i;
        std::string before;
        for (std::size_t k = i < 8 ? 0 : i - 8; k < i; ++k) before += "  " + first.log[k] + "\n";
        ADD_FAILURE() << g.name << " at -t " << threads << " did not replay: line " << i << " of "
                      << first.log.size() << "/" << again.log.size() << " differs\n"
                      << before << "first: " << (i < first.log.size() ? first.log[i] : "(end)") << "\n"
                      << "again: " << (i < again.log.size() ? again.log[i] : "(end)");
    }
    EXPECT_EQ(first.turn, again.turn);
}

// The games are made from the warbands directory when the tests are
// listed: a directory that yields none would leave the suites below with
// no test at all, and so passing. This one fails instead, and holds that
// every warband and every algorithm plays.
TEST(ShippedWarbandGames, EveryWarbandAndEveryAlgorithmPlays)
{
    const std::vector<std::string> files = shipped_warband_files();
    ASSERT_GE(files.size(), 2u);
    std::set<std::string> playing;
    std::set<int> algorithms;
    for (const warband_game& g : neighbouring_games()) {
        playing.insert(g.silver);
        playing.insert(g.gold);
        algorithms.insert(g.algorithm);
    }
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), playing);
    EXPECT_EQ((std::set<int>{1, 2, 3}), algorithms);
}

class ShippedWarbandGame : public ::testing::TestWithParam<warband_game> {};

TEST_P(ShippedWarbandGame, OnTheMainThreadEndsAndReplays) { expect_ends_and_replays(GetParam(), 0); }

INSTANTIATE_TEST_SUITE_P(Neighbours, ShippedWarbandGame, ::testing::ValuesIn(neighbouring_games()),
                         [](const ::testing::TestParamInfo<warband_game>& info) { return info.param.name; });

class ThreadedShippedWarbandGame : public ::testing::TestWithParam<warband_game> {};

TEST_P(ThreadedShippedWarbandGame, OnFourWorkerThreadsEndsAndReplays) { expect_ends_and_replays(GetParam(), 4); }

INSTANTIATE_TEST_SUITE_P(ThreadedNeighbours, ThreadedShippedWarbandGame, ::testing::ValuesIn(neighbouring_games()),
                         [](const ::testing::TestParamInfo<warband_game>& info) { return info.param.name; });

} // namespace
