// Whole seeded games in which each side's first Plain Grub carries Shaper's,
// Warden's and Mind Seer's abilities: with worker copies following the main
// game, and with Silver typing its dice (Mindstrike's included). The same
// seed plays the same game.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/dice.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/game_with_copies.h"
#include "support/random_chooser.h"

namespace {

const std::vector<std::string> chosen_piece_files = {"chosen_piece/shaper.qpd", "chosen_piece/warden.qpd",
                                                     "chosen_piece/mind_seer.qpd"};

std::size_t lines_naming(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) ++count;
    return count;
}

game_with_copies::outcome play_with_copies(int seed) {
    game_with_copies played(seed, 2, game_with_copies::with_file_abilities(chosen_piece_files));
    return played.play_out(83, 84,
                           {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_RESOLVED,
                            EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
}

TEST(ChosenPieceSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const game_with_copies::outcome first = play_with_copies(37);
    EXPECT_TRUE(first.over);
    EXPECT_GT(lines_naming(first.lines, "Mindstrike 2: Rolled"), 0u);
    for (const std::string& copy_dump : first.copy_dumps) EXPECT_EQ(first.main_dump, copy_dump);

    const game_with_copies::outcome again = play_with_copies(37);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

// Silver is a person who types every roll, taking the faces in turn from a
// fixed cycle; Gold's dice come from the game's generator.
game_with_copies::outcome play_with_typed_dice(int seed) {
    game_with_copies played(seed, 0, game_with_copies::with_file_abilities(chosen_piece_files));
    game_state* game = played.game.get();
    game->typed_dice = true;
    game->silver_player->is_human = true;
    std::size_t next_face = 0;
    const std::string cycle = "3B1m2M";
    ui_input_dice_roll_hook = [&next_face, &cycle](game_state*, std::string, const std::vector<std::string>&,
                                                   int count) {
        std::string typed;
        for (int i = 0; i < count; ++i) typed += cycle[next_face++ % cycle.size()];
        return typed;
    };
    random_chooser silver(91);
    random_chooser gold(92);
    silver.avoid_undo = gold.avoid_undo = true;
    silver.install(game, game->silver_player);
    gold.install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED,
                   EVENT_ID_GAME_OVER});
    game->run_game();
    ui_input_dice_roll_hook = nullptr;
    game_with_copies::outcome result;
    played.record(result);
    return result;
}

TEST(ChosenPieceSeededGame, WithTypedDiceTheSameSeedPlaysTheSameGame) {
    const game_with_copies::outcome first = play_with_typed_dice(43);
    EXPECT_TRUE(first.over);
    EXPECT_GT(lines_naming(first.lines, "Mindstrike"), 0u);
    const game_with_copies::outcome again = play_with_typed_dice(43);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.main_dump, again.main_dump);
}

}  // namespace
