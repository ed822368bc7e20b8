// The rules of the named locations Mistlock Sanctum, Spire of Restless
// Cinders and Hollow Gate Arch, loaded from their piece files into set-up
// games: their texts, what the rule lists answer with the locations on the
// board and off it, the Sanctum's choice of a location to destroy, and the
// exact undo of their entering and leaving play.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "abilities/library/locations/hollow_gate_arch_ability.h"
#include "abilities/library/locations/mistlock_sanctum_ability.h"
#include "abilities/library/locations/spire_of_restless_cinders_ability.h"
#include "actions/action.h"
#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/ability_piece_game.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/state_dump.h"
#include "turns/phase_spawn.h"

namespace location_abilities {

// Root of the piece files. The trailing slash lets paths such as data +
// "locations/mistlock_sanctum.qpd" be joined directly, and the fixtures take the same string as
// their piece root.
const std::string data = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/";

// The piece of the name standing in the zone, or null.
piece* piece_in(const std::string& name, zone* where) {
    // A linear scan that returns the first piece with the name, so two pieces sharing a name are
    // told apart only by the zone asked: the two Hollow Gate Arches are found as the one in C3 and
    // the one in the reserves.
    for (piece* p : where->pieces)
        if (p->name == name) return p;
    // A non-fatal failure. The test goes on with the null that is returned.
    ADD_FAILURE() << "no " << name << " in " << where->name;
    return nullptr;
}

// Counts how often this exact hook address stands in one layer of the list. 1 means registered
// once, and 0 means removed when the piece left play.
template <typename Hook>
long listed(const hook_list<Hook>& list, int layer, const Hook* hook) {
    // std::count returns a difference type, which is converted to long here. The expectations
    // compare it with plain ints.
    return std::count(list.layers[layer].begin(), list.layers[layer].end(), hook);
}

// Each file is read on its own and checked through dynamic_cast for its ability class. The program
// is then run over the same data, and its printed output must hold each rules text on a line of
// its own.
TEST(LocationAbilities, EachLoadsAsItsClassWithItsOwnRulesTextAlone) {
    piece_file_read sanctum_file = read_piece_file_capturing(data + "locations/mistlock_sanctum.qpd");
    ASSERT_TRUE(sanctum_file.p);
    ASSERT_EQ(1u, sanctum_file.p->triggered_abilities.size());
    auto* sanctum = dynamic_cast<mistlock_sanctum_ability*>(sanctum_file.p->triggered_abilities[0]);
    ASSERT_NE(nullptr, sanctum);
    EXPECT_EQ("", sanctum->desc);
    EXPECT_EQ(sanctum->desc_long, sanctum->get_long_desc());
    EXPECT_EQ("Resolve Mistlock Sanctum's ability", sanctum->to_string());
    EXPECT_EQ(EVENT_ID_PIECE_ENTERED_PLAY, sanctum->trigger_event);
    EXPECT_TRUE(sanctum->is_cip());

    piece_file_read spire_file = read_piece_file_capturing(data + "locations/spire_of_restless_cinders.qpd");
    ASSERT_TRUE(spire_file.p);
    auto* spire = dynamic_cast<spire_of_restless_cinders_ability*>(spire_file.p->static_abilities.at(0));
    ASSERT_NE(nullptr, spire);
    EXPECT_EQ(spire->desc_long, spire->get_long_desc());
    EXPECT_EQ("Spire of Restless Cinders's ability", spire->to_string());
    EXPECT_FALSE(spire->persistent);

    piece_file_read arch_file = read_piece_file_capturing(data + "locations/hollow_gate_arch.qpd");
    ASSERT_TRUE(arch_file.p);
    auto* arch = dynamic_cast<hollow_gate_arch_ability*>(arch_file.p->static_abilities.at(0));
    ASSERT_NE(nullptr, arch);
    EXPECT_EQ(2, arch->multiplier);
    EXPECT_TRUE(arch->stackable);
    const std::string tail = "2 times that damage instead.";
    // The size check comes before substr: with a shorter text, size() - tail.size() would wrap
    // around as an unsigned value and substr would throw.
    ASSERT_GE(arch->get_long_desc().size(), tail.size());
    EXPECT_EQ(tail, arch->get_long_desc().substr(arch->get_long_desc().size() - tail.size()));

    // The exit code is checked first, with the whole output printed on failure. The "(CiP):"
    // prefix expected below goes with the is_cip() result checked above.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    // The rules text stands alone on its line: no " - " before it. The
    // Sanctum's is marked as a comes-into-play ability.
    for (const std::string& expected :
         {"\n(CiP):" + sanctum->desc_long + "\n", "\n" + spire->desc_long + "\n", "\n" + arch->desc_long + "\n"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

// The Sanctum waits in Silver's reserves; Gold's Cairn Stone stands in C3.
struct SanctumEntry : ::testing::Test {
    // The game is built as a member initializer. Gate Warden waits in the reserves until the last
    // step of the test moves it.
    fixture_piece_game f{data, "Mistlock Sanctum\nCairn Stone\nGate Warden\nRule Grub % ZONE_B2\n",
                         "Cairn Stone % ZONE_C3\nRule Grub % ZONE_D4\n"};
    // Declared after f, so f is built first and f.game already exists when this pointer is taken.
    game_state* g = f.game.get();

    // An ASSERT in SetUp ends the test before its body runs, so no test works on a game that
    // failed to load.
    void SetUp() override { ASSERT_TRUE(f.ready) << f.message; }

    // Runs the whole can-enter list for the cell on Silver's behalf. The last two arguments are a
    // fixed false and whether the entry is a spawn.
    bool may_enter(piece* p, const char* cell, bool spawning) {
        return run_can_enter_zone_checks(g->can_enter_zone_checks, g, f.at(cell), p, g->silver_player, false,
                                         spawning);
    }
};

TEST_F(SanctumEntry, OnlyASpawnOfTheSanctumPassesTheLocationLimitAndARefusalStillHolds) {
    piece* sanctum = f.find("Mistlock Sanctum");
    piece* stone = piece_in("Cairn Stone", g->silver_player->reserves);
    auto* rule = dynamic_cast<mistlock_sanctum_ability*>(sanctum->triggered_abilities.at(0));
    ASSERT_NE(nullptr, rule);
    // Registered at setup, wherever the piece is.
    EXPECT_EQ(1, listed(g->can_enter_zone_checks, HOOK_LAYER_REPLACE, &rule->enter_zone_hook));
    // The Sanctum may be spawned into C3, where Gold's stone stands, but may not be moved there.
    // Another location may not be spawned there, and the empty A1 takes the Sanctum even without a
    // spawn.
    EXPECT_TRUE(may_enter(sanctum, "C3", true));
    EXPECT_FALSE(may_enter(sanctum, "C3", false));
    EXPECT_FALSE(may_enter(stone, "C3", true));
    EXPECT_TRUE(may_enter(sanctum, "A1", false));
    // Another answer in the same layer that refuses every entry wins.
    f.move(f.find("Gate Warden"), "A5");
    // Once the warden stands in A5, even the entry into A1 that was allowed before is refused.
    EXPECT_FALSE(may_enter(sanctum, "C3", true));
    EXPECT_FALSE(may_enter(sanctum, "A1", true));
}

// Silver's Sanctum enters play through the journal and resolves; what its
// controller is offered, in a seeded game.
struct SanctumResolution : ::testing::Test {
    // Cairn Keeper and Cairn Warden wait in the reserves. They are the protectors that rows of the
    // first test move onto the board.
    ability_piece_game a{"Mistlock Sanctum\nCairn Keeper\nRule Grub % ZONE_B2\n",
                         "Cairn Stone % ZONE_C3\nCairn Warden\nRule Grub % ZONE_D4\n"};
    game_state& g = *a.game;
    piece* sanctum = nullptr;
    piece* stone = nullptr;

    // The pieces are looked up by zone, so a piece missing from the expected zone fails here.
    void SetUp() override {
        ASSERT_TRUE(a.ready) << a.message << a.printed;
        sanctum = a.find("Mistlock Sanctum", "ZONE_SILVER_RESERVES");
        stone = a.find("Cairn Stone", "ZONE_C3");
    }
    // Moves the Sanctum with the flag set to true. Under SanctumEntry, only such an entry passes
    // the location limit into a cell like C3.
    void spawn_into(const char* cell) { g.move_piece(sanctum, sanctum->zone, a.at(cell), true, "Test"); }
    // The legal actions; a build that only moved the queued triggers onto
    // the resolution stack is followed by the one that offers them.
    std::vector<std::string> offer() {
        g.build_legal_actions();
        if (g.legal_actions.empty()) g.build_legal_actions();
        std::vector<std::string> texts;
        for (action* candidate : g.legal_actions) texts.push_back(candidate->to_string());
        return texts;
    }
    // Executes the first legal action with the text. When none matches, it only records a failure
    // and executes nothing.
    void choose(const std::string& text) {
        for (action* candidate : g.legal_actions) {
            if (candidate->to_string() == text) {
                g.execute_action(candidate);
                return;
            }
        }
        ADD_FAILURE() << "not offered: " << text;
    }
    // Plays the queued resolution; answers the texts of the destruction
    // choices it offers (none when there is nothing to choose).
    std::vector<std::string> resolution_offer() {
        std::vector<std::string> texts = offer();
        // A lone offer to resolve the Sanctum's ability is taken, and the actions are built again.
        // Otherwise the texts found first are used as they are.
        if (texts.size() == 1 && texts[0] == "Resolve " + sanctum->display_name + "'s ability") {
            choose(texts[0]);
            texts = offer();
        }
        std::vector<std::string> destroys;
        for (const std::string& t : texts)
            if (t.rfind("Destroy ", 0) == 0) destroys.push_back(t);
        return destroys;
    }
};

TEST_F(SanctumResolution, ItsControllerDestroysOneLocationOfTheCellThatMayBeTargetedAndDestroyed) {
    struct row {
        const char* cell;
        const char* protectors;
        std::vector<std::string> offered;
    } rows[] = {
        {"C3", "", {"Destroy " + stone->display_name, "Destroy " + sanctum->display_name}},
        {"A1", "", {"Destroy " + sanctum->display_name}},
        // Gold's locations cannot be targeted by Silver's abilities.
        {"C3", "V", {"Destroy " + sanctum->display_name}},
        // ... and Silver's cannot be destroyed.
        {"C3", "VB", {}},
    };
    // Each row starts from the same state. It is committed as a frame, changed, then undone and
    // compared with the dump.
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.cell) + " " + r.protectors);
        const int start = g.commit_frame(nullptr);
        const std::string before = dump_state(g);
        // 'V' puts Gold's Cairn Warden on E5 and 'B' puts Silver's Cairn Keeper on A5. For "VB"
        // both are placed, and the expected offer is empty.
        if (std::string(r.protectors).find('V') != std::string::npos)
            g.move_piece(a.find("Cairn Warden", "ZONE_GOLD_RESERVES"), g.gold_player->reserves, a.at("ZONE_E5"),
                         false, "Test");
        if (std::string(r.protectors).find('B') != std::string::npos)
            g.move_piece(a.find("Cairn Keeper", "ZONE_SILVER_RESERVES"), g.silver_player->reserves,
                         a.at("ZONE_A5"), false, "Test");
        spawn_into(r.cell == std::string("C3") ? "ZONE_C3" : "ZONE_A1");
        EXPECT_EQ(r.offered, resolution_offer());
        g.commit_frame(nullptr);
        // Undoes to the frame after start. The result must equal the dump taken right after that
        // commit.
        g.undo_to_frame(start + 1);
        EXPECT_EQ(before, dump_state(g));
    }
}

TEST_F(SanctumResolution, ThePickedLocationIsDestroyedAndCreaturesAreNeverOffered) {
    // A creature is added to C3, yet only the two locations may be offered.
    g.move_piece(a.find("Rule Grub", "ZONE_B2"), a.at("ZONE_B2"), a.at("ZONE_C3"), false, "Test");
    spawn_into("ZONE_C3");
    std::vector<std::string> offered = resolution_offer();
    ASSERT_EQ(2u, offered.size());
    choose("Destroy " + stone->display_name);
    // Plays on for at most ten steps, each time taking the last offered action. It stops once the
    // stone has left C3 or nothing is offered.
    for (int guard = 0; guard < 10 && stone->zone == a.at("ZONE_C3"); ++guard) {
        std::vector<std::string> next = offer();
        if (next.empty()) break;
        choose(next.back());
    }
    // The chosen stone ends in its owner's graveyard, while the Sanctum stays in the cell it
    // entered.
    EXPECT_EQ(g.gold_player->graveyard, stone->zone);
    EXPECT_EQ(a.at("ZONE_C3"), sanctum->zone);
}

// Silver's Spire stands in C3 with nobody else; the creatures and a
// location wait in the reserves.
struct SpireRule : ::testing::Test {
    fixture_piece_game f{data, "Spire of Restless Cinders % ZONE_C3\nRule Grub\nCairn Stone\n",
                         "Rule Grub\nCairn Stone\n"};
    game_state* g = f.game.get();

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        // Set so that PHASE_ID_SPAWN_P1, checked below, matches the Silver column of each row and
        // P2 the Gold column.
        g->first_player = g->silver_player;
        g->second_player = g->gold_player;
    }
    piece* reserve(const char* name, player* side) { return piece_in(name, side->reserves); }
};

TEST_F(SpireRule, APlayerWithACreatureInTheSpiresCellKeepsTheSpawnPhaseALocationDoesNot) {
    event_recorder heard(*g, {EVENT_ID_INFO});
    struct row {
        const char* silver_piece;
        const char* gold_piece;
        int silver_roll;
        bool silver_skips, gold_skips;
    } rows[] = {
        {nullptr, nullptr, 1, true, true},
        {"Rule Grub", nullptr, 1, false, true},
        // The Spire keeps the opponent's phase too.
        {nullptr, "Rule Grub", 1, true, false},
        {"Cairn Stone", "Cairn Stone", 1, true, true},
        {"Rule Grub", "Rule Grub", 1, false, false},
        // Without a 1 nobody skips.
        {nullptr, nullptr, 3, false, false},
    };
    // Each row is applied and checked, then undone within its own frames before the next row
    // starts.
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.silver_piece ? r.silver_piece : "-") + " / " + (r.gold_piece ? r.gold_piece : "-"));
        const int start = g->commit_frame(nullptr);
        const std::string before = dump_state(*g);
        if (r.silver_piece) f.move(reserve(r.silver_piece, g->silver_player), "C3");
        if (r.gold_piece) f.move(reserve(r.gold_piece, g->gold_player), "C3");
        // Silver's roll comes from the row, and Gold's is fixed at 4. Only the rows with a 1 can
        // skip anyone; the row with 3 expects nobody to skip.
        g->initiative_rolls[0] = r.silver_roll;
        g->initiative_rolls[1] = 4;
        // Cleared so that only this row's messages are compared.
        heard.heard.clear();
        EXPECT_EQ(r.silver_skips, g->spawn_phase->should_skip(g, PHASE_ID_SPAWN_P1));
        EXPECT_EQ(r.gold_skips, g->spawn_phase->should_skip(g, PHASE_ID_SPAWN_P2));
        std::vector<std::string> skipped;
        for (const event_recorder::entry& e : heard.heard)
            if (e.text.find("spawn phase") != std::string::npos) skipped.push_back(e.text);
        std::vector<std::string> expected;
        if (r.silver_skips) expected.push_back(g->silver_player->name + " skips their spawn phase");
        if (r.gold_skips) expected.push_back(g->gold_player->name + " skips their spawn phase");
        EXPECT_EQ(expected, skipped);
        g->commit_frame(nullptr);
        g->undo_to_frame(start + 1);
        // The rolls are written directly, so they are reset by hand before the state is compared
        // with the dump.
        g->initiative_rolls[0] = g->initiative_rolls[1] = -1;
        EXPECT_EQ(before, dump_state(*g));
    }
}

TEST_F(SpireRule, OffTheBoardOrUnusableItAnswersNothingAndAGrantedPhaseIsLeftAlone) {
    piece* spire = f.find("Spire of Restless Cinders");
    auto* rule = dynamic_cast<spire_of_restless_cinders_ability*>(spire->static_abilities.at(0));
    ASSERT_NE(nullptr, rule);
    f.move(reserve("Rule Grub", g->silver_player), "C3");
    bool answer = true;
    // An answer that is already true is left alone, and the rule reports no answer.
    EXPECT_FALSE(rule->hook(&answer, g, g->silver_player));
    EXPECT_TRUE(answer);
    answer = false;
    // With Silver's grub in the Spire's cell, the rule answers and sets the phase back to true.
    EXPECT_TRUE(rule->hook(&answer, g, g->silver_player));
    EXPECT_TRUE(answer);
    // An answer of the can-use list forbids the ability.
    bool_piece_ability_hook forbid = [rule](bool* out, game_state*, piece*, ability* a) {
        if (a != rule) return false;
        *out = false;
        return true;
    };
    // Pushed for these checks only and popped right after, so no later run sees a pointer to this
    // local.
    g->can_use_ability_checks.layers[HOOK_LAYER_RESTRICT].push_back(&forbid);
    answer = false;
    EXPECT_FALSE(rule->hook(&answer, g, g->silver_player));
    EXPECT_FALSE(answer);
    g->can_use_ability_checks.layers[HOOK_LAYER_RESTRICT].pop_back();

    // Registered once while the Spire stands on the board, and gone once it is in the graveyard.
    EXPECT_EQ(1, listed(g->gets_spawn_phase_checks, HOOK_LAYER_MODIFY, &rule->hook_callback));
    f.move(spire, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(0, listed(g->gets_spawn_phase_checks, HOOK_LAYER_MODIFY, &rule->hook_callback));
}

// Silver's Arch stands in C3, a second one waits in the reserves. Silver's
// wards stand in C3 (local), C2 (adjacent) and B2 (diagonal), Gold's Herald
// in C4 (adjacent, but an enemy). Their abilities serve as damage sources.
struct ArchRule : ::testing::Test {
    fixture_piece_game f{data,
                         "Hollow Gate Arch % ZONE_C3\nHollow Gate Arch\nStone Ward % ZONE_C3\nIron Ward % ZONE_C2\n"
                         "Blank Ward % ZONE_B2\n",
                         "Conquest Herald % ZONE_C4\nRule Grub % ZONE_D4\n"};
    game_state* g = f.game.get();
    // The battle used as the current combat. Stone Ward is its one attacker, and its source
    // pointer stands for an attack's damage.
    action_regular_attack battle;
    piece* target = nullptr;

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        target = f.find("Rule Grub");
        battle.init(g->silver_player, g->silver_player, f.at("C4"), f.at("C4"), 3, {f.find("Stone Ward")}, {});
    }
    // Tests point current_battle at members of this fixture, which die with it, so it is cleared
    // here.
    void TearDown() override { g->current_battle = nullptr; }

    ability* rule_of(const char* name) { return f.find(name)->static_abilities.at(0); }
    // Damage assigned to the Rule Grub. The source is either an ability or the battle, hence
    // void*.
    int assigned(int amount, int flags, void* source) {
        return run_assigned_damage_modifiers(g->assigned_damage_modifiers, g, target, amount, flags, source);
    }
    int bonus(int amount, int flags, ability* source) {
        return run_combat_damage_bonus_modifiers(g->combat_damage_bonus_modifiers, g, amount, flags, source);
    }
};

TEST_F(ArchRule, BladeDamageOfALocalOrAdjacentAllyInCombatIsMultiplied) {
    const int blade = DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE;
    const int blade_attack = DAMAGE_TYPE_SPECIAL_ATTACK | blade;
    action_regular_attack no_attackers;
    no_attackers.init(g->silver_player, g->silver_player, f.at("C4"), f.at("C4"), 3, {}, {});
    piece* arch_piece = piece_in("Hollow Gate Arch", f.at("C3"));
    struct row {
        const char* what;
        int flags;
        void* source;
        bool in_combat;
        int dealt;
    } rows[] = {
        {"local ally", blade, rule_of("Stone Ward"), true, 6},
        {"adjacent ally", blade, rule_of("Iron Ward"), true, 6},
        {"diagonal ally", blade, rule_of("Blank Ward"), true, 3},
        {"adjacent enemy", blade, rule_of("Conquest Herald"), true, 3},
        {"the Arch itself", DAMAGE_TYPE_BLADE | DAMAGE_TYPE_LOCATION, arch_piece->static_abilities.at(0), true, 3},
        {"no blade", DAMAGE_TYPE_CREATURE, rule_of("Stone Ward"), true, 3},
        {"outside combat", blade, rule_of("Stone Ward"), false, 3},
        {"regular attack", DAMAGE_TYPE_REGULAR_ATTACK | blade, &battle, true, 3},
        {"deathblow attack", DAMAGE_TYPE_DEATHBLOW_ATTACK | blade, &battle, true, 3},
        {"attack of a local ally", blade_attack, &battle, true, 6},
        {"attack without attackers", DAMAGE_TYPE_SPECIAL_ATTACK_PLAYER | blade, &no_attackers, true, 3},
    };
    // Worked numbers: local Stone Ward, blade damage, in combat gives 3 × 2 = 6. Diagonal Blank
    // Ward, an enemy, the Arch's own damage, damage without the blade bit, or a row outside combat
    // each leave 3.
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        g->current_battle = r.in_combat ? &battle : nullptr;
        EXPECT_EQ(r.dealt, assigned(3, r.flags, r.source));
    }
    g->current_battle = &battle;
    EXPECT_EQ(6, bonus(3, blade, rule_of("Iron Ward")));
    EXPECT_EQ(3, bonus(3, blade, rule_of("Blank Ward")));
    EXPECT_EQ(3, bonus(3, DAMAGE_TYPE_CREATURE, rule_of("Iron Ward")));
    // A negative bonus is multiplied too: -3 becomes -6.
    EXPECT_EQ(-6, bonus(-3, blade, rule_of("Stone Ward")));
    g->current_battle = nullptr;
    // With no current battle, the bonus is left as it came.
    EXPECT_EQ(3, bonus(3, blade, rule_of("Iron Ward")));
}

TEST_F(ArchRule, TwoArchesMultiplyInTurnAndTheProductStaysInRange) {
    g->current_battle = &battle;
    const int blade = DAMAGE_TYPE_BLADE | DAMAGE_TYPE_CREATURE;
    piece* second = piece_in("Hollow Gate Arch", g->silver_player->reserves);
    auto* second_rule = dynamic_cast<hollow_gate_arch_ability*>(second->static_abilities.at(0));
    ASSERT_NE(nullptr, second_rule);

    const int start = g->commit_frame(nullptr);
    const std::string before = dump_state(*g);
    f.move(second, "C2");
    // Entering play adds each of the second Arch's two hooks exactly once.
    EXPECT_EQ(1, listed(g->assigned_damage_modifiers, HOOK_LAYER_MODIFY, &second_rule->assigned_damage_hook));
    EXPECT_EQ(1, listed(g->combat_damage_bonus_modifiers, HOOK_LAYER_MODIFY, &second_rule->combat_bonus_hook));
    // Stone Ward is local to the first Arch and adjacent to the second, so 3 × 2 × 2 = 12.
    EXPECT_EQ(12, assigned(3, blade, rule_of("Stone Ward")));
    EXPECT_EQ(12, bonus(3, blade, rule_of("Stone Ward")));
    // Blank Ward in B2 is adjacent to the second Arch's C2 only.
    EXPECT_EQ(6, assigned(3, blade, rule_of("Blank Ward")));
    // With a multiplier of INT_MAX, the results are held at INT_MAX and INT_MIN instead of
    // wrapping.
    second_rule->multiplier = INT_MAX;
    EXPECT_EQ(INT_MAX, assigned(3, blade, rule_of("Stone Ward")));
    EXPECT_EQ(INT_MIN, bonus(-3, blade, rule_of("Stone Ward")));
    // A multiplier of zero takes the whole damage away.
    second_rule->multiplier = 0;
    EXPECT_EQ(0, assigned(3, blade, rule_of("Stone Ward")));
    // Set back by hand before the Arch leaves and the state is compared with the dump.
    second_rule->multiplier = 2;
    f.move(second, "ZONE_SILVER_GRAVEYARD");
    EXPECT_EQ(0, listed(g->assigned_damage_modifiers, HOOK_LAYER_MODIFY, &second_rule->assigned_damage_hook));
    // With the second Arch gone, only the first multiplies: 3 × 2 = 6.
    EXPECT_EQ(6, assigned(3, blade, rule_of("Stone Ward")));
    g->commit_frame(nullptr);
    g->undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(*g));
}

}  // namespace location_abilities
