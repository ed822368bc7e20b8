// Whole seeded games in which the first Plain Grub of each side carries
// Grave Broker's blade abilities (Deathboon, Death Cycle, Blackmail and
// Daze), with worker copies following the main game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "support/fixture_ability_kit.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/random_chooser.h"

namespace {

struct played_broker_game {
    game_with_copies::outcome outcome;
    int turn = 0;
};

played_broker_game play_with_grave_broker(int seed) {
    log_capture log;
    std::vector<std::unique_ptr<fixture_ability_kit>> kits;  // outlive the games
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new fixture_ability_kit("combat_choices/grave_broker.qpd"));
        kits.back()->give(game, game.silver_warband[0]);
        kits.back()->give(game, game.gold_warband[0]);
        return true;
    });
    game_state* game = played.game.get();
    random_chooser silver(71);
    random_chooser gold(72);
    silver.install(game, game->silver_player);
    gold.install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_GAME_OVER});
    game->run_game();
    played_broker_game result;
    played.record(result.outcome);
    result.turn = game->turn;
    return result;
}

// The abilities ride along with the Grubs, whose strikes in these games never
// come to a blade ability in use: the test holds the replay and the copies.
TEST(CombatChoiceSeededGame, WithTheBladeAbilitiesTheCopiesFollowAndTheSeedReplays) {
    const played_broker_game first = play_with_grave_broker(67);
    EXPECT_TRUE(first.outcome.over);
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const played_broker_game again = play_with_grave_broker(67);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
}

}  // namespace
