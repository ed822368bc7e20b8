// Whole seeded games in which the first Plain Grub of each side carries
// Grave Broker's blade abilities (Deathboon, Death Cycle, Blackmail and
// Daze), with worker copies following the main game. The sides choose at
// random, except that each takes a blade ability whenever one is offered;
// the carriers have power and start in one cell, so that the games come to
// use them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/fixture_ability_kit.h"
#include "support/game_with_copies.h"
#include "support/log_capture.h"
#include "support/random_chooser.h"

namespace {

const char* const broker_blade_names[] = {"Deathboon", "Death Cycle", "Blackmail", "Daze"};

// A side that activates one of the broker's blade abilities whenever it is
// offered one and otherwise chooses at random.
struct blade_keen_chooser {
    explicit blade_keen_chooser(std::uint32_t seed) : fallback(seed) {}

    void install(game_state* game, const player* side) {
        const int slot = side->is_silver ? 0 : 1;
        game->choosers.callbacks[slot] = &blade_keen_chooser::choose;
        game->choosers.contexts[slot] = this;
    }

    // Among the blade abilities offered, takes them by turns.
    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        blade_keen_chooser* self = static_cast<blade_keen_chooser*>(context);
        self->blade_offers.clear();
        for (action* a : actions) {
            if (a == nullptr) continue;
            const std::string text = a->to_string();
            if (text.compare(0, 9, "Activate ") != 0) continue;
            for (const char* name : broker_blade_names) {
                if (text.find(std::string("'s ability: ") + name) != std::string::npos) {
                    self->blade_offers.push_back(a);
                    break;
                }
            }
        }
        if (!self->blade_offers.empty())
            return self->blade_offers[static_cast<std::size_t>(self->activations++) % self->blade_offers.size()];
        return random_chooser::choose(game, actions, counterparts, &self->fallback);
    }

    random_chooser fallback;
    int activations = 0;
    std::vector<action*> blade_offers;
};

// The two broker Grubs get power 3 and Gold's stands in Silver's cell from
// the start, so that their strikes roll dice and may come to a blade.
void broker_grubs_face_off(game_state& game) {
    piece* silver_grub = game.silver_warband[0];
    piece* gold_grub = game.gold_warband[0];
    silver_grub->power = 3;
    gold_grub->power = 3;
    game.move_piece(gold_grub, gold_grub->zone, silver_grub->zone, false, nullptr);
}

struct played_broker_game {
    game_with_copies::outcome outcome;
    int activations = 0;
};

played_broker_game play_with_grave_broker(int seed) {
    log_capture log;
    std::vector<std::unique_ptr<fixture_ability_kit>> kits;  // outlive the games
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new fixture_ability_kit("combat_choices/grave_broker.qpd"));
        kits.back()->give(game, game.silver_warband[0]);
        kits.back()->give(game, game.gold_warband[0]);
        broker_grubs_face_off(game);
        return true;
    });
    game_state* game = played.game.get();
    blade_keen_chooser silver(71);
    blade_keen_chooser gold(72);
    silver.install(game, game->silver_player);
    gold.install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_PIECE_MOVED,
                   EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
    game->run_game();
    played_broker_game result;
    played.record(result.outcome);
    result.activations = silver.activations + gold.activations;
    return result;
}

TEST(CombatChoiceSeededGame, TheBladeAbilitiesAreUsedTheCopiesFollowAndTheSeedReplays) {
    const played_broker_game first = play_with_grave_broker(67);
    EXPECT_TRUE(first.outcome.over);
    EXPECT_GT(first.activations, 0);
    // Each of the four is activated at least once in this game.
    for (const char* name : broker_blade_names) {
        std::size_t used = 0;
        for (const std::string& line : first.outcome.lines)
            if (line.find(std::string("'s ability '") + name + "' activated") != std::string::npos) ++used;
        EXPECT_GT(used, 0u) << name;
    }
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const played_broker_game again = play_with_grave_broker(67);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.activations, again.activations);
}

}  // namespace
