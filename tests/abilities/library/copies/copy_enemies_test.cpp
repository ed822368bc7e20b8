// Copy Enemies: a piece beside enemy creatures has copies of their blade
// abilities (never their shield or spawn ones, never copies of copies), the
// same copy objects every time; queries leave the game as it was and, once
// warm, allocate nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/copies/copy_enemies.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/list_hook_runners.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/fixture_piece_game.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace copy_enemies_test {

const std::string pieces_dir = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

struct copy_game {
    fixture_piece_game f{pieces_dir, "Mirror Fiend % ZONE_C3\nBlade Brute % ZONE_A1\n",
                         "Blade Brute % ZONE_C3\nBlade Brute % ZONE_D4\nMirror Fiend % ZONE_E5\n"};
    game_state* g = f.game.get();
    piece* fiend = f.find("Mirror Fiend", 0);
    piece* ally = f.find("Blade Brute", 0);
    piece* brute = f.find("Blade Brute", 1);
    piece* other_brute = f.find("Blade Brute", 2);
    piece* enemy_fiend = f.find("Mirror Fiend", 1);
    std::vector<activated_ability*> listed;

    copy_game() { listed.reserve(16); }

    const std::vector<activated_ability*>& abilities_of(piece* p) {
        listed.clear();
        run_activated_abilities_modifiers(g->activated_abilities_modifiers, g, p, listed);
        return listed;
    }
    std::vector<std::string> names_of(piece* p) {
        std::vector<std::string> out;
        for (activated_ability* a : abilities_of(p)) out.push_back(a->desc);
        return out;
    }
};

using names = std::vector<std::string>;

TEST(CopyEnemies, LoadsWithItsOwnTextsAndListsTheLocalEnemysBladeAbilitiesAsFlaggedCopies) {
    copy_game c;
    ASSERT_TRUE(c.f.ready) << c.f.message;
    auto* copier = dynamic_cast<copy_enemies*>(c.fiend->static_abilities.at(0));
    ASSERT_NE(nullptr, copier);
    EXPECT_EQ("Copy Enemies", copier->desc);
    EXPECT_FALSE(copier->busy);
    // Maul (combat blade) and Jab (blade outside combat); not Bog Ward
    // (shield) nor Brute Haste (spawn).
    EXPECT_EQ((names{"Maul", "Jab"}), c.names_of(c.fiend));
    const std::vector<activated_ability*> first = c.abilities_of(c.fiend);
    for (activated_ability* copy : first) {
        EXPECT_TRUE(copy->is_copy);
        EXPECT_EQ(c.fiend, copy->owner);
    }
    EXPECT_EQ(first, c.abilities_of(c.fiend));
    // The enemy's own list is untouched, and the ally gives nothing.
    EXPECT_EQ((names{"Maul", "Jab", "Bog Ward", "Brute Haste"}), c.names_of(c.brute));
    EXPECT_EQ(4u, c.abilities_of(c.ally).size());

    // The enemy leaves: no copies; it comes back: the same objects.
    c.f.move(c.brute, "C4");
    EXPECT_EQ(names{}, c.names_of(c.fiend));
    c.f.move(c.brute, "C3");
    EXPECT_EQ(first, c.abilities_of(c.fiend));
    // A second enemy with its own instances gives two more copies; an allied
    // creature in the cell gives none.
    c.f.move(c.other_brute, "C3");
    c.f.move(c.ally, "C3");
    EXPECT_EQ((names{"Maul", "Jab", "Maul", "Jab"}), c.names_of(c.fiend));
    EXPECT_NE(c.abilities_of(c.fiend)[0], c.abilities_of(c.fiend)[2]);
    // Off the board the owner has no copies.
    c.f.move(c.fiend, "ZONE_SILVER_RESERVES");
    EXPECT_EQ(names{}, c.names_of(c.fiend));
}

TEST(CopyEnemies, TwoFacingCopiersGetOnlyEachOthersOwnBladeAbilities) {
    copy_game c;
    ASSERT_TRUE(c.f.ready) << c.f.message;
    c.f.move(c.brute, "C4");
    c.f.move(c.enemy_fiend, "C3");
    c.f.move(c.ally, "C3");
    // Silver's copier: nothing from Gold's copier, whose listed abilities
    // are copies of the Silver ally's blades.
    EXPECT_EQ(names{}, c.names_of(c.fiend));
    const std::vector<activated_ability*> gold_copies = c.abilities_of(c.enemy_fiend);
    ASSERT_EQ((names{"Maul", "Jab"}), c.names_of(c.enemy_fiend));
    for (activated_ability* copy : gold_copies) EXPECT_EQ(c.enemy_fiend, copy->owner);
    c.f.move(c.brute, "C3");
    EXPECT_EQ((names{"Maul", "Jab"}), c.names_of(c.fiend));
    EXPECT_EQ((names{"Maul", "Jab"}), c.names_of(c.enemy_fiend));
}

TEST(CopyEnemies, QueriesInASearchAreUndoneExactlyAndAllocateNothingOnceWarm) {
    copy_game c;
    ASSERT_TRUE(c.f.ready) << c.f.message;
    begin_searching(*c.g, *c.g->silver_player);
    std::size_t seen = 0;
    auto step = [&c, &seen] {
        undone_step(*c.g, [&c, &seen] {
            c.f.move(c.other_brute, "C3");
            seen = c.abilities_of(c.fiend).size();
            c.f.move(c.brute, "C4");
            seen += c.abilities_of(c.fiend).size();
        });
    };
    const std::string before = dump_state(*c.g);
    step();
    EXPECT_EQ(6u, seen);
    EXPECT_EQ(before, dump_state(*c.g));
    // The kept copies stay bound and are the same objects after the undo.
    EXPECT_EQ((names{"Maul", "Jab"}), c.names_of(c.fiend));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocations cannot be counted here";
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(0, allocations_of(10, step));
}

TEST(CopyEnemies, AKeptCopysBindingOutlivesTheUndoOfTheStepThatMadeIt) {
    // Lancer's Charge is a triggered ability: binding its copy registers the
    // copy's listener.
    fixture_piece_game f{pieces_dir, "Mirror Fiend % ZONE_C3\nLancer\n", "Blade Brute % ZONE_C4\n"};
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    begin_searching(*g, *g->silver_player);
    ability* charge = f.find("Lancer")->triggered_abilities.at(0);
    piece* fiend = f.find("Mirror Fiend");
    const int trigger = static_cast<triggered_ability*>(charge)->trigger_event;
    const std::size_t listening = g->listeners.at(trigger)->size();
    const int first = g->commit_frame(nullptr);
    const std::size_t open = g->open_change_count();
    auto* kept = dynamic_cast<triggered_ability*>(kept_clone(g, charge, fiend));
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(open, g->open_change_count());
    EXPECT_EQ(listening + 1, g->listeners.at(trigger)->size());
    g->commit_frame(nullptr);
    g->undo_to_frame(first);
    EXPECT_EQ(kept, kept_clone(g, charge, fiend));
    EXPECT_EQ(listening + 1, g->listeners.at(trigger)->size());
    EXPECT_EQ(&kept->trigger_callback, g->listeners.at(trigger)->back());
}

}  // namespace copy_enemies_test
