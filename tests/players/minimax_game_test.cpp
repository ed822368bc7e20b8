// A seeded game with the minimax player as Silver: it plays to its end, every
// decision leaves the game exactly as the search found it, and the same seed
// plays the same game again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/ai_player_minmax.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/piece_directory_scope.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"
#include "support/temp_file.h"

namespace {

// Stands in the Silver chooser slot in front of the minimax player's own
// thinking entry, and checks every decision: the game and the candidate list
// are the same before and after, and the choice is one of the candidates.
struct watched_decisions {
    ai_player_minmax* ai = nullptr;
    int decisions = 0;
    int game_changed = 0;
    int list_changed = 0;
    int foreign_choice = 0;
    int still_searching = 0;

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        watched_decisions* self = static_cast<watched_decisions*>(context);
        const std::string before = dump_state(*game);
        const std::vector<action*> offered = actions;
        action* chosen = ai_player_minmax::choose_action(game, actions, counterparts, self->ai);
        ++self->decisions;
        if (dump_state(*game) != before) ++self->game_changed;
        if (actions != offered) ++self->list_changed;
        if (std::find(actions.begin(), actions.end(), chosen) == actions.end()) ++self->foreign_choice;
        if (self->ai->is_searching) ++self->still_searching;
        return chosen;
    }
};

struct minimax_played_game {
    watched_decisions watched;
    std::vector<std::string> lines;
    bool over = false;
    int turn = 0;
};

void play(int seed, minimax_played_game& result) {
    piece_directory_scope pieces(fixture_pieces_directory());
    temp_file silver_file("Plain Grub % ZONE_B2\nPlain Grub\nWatchtower\n", ".txt");
    temp_file gold_file("Plain Grub % ZONE_D4\nTwin\n", ".txt");

    std::unique_ptr<game_state> game(new game_state(true));
    game->silver_warband_file = silver_file.path();
    game->gold_warband_file = gold_file.path();
    game->seed_random(seed);
    std::string message;
    // Silver looks one phase and three moves ahead: enough to search real
    // positions several plies deep, small enough for a test.
    ASSERT_TRUE(game->setup_game(1, 1, 1, 3, 200, 8, 4, 4, false, 0, message)) << message;

    result.watched.ai = static_cast<ai_player_minmax*>(game->silver_player);
    game->choosers.callbacks[0] = &watched_decisions::choose;
    game->choosers.contexts[0] = &result.watched;
    random_chooser gold_chooser(seed + 2);
    gold_chooser.install(game.get(), game->gold_player);

    event_recorder events;
    events.listen(*game, {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_AWARD_WON_TURN, EVENT_ID_CONQUEST_TIE,
                          EVENT_ID_PHASE_ENTER, EVENT_ID_GAME_OVER, EVENT_ID_AI_TAKING_TURN});

    game->run_game();

    result.lines = events.lines();
    result.over = game->is_game_over();
    result.turn = game->turn;
}

TEST(MinimaxGame, SilverPlaysASeededGameAndEveryDecisionLeavesTheGameAsItWas) {
    minimax_played_game first;
    play(5, first);
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.watched.game_changed, 0);
    EXPECT_EQ(first.watched.list_changed, 0);
    EXPECT_EQ(first.watched.foreign_choice, 0);
    EXPECT_EQ(first.watched.still_searching, 0);
    // Every time Silver was asked, it announced itself.
    EXPECT_EQ(first.watched.decisions,
              std::count(first.lines.begin(), first.lines.end(), "205 AI player Silver is thinking... -"));

    minimax_played_game again;
    play(5, again);
    EXPECT_EQ(first.lines, again.lines);
    EXPECT_EQ(first.watched.decisions, again.watched.decisions);
}

}  // namespace
