// The reactive abilities: a listed kind of ability resolving with the owner
// among its targets makes the owner resolve a nested activated ability for
// free, choice by choice, or gives it a nested static ability until an
// event; nothing else provokes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/library/reactive/reactive_activated_ability.h"
#include "abilities/library/reactive/reactive_static_ability.h"
#include "effects/effect_gain_static_abilities.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "abilities/library/reactive/reactive_test_game.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace reactive_ability_tests {

using reactive_test_support::reactive_game;
using texts = std::vector<std::string>;

// Silver's Reflex Knight in C3 beside its ally Twin Edge in B2; Gold's
// Warden in D4 limits pieces.
struct reflex_game : reactive_game {
    piece* knight;
    piece* edge;
    piece* warden;
    reactive_activated_ability* reflex;
    reactive_static_ability* spite;

    reflex_game()
        : reactive_game("Reflex Knight % ZONE_C3\nTwin Edge % ZONE_B2\n", "Warden % ZONE_D4\n"),
          knight(f.find("Reflex Knight")),
          edge(f.find("Twin Edge")),
          warden(f.find("Warden")),
          reflex(dynamic_cast<reactive_activated_ability*>(knight->triggered_abilities.at(0))),
          spite(dynamic_cast<reactive_static_ability*>(knight->triggered_abilities.at(1))) {
        g->commit_frame(nullptr);
    }
    activated_ability* warden_ability(const std::string& desc) {
        for (activated_ability* a : warden->activated_abilities)
            if (a->desc == desc) return a;
        ADD_FAILURE() << "Warden has no " << desc;
        return nullptr;
    }
    // Gold's Warden uses the limit, for nothing.
    void warden_uses(const std::string& desc) { activate_unpaid(*g, g->gold_player, warden_ability(desc)); }
    int knight_power() { return run_power_modifiers(g->power_modifiers, g, knight); }
    static std::string stay_blade_on(const std::string& name) { return "Stay Blade: Choose " + name + " ("; }
};

TEST(ReactiveAbilities, LoadWithTheNestedAbilitysNameAndRulesText) {
    reflex_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    ASSERT_NE(nullptr, r.reflex);
    ASSERT_NE(nullptr, r.spite);
    EXPECT_EQ("Reflex % Sidestep", r.reflex->desc);
    EXPECT_EQ("You may move a piece in play to a neighbouring cell.", r.reflex->desc_long);
    EXPECT_EQ(r.reflex, r.reflex->nested->parent_ability);
    EXPECT_EQ("Spite % Grudge", r.spite->desc);
    EXPECT_EQ("This creature has +2 power.", r.spite->desc_long);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, r.spite->expire_id);
    EXPECT_EQ(r.spite, r.spite->nested->parent_ability);
    EXPECT_EQ(EVENT_ID_ABILITY_RESOLVED, r.reflex->trigger_event);
    // The nested abilities are not the piece's own.
    EXPECT_EQ(2u, r.knight->triggered_abilities.size());
    EXPECT_TRUE(r.knight->activated_abilities.empty());
    EXPECT_TRUE(r.knight->static_abilities.empty());
}

TEST(ReactiveAbilities, ThePieceListingShowsTheNestedAbilitysNameAndRulesText) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Reflex % Sidestep - You may move a piece in play to a neighbouring cell.\n",
                                 "Spite % Grudge - This creature has +2 power.\n",
                                 "(B):Rip - Use a one-blade ability of a piece in play"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
    // The refused reaction leaves Brittle Stance without it.
    EXPECT_EQ(std::string::npos, result.out.find("Flinch % Tense"));
}

TEST(ReactiveAbilities, AResolutionAimedAtTheOwnerResolvesTheNestedAbilityStepByStepForFree) {
    reflex_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    const int silver_points = r.g->silver_player->spawn_pool->total_points();
    EXPECT_EQ(1, r.knight_power());
    r.warden_uses("Stay Blade");
    r.next_offer();
    r.take_starting(r.stay_blade_on("Reflex Knight"));
    // Both reactions are queued; Silver picks the order.
    EXPECT_EQ((texts{"Resolve Reflex Knight (A)'s ability 'Reflex % Sidestep'",
                     "Resolve Reflex Knight (A)'s ability 'Spite % Grudge'"}),
              r.next_offer());
    r.take("Resolve Reflex Knight (A)'s ability 'Reflex % Sidestep'");
    // The reaction's choice is the nested ability's: a piece in play to a
    // neighbouring cell, or no move at all.
    const texts moves = r.next_offer();
    ASSERT_GT(moves.size(), 2u);
    EXPECT_EQ(0u, moves.front().find("Sidestep: Move Reflex Knight (A) to [")) << moves.front();
    EXPECT_EQ("Pass on Reflex Knight (A)'s \"may\" ability 'Sidestep'", moves.back());
    EXPECT_EQ(r.g->silver_player, r.g->legal_actions.front()->player);
    r.take(moves.front());
    // The knight's own move, reported as a listed kind aimed at it, provokes
    // nothing more; Spite's grant alone is in force.
    EXPECT_TRUE(r.next_offer().empty());
    EXPECT_NE(r.f.at("C3"), r.knight->zone);
    EXPECT_EQ(3, r.knight_power());
    EXPECT_EQ(silver_points, r.g->silver_player->spawn_pool->total_points());
}

// A reaction whose nested ability takes several steps: Silver's Herd
// Knight, held by the Warden's limit, chooses an allied creature (not
// itself), then moves it a step, then a second one, each choice Silver's
// and the reaction's; undo takes every step back to the state it was made
// in.
TEST(ReactiveAbilities, ANestedAbilityOfSeveralStepsOffersEachStepAsTheReactionsAndUndoesExactly) {
    reactive_game r("Herd Knight % ZONE_C3\nTwin Edge % ZONE_B2\n", "Warden % ZONE_D4\n");
    ASSERT_TRUE(r.f.ready) << r.f.message;
    r.g->commit_frame(nullptr);
    piece* knight = r.f.find("Herd Knight");
    piece* edge = r.f.find("Twin Edge");
    piece* warden = r.f.find("Warden");
    ASSERT_EQ(1u, knight->triggered_abilities.size());
    reactive_activated_ability* scatter = dynamic_cast<reactive_activated_ability*>(knight->triggered_abilities[0]);
    ASSERT_NE(nullptr, scatter);
    EXPECT_EQ("Scatter % Shuffle", scatter->desc);
    const int silver_points = r.g->silver_player->spawn_pool->total_points();

    // Each decision point: its frame and the state dump there.
    std::vector<std::pair<int, std::string>> points;
    const auto mark = [&r, &points] {
        const int frame = r.g->commit_frame(nullptr);
        points.emplace_back(frame, dump_state(*r.g));
    };
    // Silver makes every choice, while the nested ability is at the step.
    const auto silver_offered = [&r, scatter](const texts& offer, int step) {
        EXPECT_FALSE(offer.empty());
        for (action* a : r.g->legal_actions) EXPECT_EQ(r.g->silver_player, a->player) << a->to_string();
        EXPECT_FALSE(r.g->resolution_stack.empty());
        EXPECT_EQ(step, scatter->nested->state);
    };
    mark();
    activated_ability* stay_blade = nullptr;
    for (activated_ability* a : warden->activated_abilities)
        if (a->desc == "Stay Blade") stay_blade = a;
    ASSERT_NE(nullptr, stay_blade);
    activate_unpaid(*r.g, r.g->gold_player, stay_blade);
    r.next_offer();
    r.take_starting("Stay Blade: Choose Herd Knight (");

    // First step: the piece to move.
    mark();
    const texts choose = r.next_offer();
    silver_offered(choose, 1);
    EXPECT_EQ((texts{"Shuffle: Choose Twin Edge (B)", "Shuffle: Done choosing pieces"}), choose);
    r.take("Shuffle: Choose Twin Edge (B)");
    // Second step: its first move.
    mark();
    const texts first_moves = r.next_offer();
    silver_offered(first_moves, 2);
    ASSERT_GT(first_moves.size(), 2u);
    for (std::size_t i = 0; i + 1 < first_moves.size(); ++i)
        EXPECT_EQ(0u, first_moves[i].find("Shuffle: Move Twin Edge (B) to [")) << first_moves[i];
    EXPECT_EQ("Shuffle: Done moving pieces", first_moves.back());
    r.take("Shuffle: Move Twin Edge (B) to [B3]");
    EXPECT_EQ(r.f.at("B3"), edge->zone);
    // Third step: the second move, from where the first one ended.
    mark();
    const texts second_moves = r.next_offer();
    silver_offered(second_moves, 3);
    EXPECT_NE(first_moves, second_moves);
    r.take("Shuffle: Move Twin Edge (B) to [A3]");
    // The nested ability has reported: nothing is pending any more.
    EXPECT_TRUE(r.next_offer().empty());
    EXPECT_TRUE(r.g->resolution_stack.empty());
    EXPECT_EQ(r.f.at("A3"), edge->zone);
    EXPECT_EQ(r.f.at("C3"), knight->zone);
    EXPECT_EQ(silver_points, r.g->silver_player->spawn_pool->total_points());

    // Undo, point by point, restores each state exactly.
    r.g->commit_frame(nullptr);
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        r.g->undo_to_frame(point->first);
        EXPECT_EQ(point->second, dump_state(*r.g)) << point->first;
    }
}

TEST(ReactiveAbilities, NothingElseProvokesAReaction) {
    struct provocation {
        const char* what;
        const char* ability;
        std::string pick;  // empty: pass
    };
    const std::vector<provocation> cases = {
        {"another piece as the only target", "Stay Blade", "Stay Blade: Choose Twin Edge ("},
        {"an untargeted resolution", "Root", ""},
    };
    for (const provocation& c : cases) {
        reflex_game r;
        ASSERT_TRUE(r.f.ready) << r.f.message;
        r.warden_uses(c.ability);
        const texts offer = r.next_offer();
        if (c.pick.empty()) {
            r.g->execute_action(r.g->legal_actions.back());
        } else {
            r.take_starting(c.pick);
        }
        EXPECT_TRUE(r.next_offer().empty()) << c.what;
        EXPECT_TRUE(r.g->triggered_queue.empty()) << c.what;
        EXPECT_EQ(1, r.knight_power()) << c.what;
    }
    // The owner out of play: no reaction either.
    reflex_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    r.f.move(r.knight, "ZONE_SILVER_GRAVEYARD");
    r.warden_uses("Stay Blade");
    r.next_offer();
    r.take_starting(r.stay_blade_on("Reflex Knight"));
    EXPECT_TRUE(r.next_offer().empty());
    EXPECT_EQ(1, r.knight_power());
}

TEST(ReactiveAbilities, TheStaticGrantLastsUntilItsEventAndNotBeyondALeaveOfPlay) {
    {
        reflex_game r;
        ASSERT_TRUE(r.f.ready) << r.f.message;
        r.warden_uses("Stay Blade");
        r.next_offer();
        r.take_starting(r.stay_blade_on("Reflex Knight"));
        r.finish();
        EXPECT_EQ(3, r.knight_power());
        event_entity::raise_event(EVENT_ID_TURN_ENDED, r.g, "", nullptr);
        EXPECT_EQ(1, r.knight_power());
    }
    reflex_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    r.warden_uses("Stay Blade");
    r.next_offer();
    r.take_starting(r.stay_blade_on("Reflex Knight"));
    r.finish();
    ASSERT_EQ(3, r.knight_power());
    r.f.move(r.knight, "ZONE_SILVER_RESERVES");
    r.f.move(r.knight, "C3");
    EXPECT_EQ(1, r.knight_power());
}

TEST(ReactiveAbilities, BadExpiryEventIsRefusedAtLoad) {
    std::string printed;
    std::unique_ptr<piece> read = read_ability_piece_quietly("reactive/brittle_stance.qpd", &printed);
    ASSERT_NE(nullptr, read);
    EXPECT_TRUE(read->triggered_abilities.empty());
    EXPECT_NE(std::string::npos,
              printed.find("triggered_abilities/triggered_ability: expire_id EVENT_ID_PIECE_MOVED is not an expiry "
                           "event, ability skipped\n"))
        << printed;
    reactive_game r("Brittle Stance % ZONE_C3\n", "Warden % ZONE_D4\n");
    ASSERT_TRUE(r.f.ready) << r.f.message;
    EXPECT_TRUE(r.f.find("Brittle Stance")->triggered_abilities.empty());
}

TEST(ReactiveAbilities, UndoOfEachReactionRestoresTheStateExactly) {
    reflex_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    begin_searching(*r.g, *r.g->silver_player);
    const std::string before = dump_state(*r.g);
    for (bool take_last : {false, true}) {
        search_step(
            *r.g,
            [&r](game_state& game) {
                const int first = game.commit_frame(nullptr);
                r.warden_uses("Stay Blade");
                game.build_legal_actions();
                for (action* a : game.legal_actions)
                    if (a->to_string().find(reflex_game::stay_blade_on("Reflex Knight")) == 0) {
                        game.execute_action(a);
                        break;
                    }
                return first;
            },
            take_last);
        EXPECT_EQ(before, dump_state(*r.g)) << take_last;
    }
}

TEST(ReactiveAbilities, AWarmSearchStepThroughAReactionAllocatesNothing) {
    reflex_game r;
    ASSERT_TRUE(r.f.ready) << r.f.message;
    begin_searching(*r.g, *r.g->silver_player);
    give_action_groups_room(*r.g);
    int played = 0;
    auto step = [&r, &played] {
        played = search_step_both_ways(*r.g, [&r](game_state& game) {
            const int first = game.commit_frame(nullptr);
            r.warden_uses("Stay Blade");
            game.build_legal_actions();
            // The knight is the Warden's first enemy creature.
            game.execute_action(game.legal_actions.front());
            return first;
        });
    };
    step();
    EXPECT_GT(played, 4);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocations cannot be counted here";
    EXPECT_EQ(0, warm_allocations_of(30, 10, step));
}

}  // namespace reactive_ability_tests
