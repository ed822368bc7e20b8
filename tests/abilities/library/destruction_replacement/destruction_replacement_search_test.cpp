// The abilities that replace or reward a destruction inside a computer
// player's search: each use played to its end, the first or the last
// alternative taken, and undone, over and over, leaves the game as it was
// and, once warm, allocates nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_destroy.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace destruction_replacement_search_tests {

struct DestructionSearch : combat_board {
    piece* troll = seat("regenerating_troll.qpd", &t.silver, "ZONE_B2");
    piece* warden = seat("oblivion_warden.qpd", &t.silver, "ZONE_B2");
    piece* monk = seat("reincarnating_monk.qpd", &t.silver, "ZONE_C3");
    piece* hunter = seat("bounty_hunter.qpd", &t.silver, "ZONE_B2");
    piece* fallen = add_creature(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD");
    piece* hero = add_creature(&t.silver, "Hero", "ZONE_SILVER_GRAVEYARD");
    piece* prey = add_creature(&t.gold, "Prey", "ZONE_B2");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3");
    int steps = 0;

    piece* seat(const std::string& file, player* side, const std::string& cell) {
        piece* p = seat_piece_file(t, ability_piece_path("destruction_replacement/" + file), side, cell);
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    piece* add_creature(player* side, const std::string& name, const std::string& cell) {
        piece* p = t.add_piece(side, name, cell);
        p->is_creature = true;
        p->power = 1;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = 2;
        return p;
    }

    DestructionSearch() {
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        begin_searching(g, t.silver);
        t.gold.is_searching = true;
        give_action_groups_room(g);
    }

    static void destroy_now(game_state& game, piece* p, player* by) {
        action_destroy* destruction = game.take_pooled<action_destroy>();
        destruction->init(by, p, by);
        game.execute_action(destruction);
    }
    // A destruction of the piece as the start of a step; answers its frame.
    int destruction_of(game_state& game, piece* p, player* by) {
        const int first = game.frame_counter + 1;
        destroy_now(game, p, by);
        return first;
    }

    int step(long* allocated = nullptr) {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
        if (allocated != nullptr) start_counting_allocations();
        played += search_step(g, [this](game_state& game) { return destruction_of(game, troll, &t.gold); }, last);
        played += search_step(g, [this](game_state& game) { return destruction_of(game, foe, &t.silver); }, last);
        played += search_step(g, [this](game_state& game) { return destruction_of(game, monk, &t.gold); }, last);
        // The protection chosen, then a destruction of that piece.
        played += search_step(
            g,
            [this, last](game_state& game) {
                const int first = activate_unpaid(game, &t.silver, warden->activated_abilities[0]);
                play_offers(game, last);
                destroy_now(game, last ? foe : troll, &t.gold);
                return first;
            },
            last);
        // The reward filed on the prey, which is then destroyed.
        played += search_step(
            g,
            [this, last](game_state& game) {
                const int first = activate_unpaid(game, &t.silver, hunter->activated_abilities[0]);
                play_offers(game, last);
                destroy_now(game, prey, &t.silver);
                return first;
            },
            last);
        if (allocated != nullptr) *allocated += stop_counting_allocations();
        return played;
    }
};

TEST_F(DestructionSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    for (piece* p : {troll, warden, monk, hunter}) ASSERT_NE(nullptr, p);
    const std::string before = dump_state(g);
    int played = 0;
    for (int i = 0; i < 4; ++i) {
        played += step();
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    EXPECT_GE(played, 4);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 300; ++i) step();
    long allocated = 0;
    for (int i = 0; i < 10; ++i) step(&allocated);
    EXPECT_EQ(0, allocated);
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace destruction_replacement_search_tests
