// Whole seeded games in which the first Plain Grub of each side carries
// Banshee's Wail and Wish, with worker copies following the main game.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/fixture_ability_kit.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/random_chooser.h"

namespace {

// Pairs a game's recorded outcome with the turn the main game had reached when run_game returned.
struct played_wail_game {
    game_with_copies::outcome outcome;
    int turn = 0;
};

// Builds the game and its copies like the Viper game, with every spawn cost set to 7 in each
// setup. The main game's players then choose through random choosers seeded 93 and 94, so one seed
// always replays the same choices.
played_wail_game play_with_banshee(int seed) {
    log_capture log;
    std::vector<std::unique_ptr<fixture_ability_kit>> kits;  // outlive the games
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        // Every piece costs 7, the likeliest total of two dice.
        for (piece* p : game.all_pieces) p->spawn_cost = 7;
        kits.emplace_back(new fixture_ability_kit("wail_wish/banshee.qpd"));
        kits.back()->give(game, game.silver_warband[0]);
        kits.back()->give(game, game.gold_warband[0]);
        return true;
    });
    // played keeps ownership of the main game; game only borrows it for installing choosers and
    // running.
    game_state* game = played.game.get();
    random_chooser silver(93);
    random_chooser gold(94);
    silver.install(game, game->silver_player);
    gold.install(game, game->gold_player);
    // Listening starts before run_game, so the recorded lines cover the game from its first event.
    played.listen({EVENT_ID_INFO, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_GAME_OVER});
    game->run_game();
    played_wail_game result;
    // record fills the outcome after the game is over, so the dumps compared are of final states.
    played.record(result.outcome);
    result.turn = game->turn;
    return result;
}

// Counts lines that contain part anywhere. For example "Wail: Banish piece Brute" counts for part
// "Wail: ".
std::size_t wail_lines_with(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(WailWishSeededGame, WailIsPlayedTheCopiesFollowAndTheSeedReplays) {
    const played_wail_game first = play_with_banshee(67);
    EXPECT_TRUE(first.outcome.over);
    // "Wail: " only shows once a roll has offered at least one creature. So both texts together
    // show Wail both activated and reaching its choice.
    for (const char* seen : {"'Wail' activated", "Wail: "}) {
        EXPECT_GT(wail_lines_with(first.outcome.lines, seen), 0u) << seen;
    }
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    // The same seed must replay the same lines and final dump, choosers included.
    const played_wail_game again = play_with_banshee(67);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
}

}  // namespace
