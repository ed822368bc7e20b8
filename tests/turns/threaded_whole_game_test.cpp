// Whole games in which the computer players decide on worker threads. The
// suite's name begins with "Threaded", so the ThreadSanitizer build runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/dice.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/ai_thread_pool.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/random_chooser.h"
#include "support/repeated_decisions.h"
#include "support/shipped_game.h"

namespace {

using played_game = game_with_copies::outcome;

// A game of the test pieces, the sides played by the algorithms given
// (minimax looking one phase and two moves ahead, Monte Carlo with four
// playouts, the hybrid with one-turn playouts), with worker copies and
// threads as asked. B2 scores 2 for Silver, where a Silver piece starts.
played_game play(int seed, int silver_algorithm, int gold_algorithm, int threads) {
    log_capture log;
    game_with_copies played(seed, threads, [&](game_state& game, int game_threads, std::string& message) {
        return game.setup_game(silver_algorithm, gold_algorithm, 1, 2, 4, 1, 4, 4, false, game_threads, message);
    });
    EXPECT_EQ(ai_threads_serve(*played.game), threads > 0);

    played.listen({EVENT_ID_NEW_TURN, EVENT_ID_AWARD_WON_TURN, EVENT_ID_CONQUEST_TIE, EVENT_ID_GAME_OVER});
    played.game->run_game();

    played_game result;
    played.record(result);
    return result;
}

// Each pairing plays to its end twice with the same seed and the same
// moves; the worker copies follow every step.
TEST(ThreadedWholeGame, ComputerPlayersOnWorkerThreadsReplayIdentically) {
    const struct {
        int silver;
        int gold;
    } pairings[] = {{1, 1}, {3, 2}};
    for (const auto& p : pairings) {
        const played_game first = play(21, p.silver, p.gold, 2);
        EXPECT_TRUE(first.over) << p.silver << p.gold;
        for (const std::string& dump : first.copy_dumps) EXPECT_EQ(first.main_dump, dump);
        const played_game again = play(21, p.silver, p.gold, 2);
        EXPECT_EQ(first.lines, again.lines);
        EXPECT_EQ(first.silver_points, again.silver_points);
        EXPECT_EQ(first.gold_points, again.gold_points);
    }
}

// The thread counts the replay test plays at. Under ThreadSanitizer every
// synchronisation is many times dearer and the games would take most of the
// CI's time, so that build plays one split count (three workers, an odd
// share-out); the other builds play them all.
#if defined(__SANITIZE_THREAD__)
const int replay_thread_counts[] = {3};
#else
const int replay_thread_counts[] = {1, 2, 4, 8};
#endif

// Games of the shipped files between each pair of algorithms: the same
// seed and options give the same game, log line for log line, whatever the
// number of worker threads, none included, though more workers share a
// decision out in more and smaller jobs (searches split below the
// candidates, playouts in parts) and finish them in another order on every
// run. The seeds give games where both sides score and the Monte Carlo
// side plays more than one decision, yet short enough for the sanitizer
// builds.
TEST(ThreadedWholeGame, EveryAlgorithmReplaysTheSameGameAtEveryThreadCount) {
    const struct {
        int silver;
        int gold;
        int seed;
    } games[] = {{1, 3, 1}, {2, 1, 4}, {3, 2, 4}};
    for (const auto& g : games) {
        shipped_game_settings settings;
        settings.seed = g.seed;
        settings.silver_algorithm = g.silver;
        settings.gold_algorithm = g.gold;
        const shipped_game_result alone = play_shipped_game(settings);
        EXPECT_TRUE(alone.over);
        for (int threads : replay_thread_counts) {
            settings.threads = threads;
            const shipped_game_result pooled = play_shipped_game(settings);
            EXPECT_EQ(alone.log, pooled.log) << g.silver << " against " << g.gold << ", " << threads << " threads";
        }
    }
}

// Deciding once more at every step, through the pool, leaves the game as it
// is without: which copy ran which candidate before steers nothing.
TEST(ThreadedWholeGame, AnExtraSearchThroughThePoolLeavesTheGameUnchanged) {
    shipped_game_settings settings;
    settings.seed = 1;
    settings.silver_algorithm = 1;
    settings.gold_algorithm = 3;
    settings.threads = 3;
    const shipped_game_result plain = play_shipped_game(settings);
    repeated_decisions sides[2];
    const shipped_game_result searched_again = play_shipped_game(settings, [&](game_state& game) {
        for (int side = 0; side < 2; ++side) sides[side].install(game, side);
    });
    EXPECT_GT(sides[0].decisions + sides[1].decisions, 50);
    EXPECT_EQ(plain.log, searched_again.log);
}

// Empty when the logs agree; else the first line where they part, with
// the lines before it (whole logs are too long to read in a failure).
std::string first_difference(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::size_t i = 0;
    while (i < first.size() && i < second.size() && first[i] == second[i]) ++i;
    if (i == first.size() && i == second.size()) return "";
    std::string text = "line " + std::to_string(i) + " of " + std::to_string(first.size()) + "/" +
                       std::to_string(second.size()) + " differs\n";
    for (std::size_t k = i < 6 ? 0 : i - 6; k < i; ++k) text += "  " + first[k] + "\n";
    text += "first:  " + (i < first.size() ? first[i] : std::string("(end)")) + "\n";
    text += "second: " + (i < second.size() ? second[i] : std::string("(end)"));
    return text;
}

// The Lantern-Eye Seer copies the blade abilities of local enemies and
// borrows a one-blade ability near it, a copy among them: here it borrows
// its copy of the Wager-Monger's Reward X in a strike. A worker copy first
// made that copy of a copy inside a search that had activated its source;
// the main game makes it in play. The pieces are the test's own, as they
// stood when the game was recorded.
shipped_game_settings borrowed_sight_game() {
    const std::string data = std::string(OSKELMOOR_TEST_DATA) + "/borrowed_sight";
    shipped_game_settings settings;
    settings.seed = 2;
    settings.pieces_directory = data + "/pieces";
    settings.silver_warband = data + "/seers.txt";
    settings.gold_warband = data + "/wagers.txt";
    settings.silver_algorithm = 3;
    settings.gold_algorithm = 3;
    settings.phase_depth = 1;
    settings.tree_depth = 4;
    settings.iterations = 3;
    settings.hybrid_turns = 1;
    return settings;
}

TEST(ThreadedWholeGame, ABorrowedCopyOfACopiedAbilityPlaysAsOnTheMainThread) {
    shipped_game_settings settings = borrowed_sight_game();
    // The seed of a game that borrows it.
    settings.seed = 8;
    const shipped_game_result alone = play_shipped_game(settings);
    EXPECT_TRUE(alone.over);
    const std::string borrowed = "Silver is executing \"Borrowed Sight: Choose single blade ability Reward X\"";
    EXPECT_NE(alone.log.end(), std::find(alone.log.begin(), alone.log.end(), borrowed))
        << "the game no longer borrows the copied Reward X";
    for (int threads : {1, 2}) {
        settings.threads = threads;
        const shipped_game_result pooled = play_shipped_game(settings);
        EXPECT_TRUE(pooled.over) << threads << " threads";
        EXPECT_EQ("", first_difference(alone.log, pooled.log)) << threads << " threads";
    }
}

// A person who types the dice plays against a computer that searches on
// worker threads: the copies, which cannot ask, replay the typed rolls and
// follow the game to its end, which is the game played without threads.
TEST(ThreadedWholeGame, TypedDiceOfAPersonReachTheWorkerCopies) {
    const dice_input_function saved_hook = ui_input_dice_roll_hook;
    int typed = 0;
    ui_input_dice_roll_hook = [&typed](game_state*, std::string, const std::vector<std::string>& faces, int count) {
        // One value, or one face per die, taken in turn from those offered.
        std::string answer;
        for (int i = 0; i < count; ++i) answer += faces[static_cast<std::size_t>(typed + i) % faces.size()];
        ++typed;
        return answer;
    };
    shipped_game_settings settings = borrowed_sight_game();
    settings.silver_algorithm = 0;
    settings.gold_algorithm = 1;
    settings.tree_depth = 2;
    settings.typed_dice = true;
    random_chooser person(5);
    person.avoid_undo = true;
    const auto seat_person = [&person](game_state& game) { person.install(&game, game.silver_player); };

    const shipped_game_result alone = play_shipped_game(settings, seat_person);
    const int typed_alone = typed;
    typed = 0;
    person = random_chooser(5);
    person.avoid_undo = true;
    settings.threads = 2;
    const shipped_game_result pooled = play_shipped_game(settings, seat_person);
    ui_input_dice_roll_hook = saved_hook;

    EXPECT_TRUE(pooled.over);
    EXPECT_GT(typed_alone, 1);
    EXPECT_EQ(typed_alone, typed);
    EXPECT_EQ("", first_difference(alone.log, pooled.log));
}

}  // namespace
