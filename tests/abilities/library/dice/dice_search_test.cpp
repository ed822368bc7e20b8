// The dice abilities inside a computer player's search: strikes in C3 with
// a reroll seer and Reckless Hunger beside the attacker, and initiative rolls
// with Rewind and Nitro, played to their end and undone, over and over,
// leave the game as it was and, once warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>

#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "players/player.h"
#include "support/search_step.h"
#include "support/searched_ability_board.h"

namespace dice_search_tests {

struct DiceSearch : searched_ability_board {
    DiceSearch() : searched_ability_board("dice") { begin_search(); }

    piece* seer = seat("reroll_upto_seer.qpd", &t.silver);
    piece* whole = seat("reroll_whole_seer.qpd", &t.silver);
    piece* ravager = seat("reckless_ravager.qpd", &t.silver);
    piece* sage = seat("rewind_sage.qpd", &t.silver, "ZONE_C2");
    piece* racer = seat("nitro_racer.qpd", &t.silver, "ZONE_C2");
    piece* foe = plain_creature(&t.gold, "Foe", "ZONE_C3", 3, 9, 1);
    int steps = 0;

    // Both players roll (Silver a 1 or a 2 by turns), then Rewind is asked.
    int initiative(game_state& game, bool last) {
        const int first = game.commit_frame(nullptr);
        const int values[2] = {last ? 1 : 2, 3};
        player* sides[2] = {&t.silver, &t.gold};
        for (int i = 0; i < 2; ++i) {
            game.journal_set_int(&game.initiative_rolls[i], values[i]);
            event_info_initiative_dice_roll info(sides[i], values[i]);
            event_entity::notify_event(EVENT_ID_PLAYER_ROLLED_INITIATIVE, &game, &info);
        }
        event_entity::notify_event(EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE, &game, nullptr);
        return first;
    }

    int step() {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        for (std::size_t declaration = 0; declaration < 7; ++declaration) {
            played += search_step(
                g, [this, declaration](game_state& game) { return strike_declaring(game, &t.silver, c3, declaration); },
                last, 120);
        }
        played += search_step(g, [this, last](game_state& game) { return initiative(game, last); }, last, 20);
        return played;
    }
};

TEST_F(DiceSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, seer);
    ASSERT_NE(nullptr, whole);
    ASSERT_NE(nullptr, ravager);
    ASSERT_NE(nullptr, sage);
    ASSERT_NE(nullptr, racer);
    expect_undone_and_warm_steps_allocate_nothing([this] { return step(); }, 4 * 7 * 3, 60, 4);
}

}  // namespace dice_search_tests
