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
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace dice_search_tests {

struct DiceSearch : combat_board {
    piece* seer = seat("reroll_upto_seer.qpd", "ZONE_C3");
    piece* whole = seat("reroll_whole_seer.qpd", "ZONE_C3");
    piece* ravager = seat("reckless_ravager.qpd", "ZONE_C3");
    piece* sage = seat("rewind_sage.qpd", "ZONE_C2");
    piece* racer = seat("nitro_racer.qpd", "ZONE_C2");
    piece* foe = add_foe("Foe");
    int steps = 0;

    piece* seat(const std::string& file, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("dice/" + file), &t.silver, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_foe(const std::string& name) {
        piece* p = t.add_piece(&t.gold, name, "ZONE_C3");
        p->is_creature = true;
        p->power = 1;
        p->defense = 3;
        p->life = 9;
        p->spawn_cost = 1;
        return p;
    }

    DiceSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
    }

    static int strike_declaring(game_state& game, player* side, zone* cell, std::size_t declaration) {
        action_strike* s = game.take_pooled<action_strike>();
        s->init(side, side, cell);
        const int first = game.execute_action(s);
        game.build_legal_actions();
        if (!game.legal_actions.empty())
            game.execute_action(game.legal_actions[declaration % game.legal_actions.size()]);
        return first;
    }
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

    int step(long* allocated = nullptr) {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        if (allocated != nullptr) start_counting_allocations();
        for (std::size_t declaration = 0; declaration < 7; ++declaration) {
            played += search_step(
                g, [this, declaration](game_state& game) { return strike_declaring(game, &t.silver, c3, declaration); },
                last, 120);
        }
        played += search_step(g, [this, last](game_state& game) { return initiative(game, last); }, last, 20);
        if (allocated != nullptr) *allocated += stop_counting_allocations();
        return played;
    }
};

TEST_F(DiceSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    ASSERT_NE(nullptr, seer);
    ASSERT_NE(nullptr, whole);
    ASSERT_NE(nullptr, ravager);
    ASSERT_NE(nullptr, sage);
    ASSERT_NE(nullptr, racer);
    const std::string before = dump_state(g);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    EXPECT_GE(played, 4 * 7 * 3);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 60; ++i) step();
    long allocated = 0;
    for (int i = 0; i < 4; ++i) step(&allocated);
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace dice_search_tests
