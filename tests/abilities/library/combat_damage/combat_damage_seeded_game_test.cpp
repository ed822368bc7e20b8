// Whole seeded games in which each side's first piece carries the
// combat-damage abilities, the end-of-combat sacrifices and the triggered
// attacks, played by random choosers with worker copies following the main
// game: the same seed plays the same game, and the copies end equal to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/file_abilities.h"
#include "support/game_with_copies.h"
#include "support/random_chooser.h"

namespace {

struct played_combat_damage {
    game_with_copies::outcome outcome;
    int turn = 0;
};

// Builds a seeded game with two worker copies and gives the first piece of each warband the five
// ability files. It plays the game to its end with seeded random choosers and returns the recorded
// outcome and the last turn. If `setup_game` fails, the setup returns false and leaves its reason
// in `message`.
played_combat_damage play_with_combat_damage(int seed) {
    game_with_copies played(seed, 2, [](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        for (piece* carrier : {game.silver_warband[0], game.gold_warband[0]}) {
            for (const char* file : {"combat_damage/ravager.qpd", "combat_damage/warcaller.qpd",
                                     "triggered_attacks/lancer.qpd", "triggered_attacks/trapper.qpd",
                                     "triggered_attacks/cinderling.qpd"}) {
                // The loader's console output is captured and thrown away, so a loaded file leaves
                // no text in the test log.
                testing::internal::CaptureStdout();
                const file_abilities loaded =
                    load_file_abilities(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file, carrier);
                testing::internal::GetCapturedStdout();
                attach_file_abilities(game, loaded, carrier);
            }
        }
        return true;
    });
    game_state* game = played.game.get();
    // The choosers' seeds are fixed, so the game's seed alone sets whether two runs differ.
    random_chooser pickers[2] = {random_chooser(71), random_chooser(72)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    // Only these event kinds become recorded lines, so the replay check compares exactly these
    // lines between runs.
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, EVENT_ID_VICTORY_POINT_AWARDED, EVENT_ID_GAME_OVER});
    game->run_game();
    played_combat_damage result;
    played.record(result.outcome);
    result.turn = game->turn;
    return result;
}

TEST(CombatDamageSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const played_combat_damage first = play_with_combat_damage(43);
    EXPECT_TRUE(first.outcome.over);
    std::size_t ability_lines = 0;
    for (const std::string& line : first.outcome.lines) {
        // The `break` counts a line once even when it names several abilities.
        for (const char* name : {"Volley", "Warcry", "Rally", "Charge 2", "Ambush", "Deathblast", "Fury", "Scorch"}) {
            if (line.find(name) != std::string::npos) {
                ++ability_lines;
                break;
            }
        }
    }
    EXPECT_GT(ability_lines, 0u);
    // Every worker copy must end in the same state as the main game.
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    // A second run with the same seed must give the same lines, the same final dump and the same
    // last turn.
    const played_combat_damage again = play_with_combat_damage(43);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
