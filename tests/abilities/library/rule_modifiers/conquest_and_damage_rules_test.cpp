// The conquest-value modifier and the damage immunity, loaded from their
// piece files into a set-up game: what the cell values and the damage checks
// answer with their pieces on the board and off it, what the conquest phase
// and the evaluation make of the values, and the exact undo of their pieces
// entering and leaving play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/library/rule_modifiers/take_no_damage.h"
#include "abilities/library/rule_modifiers/zone_conquest_modify.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/position_evaluation.h"
#include "support/fixture_piece_game.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/state_dump.h"
#include "turns/phase_conquest.h"

namespace conquest_and_damage_rules {

const std::string data = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/";

template <typename Class>
Class* first_static(piece* p) {
    if (p == nullptr || p->static_abilities.empty()) return nullptr;
    return dynamic_cast<Class*>(p->static_abilities.front());
}

template <typename Hook>
long listed(const hook_list<Hook>& list, int layer, const Hook* hook) {
    return std::count(list.layers[layer].begin(), list.layers[layer].end(), hook);
}

TEST(ConquestAndDamageRules, BothTypesLoadWithTheFilesValuesAndTheListingPrintsTheirTexts) {
    piece_file_read blight = read_piece_file_capturing(data + "rule_modifiers/conquest_blight.qpd");
    zone_conquest_modify* modify = first_static<zone_conquest_modify>(blight.p.get());
    ASSERT_NE(nullptr, modify);
    EXPECT_EQ(-2, modify->amount);
    EXPECT_TRUE(modify->stackable);
    EXPECT_FALSE(modify->persistent);
    EXPECT_TRUE(modify->piece_conditions.empty());
    piece_file_read herald = read_piece_file_capturing(data + "rule_modifiers/conquest_herald.qpd");
    ASSERT_NE(nullptr, first_static<zone_conquest_modify>(herald.p.get()));
    EXPECT_EQ(1u, first_static<zone_conquest_modify>(herald.p.get())->zone_conditions.size());
    piece_file_read idle = read_piece_file_capturing(data + "rule_modifiers/idle_herald.qpd");
    ASSERT_NE(nullptr, first_static<zone_conquest_modify>(idle.p.get()));
    EXPECT_EQ(1u, first_static<zone_conquest_modify>(idle.p.get())->piece_conditions.size());

    piece_file_read stone = read_piece_file_capturing(data + "rule_modifiers/stone_ward.qpd");
    take_no_damage* immune = first_static<take_no_damage>(stone.p.get());
    ASSERT_NE(nullptr, immune);
    EXPECT_EQ(std::vector<int>{DAMAGE_TYPE_REGULAR_ATTACK}, immune->damage_types);
    EXPECT_FALSE(immune->stackable);
    piece_file_read iron = read_piece_file_capturing(data + "rule_modifiers/iron_ward.qpd");
    ASSERT_NE(nullptr, first_static<take_no_damage>(iron.p.get()));
    EXPECT_EQ(std::vector<int>{DAMAGE_TYPE_ANY}, first_static<take_no_damage>(iron.p.get())->damage_types);
    // The unknown kind and a misspelt name both stand as 0.
    piece_file_read blank = read_piece_file_capturing(data + "rule_modifiers/blank_ward.qpd");
    ASSERT_NE(nullptr, first_static<take_no_damage>(blank.p.get()));
    EXPECT_EQ((std::vector<int>{0, 0}), first_static<take_no_damage>(blank.p.get())->damage_types);

    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const std::string& expected : {std::string("Blight - Every cell is worth 2 less conquest.\n"),
                                        std::string("Stoneskin - This creature takes no damage from regular attacks.\n"),
                                        std::string("Ironskin - This creature takes no damage.\n")})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

// C3 scores 1 for Silver only, E3 scores 3 for both; Silver's Grub claims
// C3, Gold's claims E3. The modifiers all wait in Gold's reserves.
struct ConquestRules : ::testing::Test {
    struct scoring_cells {
        cell_rule saved_c3 = cell_rules[12];
        cell_rule saved_e3 = cell_rules[22];
        scoring_cells() {
            cell_rules[12] = cell_rule{{1, 1}, {true, false}};
            cell_rules[22] = cell_rule{{3, 3}, {true, true}};
        }
        ~scoring_cells() {
            cell_rules[12] = saved_c3;
            cell_rules[22] = saved_e3;
        }
    } cells;
    fixture_piece_game f{data, "Rule Grub % ZONE_C3\n",
                         "Rule Grub % ZONE_E3\nConquest Blight\nConquest Herald\nIdle Herald\n"};
    game_state* g = f.game.get();
    phase_conquest conquest;

    void SetUp() override { ASSERT_TRUE(f.ready) << f.message; }

    // The piece of the name standing in the cell.
    piece* in(const char* name, const char* cell) {
        for (piece* p : f.at(cell)->pieces)
            if (p->name == name) return p;
        ADD_FAILURE() << "no " << name << " in " << cell;
        return nullptr;
    }
    int value(const char* cell, player* p) {
        return run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, f.at(cell), p);
    }
};

TEST_F(ConquestRules, EachModifierChangesTheCellsItMatchesForTheAskedPlayersWhileInPlay) {
    struct row {
        const char* piece;
        int c3_silver, c3_gold, e3_silver, e3_gold;
    } rows[] = {
        {nullptr, 1, 1, 3, 3},
        // Both players, raised to 0 at the bottom.
        {"Conquest Blight", 0, 0, 1, 1},
        // Only where the cell scores for the asked player.
        {"Conquest Herald", 2, 1, 4, 4},
        // Its owner fails the owner condition: nothing changes.
        {"Idle Herald", 1, 1, 3, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.piece != nullptr ? r.piece : "none");
        const int start = g->commit_frame(nullptr);
        const std::string before = dump_state(*g);
        if (r.piece != nullptr) f.move(f.find(r.piece), "A1");
        EXPECT_EQ(r.c3_silver, value("C3", g->silver_player));
        EXPECT_EQ(r.c3_gold, value("C3", g->gold_player));
        EXPECT_EQ(r.e3_silver, value("E3", g->silver_player));
        EXPECT_EQ(r.e3_gold, value("E3", g->gold_player));
        g->commit_frame(nullptr);
        g->undo_to_frame(start + 1);
        EXPECT_EQ(before, dump_state(*g));
    }
}

TEST_F(ConquestRules, TwoModifiersAddUpAndTheHookIsListedExactlyWhileItsOwnerIsOnTheBoard) {
    piece* blight = f.find("Conquest Blight");
    zone_conquest_modify* modify = first_static<zone_conquest_modify>(blight);
    ASSERT_NE(nullptr, modify);
    EXPECT_EQ(0, listed(g->cell_conquest_modifiers, HOOK_LAYER_MODIFY, &modify->hook_callback));
    f.move(blight, "A1");
    f.move(f.find("Conquest Herald"), "A2");
    EXPECT_EQ(1, listed(g->cell_conquest_modifiers, HOOK_LAYER_MODIFY, &modify->hook_callback));
    // The running value goes below 0 and back: 1 - 2 + 1.
    EXPECT_EQ(2, value("E3", g->gold_player));
    EXPECT_EQ(0, value("C3", g->silver_player));
    f.move(blight, "ZONE_GOLD_GRAVEYARD");
    EXPECT_EQ(0, listed(g->cell_conquest_modifiers, HOOK_LAYER_MODIFY, &modify->hook_callback));
    EXPECT_EQ(4, value("E3", g->gold_player));
}

TEST_F(ConquestRules, TheConquestPhaseAndTheEvaluationCountTheChangedValue) {
    // Silver claims C3 worth 1, Gold E3 worth 3. With the Blight in play
    // C3 is worth 0 and E3 1.
    EXPECT_EQ(1, conquest.conquest_points(g, g->silver_player));
    EXPECT_EQ(3, conquest.conquest_points(g, g->gold_player));
    const int silver_view = evaluate_position(*g, *g->silver_player);

    const int start = g->commit_frame(nullptr);
    const std::string before = dump_state(*g);
    f.move(f.find("Conquest Blight"), "A1");
    EXPECT_EQ(0, conquest.conquest_points(g, g->silver_player));
    EXPECT_EQ(1, conquest.conquest_points(g, g->gold_player));
    // Gold leads either way: the evaluation from Silver's side is unchanged.
    EXPECT_EQ(silver_view, evaluate_position(*g, *g->silver_player));
    // Moving Gold's Grub off E3 leaves 0 against 0: a tie, where Gold alone
    // would still have led without the Blight.
    f.move(in("Rule Grub", "E3"), "B1");
    EXPECT_EQ(0, conquest.conquest_points(g, g->gold_player));
    EXPECT_EQ(silver_view + conquest_lead_value, evaluate_position(*g, *g->silver_player));
    f.move(f.find("Conquest Blight"), "ZONE_GOLD_RESERVES");
    EXPECT_EQ(silver_view + 2 * conquest_lead_value, evaluate_position(*g, *g->silver_player));
    g->commit_frame(nullptr);
    g->undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(*g));
}

// Silver's three wards wait in the reserves; a Grub of each side stands on
// the board as unprotected pieces.
struct DamageRules : ::testing::Test {
    fixture_piece_game f{data, "Stone Ward\nIron Ward\nBlank Ward\nRule Grub % ZONE_C3\n", "Rule Grub % ZONE_D4\n"};
    game_state* g = f.game.get();

    void SetUp() override { ASSERT_TRUE(f.ready) << f.message; }

    bool may_damage(piece* p, int flags) { return run_can_assign_damage_checks(g->can_assign_damage_checks, g, p, flags); }
};

TEST_F(DamageRules, AListedKindRefusesTheDamageThatCarriesItsBitToTheSelectedPieces) {
    const int regular = DAMAGE_TYPE_REGULAR_ATTACK;
    const int deathblow = DAMAGE_TYPE_DEATHBLOW_ATTACK;
    const int blade_special = DAMAGE_TYPE_SPECIAL_ATTACK | DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE;
    const int location_ability = DAMAGE_TYPE_LOCATION;
    struct row {
        const char* ward;
        int flags;
        bool allowed;
    } rows[] = {
        {"Stone Ward", regular, false},
        {"Stone Ward", regular | DAMAGE_TYPE_BLADE, false},
        {"Stone Ward", deathblow, true},
        {"Stone Ward", blade_special, true},
        {"Iron Ward", regular, false},
        {"Iron Ward", deathblow, false},
        {"Iron Ward", blade_special, false},
        {"Iron Ward", location_ability, false},
        // Damage without any flag matches no kind, not even "any".
        {"Iron Ward", 0, true},
        {"Blank Ward", regular, true},
        {"Blank Ward", DAMAGE_TYPE_ANY, true},
    };
    piece* grub = f.find("Rule Grub");
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.ward) + " flags " + std::to_string(r.flags));
        piece* ward = f.find(r.ward);
        // In the reserves it protects nothing.
        EXPECT_TRUE(may_damage(ward, r.flags) || !ward->is_creature);
        const int start = g->commit_frame(nullptr);
        const std::string before = dump_state(*g);
        f.move(ward, "B2");
        EXPECT_EQ(r.allowed, may_damage(ward, r.flags));
        // The piece conditions select the ward alone.
        EXPECT_TRUE(may_damage(grub, r.flags));
        g->commit_frame(nullptr);
        g->undo_to_frame(start + 1);
        EXPECT_EQ(before, dump_state(*g));
    }
}

TEST_F(DamageRules, TheRefusalHoldsAgainstAnotherAnswerThatAllows) {
    piece* stone = f.find("Stone Ward");
    f.move(stone, "B2");
    // An answer in the replace layer that allows everything.
    bool_piece_int_hook allow_all = [](bool* out, game_state*, piece*, int) {
        *out = true;
        return true;
    };
    g->can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].push_back(&allow_all);
    EXPECT_FALSE(may_damage(stone, DAMAGE_TYPE_REGULAR_ATTACK));
    EXPECT_TRUE(may_damage(stone, DAMAGE_TYPE_DEATHBLOW_ATTACK));
    g->can_assign_damage_checks.layers[HOOK_LAYER_REPLACE].pop_back();
}

}  // namespace conquest_and_damage_rules
