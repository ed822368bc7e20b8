/*
 * Tests the value runners, which start from a printed or caller-given value, walk a hook list's
 * layers in order and return the result, some of them floored. The fixture gives its Ogre in C3,
 * the attack, the initiative rolls and the bonus conquest distinct numbers, so each runner's
 * default is recognisable. A table checks every default with empty lists. Later tests pin down
 * floors, how layer-0 answers replace the base, layer order, the link between initiative roll and
 * value hooks, in-place dice faces, and per-hook list copies. The last plays a whole game whose
 * hook asks its own value again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_abilities.h"
#include "actions/action_attack.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_test_support.h"
#include "support/piece_file_game.h"
#include "support/runner_game.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

struct value_runners : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    piece* p = g.creature(&g.silver, "Ogre", "C3");
    action_attack attack;
    test_activated_ability act{p, 0, 2};
    hook_keeper hooks;

    void SetUp() override {
        p->power = 3;
        p->defense = 2;
        p->life = 4;
        p->spawn_cost = 5;
        attack.num_attack_dice = 3;
        // Silver's roll of 4 and gold's -1 are what the initiative runners start from.
        game->initiative_rolls[0] = 4;
        game->initiative_rolls[1] = -1;
        // Bonus conquest is 2 for silver and 6 for gold, so the gold case returning 6 shows the
        // runner reads that player's own entry.
        game->bonus_conquest[0] = 2;
        game->bonus_conquest[1] = 6;
    }
};

// Names one runner call, the lambda that makes it on the fixture, and the value it must return.
struct value_case {
    const char* what;
    std::function<int(value_runners&)> run;
    int expected;
};

TEST_F(value_runners, WithEveryListEmptyGiveTheRulesDefaults) {
    zone* c3 = g.cell("C3");
    // Silver's conquest value for C3 is 3 and gold's is 1; the two cell conquest cases read them
    // back.
    c3->conquest_value[0] = 3;
    c3->conquest_value[1] = 1;
    // Both warband limit runners default to 1 with this one-piece list.
    piece_list warband{p};
    const std::vector<value_case> cases = {
        {"power", [](value_runners& t) { return run_power_modifiers(t.game->power_modifiers, t.game, t.p); }, 3},
        {"defense", [](value_runners& t) { return run_defense_modifiers(t.game->defense_modifiers, t.game, t.p); },
         2},
        {"life", [](value_runners& t) { return run_life_modifiers(t.game->life_modifiers, t.game, t.p); }, 4},
        {"spawn cost",
         [](value_runners& t) { return run_spawn_cost_modifiers(t.game->spawn_cost_modifiers, t.game, t.p, nullptr); },
         5},
        {"attack dice",
         [](value_runners& t) {
             return run_num_attack_dice_modifiers(t.game->num_attack_dice_modifiers, t.game, &t.attack);
         },
         3},
        {"activation cost is x plus the ability's cost",
         [](value_runners& t) {
             // With x of 4 the default is 6, the rest coming from the ability built with 2.
             return run_activation_cost_modifiers(t.game->activation_cost_modifiers, t.game, &t.act, 4);
         },
         6},
        {"silver's conquest for C3",
         [c3](value_runners& t) {
             return run_cell_conquest_modifiers(t.game->cell_conquest_modifiers, t.game, c3, &t.g.silver);
         },
         3},
        {"gold's conquest for C3",
         [c3](value_runners& t) {
             return run_cell_conquest_modifiers(t.game->cell_conquest_modifiers, t.game, c3, &t.g.gold);
         },
         1},
        {"silver's initiative roll",
         [](value_runners& t) {
             return run_initiative_roll_modifiers(t.game->initiative_roll_modifiers, t.game, &t.g.silver);
         },
         4},
        {"gold's initiative value before the roll",
         [](value_runners& t) {
             return run_initiative_value_modifiers(t.game->initiative_value_modifiers, t.game, &t.g.gold);
         },
         -1},
        {"spawn points for a destroyed piece",
         [](value_runners& t) {
             return run_spawn_for_destroyed_modifiers(t.game->spawn_for_destroyed_modifiers, t.game, t.p);
         },
         spawn_for_destroyed_piece},
        {"conquest for a destroyed piece",
         [](value_runners& t) {
             return run_conquest_for_destroyed_modifiers(t.game->conquest_for_destroyed_modifiers, t.game, t.p);
         },
         conquest_for_destroyed_piece},
        {"victory points for a won turn",
         [](value_runners& t) {
             return run_won_turn_victory_point_modifiers(t.game->won_turn_victory_point_modifiers, t.game,
                                                         &t.g.silver);
         },
         victory_for_won_turn},
        {"claim bonus",
         [c3](value_runners& t) {
             return run_claim_conquest_bonus_modifiers(t.game->claim_conquest_bonus_modifiers, t.game, c3, t.p);
         },
         0},
        {"gold's bonus conquest",
         [](value_runners& t) {
             return run_bonus_conquest_modifiers(t.game->bonus_conquest_modifiers, t.game, &t.g.gold);
         },
         6},
        {"warband miniature limit",
         [warband](value_runners& t) {
             return run_warband_mini_limit_modifiers(t.game->warband_mini_limit_modifiers, t.game, t.p, warband,
                                                     warband);
         },
         1},
        {"warband total limit",
         [warband](value_runners& t) {
             return run_warband_total_limit_modifiers(t.game->warband_total_limit_modifiers, t.game, t.p, warband,
                                                      warband);
         },
         1},
        {"dice damage",
         [](value_runners& t) {
             // With no hooks, dice damage returns the amount passed in, 3.
             return run_dice_damage_modifiers(t.game->dice_damage_modifiers, t.game, 3, "12B", &t.attack);
         },
         3},
        {"assigned damage",
         [](value_runners& t) {
             return run_assigned_damage_modifiers(t.game->assigned_damage_modifiers, t.game, t.p, 2, 0, nullptr);
         },
         2},
        {"combat damage bonus",
         [](value_runners& t) {
             return run_combat_damage_bonus_modifiers(t.game->combat_damage_bonus_modifiers, t.game, 1, 0, nullptr);
         },
         1},
    };
    // These pin the named constants used as expected values to 2, 1 and 1, so the table compares
    // against known numbers.
    EXPECT_EQ(2, spawn_for_destroyed_piece);
    EXPECT_EQ(1, conquest_for_destroyed_piece);
    EXPECT_EQ(1, victory_for_won_turn);
    // Each failure message carries the case's label.
    for (const value_case& c : cases) EXPECT_EQ(c.expected, c.run(*this)) << c.what;
}

TEST_F(value_runners, ClampToTheirFloorsAndLeaveTheOthersUnclamped) {
    // Every hook drives its value far below zero.
    auto sink = [](int* v, auto&&...) {
        *v = -50;
        return false;
    };
    hooks.add(game->power_modifiers, 1, sink);
    hooks.add(game->defense_modifiers, 1, sink);
    hooks.add(game->life_modifiers, 1, sink);
    hooks.add(game->spawn_cost_modifiers, 3, sink);
    hooks.add(game->activation_cost_modifiers, 3, sink);
    hooks.add(game->cell_conquest_modifiers, 1, sink);
    hooks.add(game->dice_damage_modifiers, 3, sink);
    hooks.add(game->assigned_damage_modifiers, 3, sink);
    hooks.add(game->combat_damage_bonus_modifiers, 3, sink);
    hooks.add(game->num_attack_dice_modifiers, 1, sink);
    hooks.add(game->initiative_value_modifiers, 1, sink);
    hooks.add(game->bonus_conquest_modifiers, 1, sink);
    hooks.add(game->won_turn_victory_point_modifiers, 3, sink);

    // Power, spawn cost, activation cost, cell conquest and both damage values floor at 0; defense
    // and life floor at 1.
    EXPECT_EQ(0, run_power_modifiers(game->power_modifiers, game, p));
    EXPECT_EQ(1, run_defense_modifiers(game->defense_modifiers, game, p));
    EXPECT_EQ(1, run_life_modifiers(game->life_modifiers, game, p));
    EXPECT_EQ(0, run_spawn_cost_modifiers(game->spawn_cost_modifiers, game, p, nullptr));
    EXPECT_EQ(0, run_activation_cost_modifiers(game->activation_cost_modifiers, game, &act, 0));
    EXPECT_EQ(0, run_cell_conquest_modifiers(game->cell_conquest_modifiers, game, g.cell("C3"), &g.silver));
    EXPECT_EQ(0, run_dice_damage_modifiers(game->dice_damage_modifiers, game, 3, "12B", &attack));
    EXPECT_EQ(0, run_assigned_damage_modifiers(game->assigned_damage_modifiers, game, p, 3, 0, nullptr));
    // Combat damage bonus, attack dice count, initiative value, bonus conquest and won-turn
    // victory points pass -50 through.
    EXPECT_EQ(-50, run_combat_damage_bonus_modifiers(game->combat_damage_bonus_modifiers, game, 1, 0, nullptr));
    EXPECT_EQ(-50, run_num_attack_dice_modifiers(game->num_attack_dice_modifiers, game, &attack));
    EXPECT_EQ(-50, run_initiative_value_modifiers(game->initiative_value_modifiers, game, &g.silver));
    EXPECT_EQ(-50, run_bonus_conquest_modifiers(game->bonus_conquest_modifiers, game, &g.silver));
    EXPECT_EQ(-50, run_won_turn_victory_point_modifiers(game->won_turn_victory_point_modifiers, game, &g.silver));

    // Printed values below the floor read at the floor too.
    piece weak("Wisp");
    weak.power = -2;
    weak.defense = 0;
    weak.life = 0;
    // A fresh state with empty lists keeps the fixture's hooks out of the printed-value check.
    game_state plain(true);
    EXPECT_EQ(0, run_power_modifiers(plain.power_modifiers, &plain, &weak));
    EXPECT_EQ(1, run_defense_modifiers(plain.defense_modifiers, &plain, &weak));
    EXPECT_EQ(1, run_life_modifiers(plain.life_modifiers, &plain, &weak));
}

TEST_F(value_runners, LayerZeroReplacesTheBaseOnlyWhenAHookAnswers) {
    auto write_nine_silently = [](int* v, game_state*, piece*) {
        *v = 9;
        return false;
    };
    auto answer_five = [](int* v, game_state*, piece*) {
        *v = 5;
        return true;
    };
    auto answer_blank = [](int*, game_state*, piece*) { return true; };
    auto minus_seven = [](int* v, game_state*, piece*) {
        *v -= 7;
        return false;
    };

    // A silent write is dropped for the printed power.
    hooks.add(game->power_modifiers, 0, write_nine_silently);
    // With only a silent layer-0 write, layer 0 gives no answer and the printed 3 stands.
    EXPECT_EQ(3, run_power_modifiers(game->power_modifiers, game, p));
    // A blank answer keeps what the layer left.
    hooks.add(game->power_modifiers, 0, answer_blank);
    // Once any layer-0 hook answers, the layer's result is whatever value its hooks left, here the
    // earlier 9.
    EXPECT_EQ(9, run_power_modifiers(game->power_modifiers, game, p));

    // An answer of 5 less 7 is clamped at 0, as is the printed 3 less 7.
    hook_keeper more;
    game_state other(true);
    // The answer 5 then loses 7 in layer 1: 5 - 7 = -2, floored to 0.
    more.add(other.power_modifiers, 0, answer_five);
    more.add(other.power_modifiers, 1, minus_seven);
    EXPECT_EQ(0, run_power_modifiers(other.power_modifiers, &other, p));
    // Without layer 0, the printed 3 goes through layer 1: 3 - 7 = -4, also floored to 0.
    other.power_modifiers.layers[0].clear();
    EXPECT_EQ(0, run_power_modifiers(other.power_modifiers, &other, p));

    // A blank answer leaves the start value: -1 for an activation cost
    // (clamped to 0), 1 for a defense.
    hooks.add(game->activation_cost_modifiers, 0, [](int*, auto&&...) { return true; });
    // Even with x of 3, the blank answer drops both x and the ability's cost, leaving only the
    // clamped start.
    EXPECT_EQ(0, run_activation_cost_modifiers(game->activation_cost_modifiers, game, &act, 3));
    hooks.add(game->defense_modifiers, 0, answer_blank);
    // The printed defense is 2, but the blank answer yields the start value instead.
    EXPECT_EQ(1, run_defense_modifiers(game->defense_modifiers, game, p));
}

TEST_F(value_runners, AccumulateInLayerOrderWithTheCallersAmount) {
    std::vector<int> amounts_seen;
    auto minus_one = [&amounts_seen](int* v, game_state*, piece*, int amount, int, void*) {
        amounts_seen.push_back(amount);
        *v -= 1;
        return true;
    };
    auto doubled = [&amounts_seen](int* v, game_state*, piece*, int amount, int, void*) {
        amounts_seen.push_back(amount);
        *v *= 2;
        return true;
    };
    // Registered last layer first: layer 1 still runs before layer 3.
    hooks.add(game->assigned_damage_modifiers, 3, doubled);
    hooks.add(game->assigned_damage_modifiers, 1, minus_one);
    EXPECT_EQ(4, run_assigned_damage_modifiers(game->assigned_damage_modifiers, game, p, 3, 0, nullptr));
    // Both hooks see the caller's amount 3, not the running value.
    EXPECT_EQ((std::vector<int>{3, 3}), amounts_seen);
}

TEST_F(value_runners, InitiativeRollHooksChangeTheValueButValueHooksOnlyTheValue) {
    hooks.add(game->initiative_roll_modifiers, 1, [](int* v, game_state*, player*) {
        *v += 2;
        return false;
    });
    hooks.add(game->initiative_value_modifiers, 1, [](int* v, game_state*, player*) {
        *v *= 10;
        return false;
    });
    EXPECT_EQ(6, run_initiative_roll_modifiers(game->initiative_roll_modifiers, game, &g.silver));
    EXPECT_EQ(60, run_initiative_value_modifiers(game->initiative_value_modifiers, game, &g.silver));
    // Whatever list the caller hands in, the roll comes from the game's own.
    game_state other(true);
    EXPECT_EQ(60, run_initiative_value_modifiers(game->initiative_value_modifiers, game, &g.silver));
    EXPECT_EQ(6, run_initiative_value_modifiers(other.initiative_value_modifiers, game, &g.silver));
}

TEST_F(value_runners, AttackFacesAreEditedInPlaceAndReturned) {
    // Layer 2 runs after layer 0 appends 'm', so the appended face is the one uppercased.
    hooks.add(game->attack_dice_modifiers, 2, [](std::string& faces, game_state*, action_attack*) {
        for (char& c : faces) {
            if (c == 'm') c = 'M';
        }
        return false;
    });
    hooks.add(game->attack_dice_modifiers, 0, [](std::string& faces, game_state*, action_attack*) {
        faces += "m";
        return true;
    });
    std::string faces = "1B";
    // The faces go 1B, then 1Bm in layer 0, then 1BM in layer 2; the caller's string ends the
    // same, so it is edited through the reference.
    EXPECT_EQ("1BM", run_attack_dice_modifiers(game->attack_dice_modifiers, game, faces, &attack));
    EXPECT_EQ("1BM", faces);
}

TEST_F(value_runners, WarbandHooksEachGetTheirOwnCopiesOfTheLists) {
    piece_list warband{p, p};
    piece_list examined{p};
    std::vector<size_t> sizes;
    // Taking the lists by value lets a hook clear its own copies without affecting the next hook
    // or the caller.
    auto clears = [&sizes](int* v, game_state*, piece*, piece_list w, piece_list e) {
        sizes.push_back(w.size() + e.size());
        w.clear();
        e.clear();
        *v += 1;
        return true;
    };
    hooks.add(game->warband_mini_limit_modifiers, 0, clears);
    hooks.add(game->warband_mini_limit_modifiers, 3, clears);
    // Base 1, the layer-0 hook answers with 2, and layer 3 adds one more for 3; each call sees 2 +
    // 1 = 3 pieces.
    EXPECT_EQ(3, run_warband_mini_limit_modifiers(game->warband_mini_limit_modifiers, game, p, warband, examined));
    EXPECT_EQ((std::vector<size_t>{3, 3}), sizes);
    EXPECT_EQ(2u, warband.size());
}

// A piece a person could write: every creature in play has its power
// raised by the power of every creature in play. Working out one power asks
// every power again, this one's among them; it once did so without end and
// the program crashed in the first combat. A question asked within a walk
// of the same list now gets the printed value, and the game plays to its
// end.
TEST(ValueRunnerGames, HooksWhoseAnswersAskTheSameValueAgainEndWithThePrintedValue) {
    const std::string mirror =
        "<static_abilities><static_ability><type>ABILITY_TYPE_ATTRIBUTE_MODIFY</type>"
        "<attribute_types><type>PIECE_ATTRIBUTE_POWER</type></attribute_types><piece_conditions>"
        "<condition><id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions><calculation>"
        "<id>CALCULATION_TYPE_POWER_MATCH_PIECES</id><piece_conditions><condition>"
        "<id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions></calculation>"
        "<ability_category_type>ABILITY_TYPE_ATTRIBUTE_MODIFY</ability_category_type><desc>Mirror</desc>"
        "<desc_long>Every creature in play has its power raised by the power of every creature in "
        "play.</desc_long></static_ability></static_abilities>";
    std::string log;
    // Plays a whole small game with the Mirror piece and collects its log.
    const program_result r = play_small_pieces_game({{"Mirror", mirror}}, log);
    // On a nonzero exit code the failure shows the tail of the program's output.
    ASSERT_EQ(0, r.exit_code) << output_tail(r);
    // Finding the attacker declaration and the final score shows the game got through combat and
    // finished.
    EXPECT_NE(std::string::npos, log.find("Done declaring attackers for strike"));
    EXPECT_NE(std::string::npos, log.find("Final score: "));
}

}  // namespace
