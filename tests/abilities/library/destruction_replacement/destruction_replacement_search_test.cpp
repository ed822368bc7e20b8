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
#include "support/search_step.h"
#include "support/searched_ability_board.h"

namespace destruction_replacement_search_tests {

struct DestructionSearch : searched_ability_board {
    DestructionSearch() : searched_ability_board("destruction_replacement") { begin_search(); }

    piece* troll = seat("regenerating_troll.qpd", &t.silver, "ZONE_B2");
    piece* warden = seat("oblivion_warden.qpd", &t.silver, "ZONE_B2");
    piece* monk = seat("reincarnating_monk.qpd", &t.silver, "ZONE_C3");
    piece* hunter = seat("bounty_hunter.qpd", &t.silver, "ZONE_B2");
    piece* fallen = plain_creature(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD", 1, 2, 2);
    piece* hero = plain_creature(&t.silver, "Hero", "ZONE_SILVER_GRAVEYARD", 1, 2, 2);
    piece* prey = plain_creature(&t.gold, "Prey", "ZONE_B2", 1, 2, 2);
    piece* foe = plain_creature(&t.gold, "Foe", "ZONE_C3", 1, 2, 2);
    int steps = 0;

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

    int step() {
        const bool last = (steps++ % 2) == 1;
        int played = 0;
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
        return played;
    }
};

TEST_F(DestructionSearch, EveryUseIsUndoneExactlyAndAWarmStepAllocatesNothing) {
    for (piece* p : {troll, warden, monk, hunter}) ASSERT_NE(nullptr, p);
    expect_undone_and_warm_steps_allocate_nothing([this] { return step(); }, 4, 300, 10);
}

}  // namespace destruction_replacement_search_tests
