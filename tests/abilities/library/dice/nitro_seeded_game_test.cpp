// Seeded Quillmoot mirrors, whose warbands carry Nitro, played by the game
// loop as the program plays them, with random choices: each side rolls for
// initiative in every turn, whatever a rolled 1 made of its last one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "journal/events/event_listener.h"
#include "players/player.h"
#include "support/shipped_game.h"

namespace nitro_seeded_game_tests {

// The initiative rolls of each side, turn by turn, as the game makes them
// (searches left out).
struct rolls_by_turn {
    std::vector<int> silver;
    std::vector<int> gold;
    event_listener listener = [this](int event_id, game_state* game, const std::string&, void* data) {
        if (game->anyone_searching()) return;
        if (event_id == EVENT_ID_NEW_TURN) {
            silver.push_back(0);
            gold.push_back(0);
            return;
        }
        const event_info_initiative_dice_roll* roll = static_cast<const event_info_initiative_dice_roll*>(data);
        if (silver.empty() || roll == nullptr || roll->player == nullptr) return;
        ++(roll->player->is_silver ? silver : gold).back();
    };
};

TEST(NitroSeededGames, EachSideRollsForInitiativeEveryTurn) {
    // Games in which one side once rolled in a few turns only (twice in
    // the game of seed 3), its Nitro answering for it ever after.
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        shipped_game_settings settings;
        settings.seed = seed;
        settings.silver_warband = settings.gold_warband = "warbands/quillmoot.txt";
        settings.silver_algorithm = settings.gold_algorithm = 2;
        settings.iterations = 0;
        rolls_by_turn rolls;
        const shipped_game_result played = play_shipped_game(settings, [&rolls](game_state& game) {
            game.add_event_listener(EVENT_ID_NEW_TURN, &rolls.listener);
            game.add_event_listener(EVENT_ID_PLAYER_ROLLED_INITIATIVE, &rolls.listener);
        });
        ASSERT_TRUE(played.over);
        ASSERT_GT(rolls.silver.size(), 2u);
        // A game that runs past its last turn starts one more, unplayed.
        const std::size_t turns = std::min<std::size_t>(rolls.silver.size(), 200);
        for (std::size_t turn = 0; turn < turns; ++turn) {
            EXPECT_GE(rolls.silver[turn], 1) << "turn " << turn + 1;
            EXPECT_GE(rolls.gold[turn], 1) << "turn " << turn + 1;
        }
    }
}

}  // namespace nitro_seeded_game_tests
