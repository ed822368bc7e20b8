// Piece conditions that pick the pieces holding the highest or lowest value
// among the pieces a nested filter accepts, both sides and every zone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/piece_aspect_cost_highest.h"
#include "conditions/piece_defense_lowest.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_location.h"
#include "conditions/piece_life_lowest.h"
#include "conditions/piece_power_highest.h"
#include "conditions/piece_spawn_cost_highest.h"
#include "conditions/piece_spawn_cost_lowest.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/condition_board.h"
#include "support/test_attribute_ability.h"

namespace {

typedef std::vector<std::string> names;

// The board's printed values for these cases: power 3 for Seer and Brute, 2
// for Sentry, 1 for Ghoul in the graveyard; defense and life 3 everywhere but
// 2 for Fallen and Lurker, off the board; spawn cost 2, Raider printed 4,
// Beacon and Bastion "*". Seer is valor and fear, Brute madness and passion,
// Scout valor.
struct extreme_board : condition_board {
    piece_in_play in_play;
    piece_is_enemy enemy;
    piece_is_location location;

    extreme_board() {
        for (piece* p : game.all_pieces) {
            p->defense = p->life = 3;
            p->spawn_cost = 2;
        }
        seer->power = brute->power = 3;
        sentry->power = 2;
        ghoul->power = 1;
        fallen->defense = fallen->life = 2;
        lurker->defense = lurker->life = 2;
        raider->spawn_cost = 4;
        beacon->spawn_cost = bastion->spawn_cost = -1;
        seer->aspects = {ASPECT_VALOR, ASPECT_FEAR};
        brute->aspects = {ASPECT_MADNESS, ASPECT_PASSION};
        scout->aspects = {ASPECT_VALOR};
    }
};

TEST(PieceExtremeConditions, TheExtremeOfTheFilteredPiecesPassesTiesIncluded) {
    struct extreme_case {
        const char* name;
        std::function<std::shared_ptr<condition>(extreme_board&)> make;
        // A change made through the hooks before the test, or nothing.
        std::function<void(extreme_board&, test_attribute_ability&)> change;
        names expected;
    };
    auto nothing = [](extreme_board&, test_attribute_ability&) {};
    const extreme_case cases[] = {
        {"highest power, all pieces",
         [](extreme_board&) { return std::make_shared<piece_power_highest>(condition_list()); }, nothing,
         {"Seer", "Brute"}},
        // Seer fails the filter; among the enemies Brute is highest.
        {"highest power among enemies",
         [](extreme_board& b) { return std::make_shared<piece_power_highest>(condition_list{&b.enemy}); },
         nothing, {"Brute"}},
        {"highest power after an effect raised Squire",
         [](extreme_board&) { return std::make_shared<piece_power_highest>(condition_list()); },
         [](extreme_board& b, test_attribute_ability& e) {
             e.targets = {b.squire};
             e.power_change = 4;
         },
         {"Squire"}},
        // Off-board pieces count unless the filter asks for play.
        {"lowest defense", [](extreme_board&) { return std::make_shared<piece_defense_lowest>(condition_list()); },
         nothing, {"Fallen", "Lurker"}},
        {"lowest defense in play",
         [](extreme_board& b) { return std::make_shared<piece_defense_lowest>(condition_list{&b.in_play}); },
         nothing, names({"Seer", "Squire", "Beacon", "Scout", "Raider", "Bastion", "Sentry", "Brute", "Stalker"})},
        // Lowered by 9 or by 2, life stops at 1: Brute and Stalker tie.
        {"lowest life, floored at 1",
         [](extreme_board&) { return std::make_shared<piece_life_lowest>(condition_list()); },
         [](extreme_board& b, test_attribute_ability& e) {
             e.targets = {b.brute, b.stalker};
             e.life_change = -9;
         },
         {"Brute", "Stalker"}},
        // "*" counts -1: always the lowest, the highest only when alone.
        {"lowest cost", [](extreme_board&) { return std::make_shared<piece_spawn_cost_lowest>(condition_list()); },
         nothing, {"Beacon", "Bastion"}},
        {"highest cost among locations, all variable",
         [](extreme_board& b) { return std::make_shared<piece_spawn_cost_highest>(condition_list{&b.location}); },
         nothing, {"Beacon", "Bastion"}},
        // The printed cost, whatever an effect makes of it.
        {"highest cost, printed",
         [](extreme_board&) { return std::make_shared<piece_spawn_cost_highest>(condition_list()); },
         [](extreme_board& b, test_attribute_ability& e) {
             e.targets = {b.raider};
             e.spawn_cost_change = -3;
         },
         {"Raider"}},
        // Most current aspects: printed, granted and taken away.
        {"most aspects",
         [](extreme_board&) { return std::make_shared<piece_aspect_cost_highest>(condition_list()); }, nothing,
         {"Seer", "Brute"}},
        {"most aspects among enemies",
         [](extreme_board& b) { return std::make_shared<piece_aspect_cost_highest>(condition_list{&b.enemy}); },
         nothing, {"Brute"}},
        {"most aspects, a third one granted",
         [](extreme_board&) { return std::make_shared<piece_aspect_cost_highest>(condition_list()); },
         [](extreme_board& b, test_attribute_ability& e) {
             e.targets = {b.scout};
             e.granted_aspects = {ASPECT_FEAR, ASPECT_PASSION};
         },
         {"Scout"}},
        {"most aspects, Seer's taken away",
         [](extreme_board&) { return std::make_shared<piece_aspect_cost_highest>(condition_list()); },
         [](extreme_board& b, test_attribute_ability& e) {
             e.targets = {b.seer};
             e.replaces_aspects = true;
         },
         {"Brute"}},
    };
    for (const extreme_case& c : cases) {
        SCOPED_TRACE(c.name);
        extreme_board b;
        test_attribute_ability effect(nullptr, {});
        c.change(b, effect);
        std::shared_ptr<condition> made = c.make(b);
        const names before = b.passing(*made, &b.seer_ability);
        effect.apply(&b.game);
        const int applied = b.game.commit_frame(nullptr);
        EXPECT_EQ(c.expected, b.passing(*made, &b.seer_ability));
        // Taking the effect back restores the answer before it.
        b.game.undo_to_frame(applied);
        EXPECT_EQ(before, b.passing(*made, &b.seer_ability));
    }
}

// A piece that is not one of the game's pieces is compared with the extreme
// of the listed pieces alone, or with the start value when none matches.
TEST(PieceExtremeConditions, APieceOutsideTheGameMeetsTheExtremeOfTheList) {
    extreme_board b;
    piece stranger("Stranger");
    stranger.power = 3;
    piece_power_highest highest((condition_list()));
    EXPECT_TRUE(highest.test_piece(&b.game, &b.seer_ability, &stranger));
    stranger.power = 2;
    EXPECT_FALSE(highest.test_piece(&b.game, &b.seer_ability, &stranger));
    // With no listed location, only the start value of the lowest passes.
    b.beacon->is_location = b.bastion->is_location = false;
    stranger.is_location = true;
    piece_spawn_cost_lowest cheapest(condition_list{&b.location});
    stranger.spawn_cost = 5;
    EXPECT_FALSE(cheapest.test_piece(&b.game, &b.seer_ability, &stranger));
    stranger.spawn_cost = 9999;
    EXPECT_TRUE(cheapest.test_piece(&b.game, &b.seer_ability, &stranger));
}

}  // namespace
