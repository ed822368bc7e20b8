#include "players/position_evaluation.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "actions/action_attack.h"
#include "foundation/enumerations.h"
#include "foundation/eval_config.h"
#include "game/piece.h"
#include "game/zone.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "journal/hooks/hook_types.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/ability_rich_board.h"
#include "support/allocation_counter.h"
#include "support/saved_rules.h"
#include "support/test_game.h"
#include "support/zeroed_eval_tables.h"

namespace {

// A position with no scoring cells, no conquest values and every zone
// scored 0, so that each test switches on only the term it looks at. The
// program-wide zone scores are put back afterwards.
class PositionEvaluation : public ::testing::Test {
protected:
    test_game t;
    zeroed_eval_tables scores;

    void SetUp() override {
        t.game.scoring_cell_masks[0] = 0;
        t.game.scoring_cell_masks[1] = 0;
        for (zone* z : t.game.all_zones) z->conquest_value[0] = z->conquest_value[1] = 0;
        t.set_phase(PHASE_ID_ACTION1_P1);
    }

    // A piece that adds nothing by standing somewhere: no cost, no aspects.
    piece* costless(player* owner, const char* zone_name) {
        piece* p = t.add_piece(owner, "Pawn", zone_name);
        p->spawn_cost = 0;
        p->aspect_cost_valor = p->aspect_cost_fear = p->aspect_cost_passion = p->aspect_cost_madness = 0;
        p->is_creature = true;
        return p;
    }
    zone* cell(const char* name) { return t.game.get_zone_by_name(name); }
    int eval(player& p) { return evaluate_position(t.game, p); }
};

TEST_F(PositionEvaluation, FinishedGameIsWonOrBeatenWhateverTheBoardShows) {
    t.game.victory_points[0] = 2;
    costless(&t.silver, "ZONE_C3")->spawn_cost = 5;
    eval_tables[0][ZONE_C3] = 9;

    t.game.winner = &t.gold;
    EXPECT_EQ(eval(t.gold), 1000000000);
    EXPECT_EQ(eval(t.silver), -1000000000);

    // Ended with no winner: equal points and the draw flag.
    t.game.winner = nullptr;
    t.game.victory_points[0] = 0;
    t.game.draw = true;
    EXPECT_EQ(eval(t.silver), -1000000000);
    EXPECT_EQ(eval(t.gold), -1000000000);
}

TEST_F(PositionEvaluation, VictoryPointLeadWeighsOneHundredMillionPerPoint) {
    t.game.victory_points[0] = 3;
    t.game.victory_points[1] = 1;
    EXPECT_EQ(eval(t.silver), 200000000);
    EXPECT_EQ(eval(t.gold), -200000000);
}

// With a victory total above 10 a lead of 10 or more can stand while the
// game goes on: however large, it ranks below a win, and the deficit above
// a loss, in order with every smaller lead.
TEST_F(PositionEvaluation, NoLeadOfAGameStillInPlayRanksWithAWinNorAnyDeficitWithALoss) {
    saved_rules rules;
    victory_needed_to_win = 100;
    t.game.turn_scored = true;
    int previous_lead = 0, previous_deficit = 0;
    for (int lead : {9, 10, 11, 40, 99}) {
        SCOPED_TRACE(lead);
        t.game.victory_points[0] = lead;
        ASSERT_FALSE(t.game.is_game_over());
        const int ahead = eval(t.silver);
        const int behind = eval(t.gold);
        EXPECT_LT(ahead, won_position_value);
        EXPECT_GT(behind, beaten_position_value);
        EXPECT_GE(ahead, previous_lead);
        EXPECT_LE(behind, previous_deficit);
        previous_lead = ahead;
        previous_deficit = behind;
    }
    t.game.victory_points[0] = 100;
    EXPECT_EQ(won_position_value, eval(t.silver));
    EXPECT_EQ(beaten_position_value, eval(t.gold));
    t.game.victory_points[0] = 0;
}

// Two Silver pieces claim one of Silver's scoring cells worth 2, each with a
// claim bonus of 1: Silver's estimate is 2 + 1 + 1 = 4. Gold's estimate is
// its bonus conquest alone, so the lead flips around 4.
TEST_F(PositionEvaluation, ConquestLeadCountsACellOnceAndEveryClaimBonus) {
    zone* c3 = cell("ZONE_C3");
    t.game.scoring_cell_masks[0] = c3->mask;
    c3->conquest_value[0] = 2;
    costless(&t.silver, "ZONE_C3");
    costless(&t.silver, "ZONE_C3");
    int_zone_piece_hook bonus = [](int* value, game_state*, zone*, piece*) {
        *value += 1;
        return true;
    };
    t.game.claim_conquest_bonus_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&bonus);

    const struct {
        int gold_bonus;
        int silver_term;
    } cases[] = {{3, 10000000}, {4, 0}, {5, -10000000}};
    for (const auto& c : cases) {
        t.game.bonus_conquest[1] = c.gold_bonus;
        EXPECT_EQ(eval(t.silver), c.silver_term) << "gold bonus " << c.gold_bonus;
        EXPECT_EQ(eval(t.gold), -c.silver_term) << "gold bonus " << c.gold_bonus;
    }
}

TEST_F(PositionEvaluation, ConquestCountsOnlyOwnScoringCellsThatThePieceMayClaim) {
    // C3 scores for Gold only: Silver's piece there scores nothing.
    zone* c3 = cell("ZONE_C3");
    t.game.scoring_cell_masks[1] = c3->mask;
    c3->conquest_value[0] = c3->conquest_value[1] = 3;
    costless(&t.silver, "ZONE_C3");
    EXPECT_EQ(eval(t.silver), 0);

    // B2 scores for Silver, but an enemy creature there engages the piece,
    // which may then not claim it.
    zone* b2 = cell("ZONE_B2");
    t.game.scoring_cell_masks[0] = b2->mask;
    b2->conquest_value[0] = 3;
    costless(&t.silver, "ZONE_B2");
    costless(&t.gold, "ZONE_B2");
    EXPECT_EQ(eval(t.silver), 0);

    // An unengaged piece on a Silver scoring cell gives Silver the lead...
    zone* d4 = cell("ZONE_D4");
    t.game.scoring_cell_masks[0] |= d4->mask;
    d4->conquest_value[0] = 3;
    costless(&t.silver, "ZONE_D4");
    EXPECT_EQ(eval(t.silver), 10000000);

    // ...unless the side does not score conquest for claiming: then only the
    // bonus conquest counts.
    bool_player_hook no_claims = [](bool* answer, game_state*, player*) {
        *answer = false;
        return true;
    };
    t.game.scores_conquest_for_claiming_checks.layers[HOOK_LAYER_REPLACE].push_back(&no_claims);
    t.game.bonus_conquest[1] = 1;
    EXPECT_EQ(eval(t.silver), -10000000);
}

// Each row puts one Silver piece in a zone and gives the zone's Silver score.
TEST_F(PositionEvaluation, PositionalTermWeighsZoneScoreBySpawnCostAndAspects) {
    const struct {
        const char* zone_name;
        int zone_id;
        int score;
        int spawn_cost;
        int valor, fear, passion, madness;
        int expected;
    } cases[] = {
        {"ZONE_C3", ZONE_C3, 5, 2, 1, 1, 0, 0, 12},       // 5 * 2 = 10, plus its aspects
        {"ZONE_C3", ZONE_C3, 0, 3, 0, 0, 1, 1, -2},       // worth nothing: minus its aspects
        {"ZONE_A1", ZONE_A1, 4, 0, 0, 0, 0, 1, -1},       // free piece: minus its aspects
        {"ZONE_A1", ZONE_A1, 3, -1, 1, 0, 0, 0, -4},      // variable cost on a good cell
        {"ZONE_E5", ZONE_E5, -2, 3, 0, 1, 0, 0, -7},      // a cell scored below zero
        {"ZONE_SILVER_RESERVES", ZONE_SILVER_RESERVES, 2, 4, 0, 0, 0, 0, 8},
        {"ZONE_SILVER_GRAVEYARD", ZONE_SILVER_GRAVEYARD, -1, 1, 1, 0, 0, 0, -2},
    };
    for (const auto& c : cases) {
        std::memset(eval_tables, 0, sizeof eval_tables);
        eval_tables[0][c.zone_id] = c.score;
        eval_tables[1][c.zone_id] = 100;  // the other side's row is never read
        t.silver.pieces.clear();
        piece* p = t.add_piece(&t.silver, "Piece", c.zone_name);
        p->spawn_cost = c.spawn_cost;
        p->aspect_cost_valor = c.valor;
        p->aspect_cost_fear = c.fear;
        p->aspect_cost_passion = c.passion;
        p->aspect_cost_madness = c.madness;
        EXPECT_EQ(eval(t.silver), c.expected) << c.zone_name << " scored " << c.score;
        // The opponent's pieces never enter a side's positional term.
        EXPECT_EQ(eval(t.gold), 0);
    }
}

TEST_F(PositionEvaluation, RunningStrikeCountsTheAttackersPowerForTheAttackerOnly) {
    piece* a = costless(&t.silver, "ZONE_C3");
    piece* b = costless(&t.silver, "ZONE_C3");
    a->power = 3;
    b->power = 2;
    action_attack strike;
    strike.attacking_player = &t.silver;
    strike.attackers = {a, b};

    EXPECT_EQ(eval(t.silver), 0);  // no strike running
    t.game.current_battle = &strike;
    EXPECT_EQ(eval(t.silver), 500);
    EXPECT_EQ(eval(t.gold), 0);

    // Power is read as the rules make it now.
    int_piece_hook plus_one = [](int* value, game_state*, piece*) {
        *value += 1;
        return true;
    };
    t.game.power_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&plus_one);
    EXPECT_EQ(eval(t.silver), 700);
    t.game.power_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    t.game.current_battle = nullptr;
}

TEST_F(PositionEvaluation, AllTermsAddUpAndNothingIsAllocated) {
    zone* c3 = cell("ZONE_C3");
    t.game.scoring_cell_masks[0] = c3->mask;
    c3->conquest_value[0] = 1;
    eval_tables[0][ZONE_C3] = 2;
    piece* p = costless(&t.silver, "ZONE_C3");
    p->spawn_cost = 3;
    p->power = 4;
    t.game.victory_points[0] = 1;
    action_attack strike;
    strike.attacking_player = &t.silver;
    strike.attackers = {p};
    t.game.current_battle = &strike;

    EXPECT_EQ(eval(t.silver), 100000000 + 10000000 + 6 + 400);
    if (allocation_counting_available()) {
        start_counting_allocations();
        int value = eval(t.silver) + eval(t.gold);
        EXPECT_EQ(stop_counting_allocations(), 0);
        EXPECT_NE(value, 0);
    }
    t.game.current_battle = nullptr;
}

// The evaluation written out plainly, term by term, every runner called
// for every piece: the evaluation proper takes shortcuts and must come to
// the same value.
int plain_conquest(game_state& game, player& p) {
    const int side = p.is_silver ? 0 : 1;
    long long sum = 0;
    if (run_scores_conquest_for_claiming_checks(game.scores_conquest_for_claiming_checks, &game, &p)) {
        unsigned counted = 0;
        for (piece* pc : p.pieces) {
            zone* z = pc->zone;
            if (z == nullptr || (z->mask & game.scoring_cell_masks[side]) == 0) continue;
            if (!run_can_claim_checks(game.can_claim_checks, &game, pc)) continue;
            sum += run_claim_conquest_bonus_modifiers(game.claim_conquest_bonus_modifiers, &game, z, pc);
            if ((counted & static_cast<unsigned>(z->mask)) == 0) {
                counted |= static_cast<unsigned>(z->mask);
                sum += run_cell_conquest_modifiers(game.cell_conquest_modifiers, &game, z, &p);
            }
        }
    }
    return clamp_to_int(run_bonus_conquest_modifiers(game.bonus_conquest_modifiers, &game, &p) + sum);
}

int plain_evaluation(game_state& game, player& evaluated) {
    if (game.is_game_over()) return game.get_winner() == &evaluated ? won_position_value : beaten_position_value;
    const int side = evaluated.is_silver ? 0 : 1;
    player* opponent = evaluated.opponent != nullptr ? evaluated.opponent
                       : &evaluated == game.silver_player ? game.gold_player
                                                          : game.silver_player;
    long long result =
        (static_cast<long long>(game.victory_points[side]) - game.victory_points[1 - side]) * victory_point_weight;
    const int own = plain_conquest(game, evaluated);
    const int other = opponent != nullptr ? plain_conquest(game, *opponent) : 0;
    result += own > other ? conquest_lead_value : own < other ? -conquest_lead_value : 0;
    for (const piece* pc : evaluated.pieces) {
        if (pc->zone == nullptr) continue;
        const long long worth = static_cast<long long>(eval_tables[side][pc->zone->id]) * pc->spawn_cost;
        const int aspects =
            pc->aspect_cost_valor + pc->aspect_cost_fear + pc->aspect_cost_passion + pc->aspect_cost_madness;
        result += worth > 0 ? worth + aspects : worth - aspects;
    }
    const action_attack* battle = static_cast<const action_attack*>(game.current_battle);
    if (battle != nullptr && battle->attacking_player == &evaluated) {
        for (piece* attacker : battle->attackers)
            result += static_cast<long long>(run_power_modifiers(game.power_modifiers, &game, attacker)) *
                      attack_power_weight;
    }
    if (result >= won_position_value) return won_position_value - 1;
    if (result <= beaten_position_value) return beaten_position_value + 1;
    return static_cast<int>(result);
}

// Hooks on every conquest rule the estimate reads, pushed straight onto
// the lists while they are in place: Gold does not score by claiming on
// even turns, a claim is worth one more, a cell's value one more, and
// Silver's bonus conquest two more.
struct conquest_hooks {
    game_state& game;
    bool_player_hook gold_claims_on_odd_turns = [](bool* answer, game_state* g, player* p) {
        *answer = p->is_silver || g->turn % 2 == 1;
        return true;
    };
    int_zone_piece_hook claim_plus_one = [](int* value, game_state*, zone*, piece*) {
        *value += 1;
        return true;
    };
    int_zone_player_hook cell_plus_one = [](int* value, game_state*, zone*, player*) {
        *value += 1;
        return true;
    };
    int_player_hook silver_bonus = [](int* value, game_state*, player* p) {
        if (p->is_silver) *value += 2;
        return true;
    };

    explicit conquest_hooks(game_state& g) : game(g) {
        game.scores_conquest_for_claiming_checks.layers[HOOK_LAYER_REPLACE].push_back(&gold_claims_on_odd_turns);
        game.claim_conquest_bonus_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&claim_plus_one);
        game.cell_conquest_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&cell_plus_one);
        game.bonus_conquest_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&silver_bonus);
    }
    ~conquest_hooks() {
        game.scores_conquest_for_claiming_checks.layers[HOOK_LAYER_REPLACE].pop_back();
        game.claim_conquest_bonus_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
        game.cell_conquest_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
        game.bonus_conquest_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
    }
};

// Seeded games of shipped warbands (abilities of every kind in play,
// strikes running): at every step, for both sides, with the game's own
// hooks and with hooks on every conquest rule added, the evaluation equals
// the plain one.
TEST(PositionEvaluationOnShippedGames, EveryStepScoresAsThePlainEvaluationDoes) {
    for (int seed : {1, 3, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ability_rich_board board(OSKELMOOR_SOURCE_DIR, seed);
        ASSERT_TRUE(board.ready) << board.message;
        game_state& game = *board.game;
        int steps = 0;
        int strikes = 0;
        bool conquest_differs = false;
        do {
            for (player* p : {game.silver_player, game.gold_player}) {
                ASSERT_EQ(plain_evaluation(game, *p), evaluate_position(game, *p)) << "step " << steps;
                if (p->opponent != nullptr && plain_conquest(game, *p) != plain_conquest(game, *p->opponent))
                    conquest_differs = true;
                conquest_hooks hooks(game);
                ASSERT_EQ(plain_evaluation(game, *p), evaluate_position(game, *p)) << "hooked, step " << steps;
            }
            if (game.current_battle != nullptr) ++strikes;
        } while (++steps < 400 && board.play_step());
        EXPECT_GT(steps, 50);
        EXPECT_GT(strikes, 0);
        EXPECT_TRUE(conquest_differs);
    }
}

}  // namespace
