// Skirmisher's file loads every keyword attack as its own class with its
// fixed texts, the piece listing prints them, and the cloned ones are
// copied for another piece.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/special_attacks/splat.h"
#include "abilities/library/special_attacks/spur_activated.h"
#include "abilities/library/special_attacks/spur_triggered.h"
#include "abilities/library/special_attacks/strikeback.h"
#include "abilities/library/special_attacks/warpstrike_chain_x.h"
#include "abilities/library/special_attacks/warpstrike_deadeye.h"
#include "calculations/calculation.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "skirmisher_board.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace {

// The file is read with stdout captured, and the loader must print nothing. The ability counts are
// asserted first, so the fixed positions below are in range: Spur and the chain are activated; the
// triggered Spur, Strikeback, Splat and Deadeye follow.
TEST(KeywordAttackLoading, EveryAbilityLoadsAsItsClassWithItsTexts) {
    piece_file_read read = read_piece_file_capturing(skirmisher_file());
    ASSERT_NE(nullptr, read.p);
    EXPECT_EQ("", read.printed);
    const piece& s = *read.p;
    ASSERT_EQ(2u, s.activated_abilities.size());
    ASSERT_EQ(4u, s.triggered_abilities.size());

    // dynamic_cast answers nullptr when the loader built another class, and the ASSERT stops the
    // test before anything is read through it. state 1 and no chosen ally are the values expected
    // before any use.
    const auto* spur = dynamic_cast<const spur_activated*>(s.activated_abilities[0]);
    ASSERT_NE(nullptr, spur);
    EXPECT_EQ("Spur", spur->desc);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, spur->activation_type);
    EXPECT_EQ(1, spur->state);
    EXPECT_EQ(nullptr, spur->chosen_ally);

    const auto* chain = dynamic_cast<const warpstrike_chain_x*>(s.activated_abilities[1]);
    ASSERT_NE(nullptr, chain);
    EXPECT_EQ("Warpstrike Chain", chain->desc);
    // The chain has two piece conditions, with the enemy check first; its X comes from a piece
    // attribute, and no piece is chained before a use.
    ASSERT_EQ(2u, chain->piece_conditions.size());
    EXPECT_EQ(CONDITION_TYPE_PIECE_IS_ENEMY, chain->piece_conditions[0]->type_id);
    EXPECT_EQ(CALCULATION_TYPE_PIECE_ATTRIBUTE, chain->x_calculation->type_id);
    EXPECT_TRUE(chain->chained_pieces.empty());

    const auto* spur_on_phase = dynamic_cast<const spur_triggered*>(s.triggered_abilities[0]);
    ASSERT_NE(nullptr, spur_on_phase);
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, spur_on_phase->trigger_event);
    EXPECT_TRUE(spur_on_phase->trigger_conditions.empty());
    // The triggered Spur has no trigger conditions and must carry the same long text as the
    // activated Spur.
    EXPECT_EQ(spur->desc_long, spur_on_phase->desc_long);

    const auto* back = dynamic_cast<const strikeback*>(s.triggered_abilities[1]);
    ASSERT_NE(nullptr, back);
    // Strikeback's amount of 3 comes from the keyword's number, and the same 3 shows up in its
    // long text.
    EXPECT_EQ(3, back->amount);
    EXPECT_EQ(EVENT_ID_COMBAT_STARTED, back->trigger_event);
    EXPECT_EQ(1u, back->trigger_conditions.size());
    EXPECT_EQ(0u, back->desc_long.find("During an opponent's action phase, "));
    EXPECT_NE(std::string::npos, back->desc_long.find(" 3-power attack against target local enemy."));

    const auto* splat_2 = dynamic_cast<const splat*>(s.triggered_abilities[2]);
    ASSERT_NE(nullptr, splat_2);
    EXPECT_EQ(2, splat_2->amount);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, splat_2->trigger_event);
    // Splat starts with no cell chosen and state 1, and its long text holds the amount of 2.
    EXPECT_EQ(nullptr, splat_2->splat_cell);
    EXPECT_EQ(1, splat_2->state);
    EXPECT_NE(std::string::npos,
              splat_2->desc_long.find("make a separate 2-power attack against each local and adjacent enemy."));

    const auto* deadeye = dynamic_cast<const warpstrike_deadeye*>(s.triggered_abilities[3]);
    ASSERT_NE(nullptr, deadeye);
    EXPECT_EQ(EVENT_ID_PIECE_DISRUPTED_MOVED, deadeye->trigger_event);
}

// Spur's activated form, the chain and Deadeye are copied as their own
// class; the triggered Spur, Strikeback and Splat are not.
TEST(KeywordAttackLoading, TheClonedFormsAreCopiedForAnotherPiece) {
    // The braced list casts every source to ability*, because activated and triggered abilities
    // have different pointer types and the list needs one. Chain and Deadeye are included in the
    // same loop.
    piece_file_read read = read_piece_file_capturing(skirmisher_file());
    ASSERT_NE(nullptr, read.p);
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    for (ability* source : {static_cast<ability*>(read.p->activated_abilities[0]),
                            static_cast<ability*>(read.p->activated_abilities[1]),
                            static_cast<ability*>(read.p->triggered_abilities[3])}) {
        ability* copy = clone_ability(&t.game, source, thief);
        ASSERT_NE(nullptr, copy) << source->desc;
        // typeid of a dereferenced polymorphic pointer is its dynamic class, so this fails when
        // the copy is only a base class.
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
        EXPECT_EQ(source->desc_long, copy->desc_long);
    }
    // A second clone of the chain shows that the copy holds the same x_calculation pointer and
    // equal piece conditions, so the two abilities share them.
    const auto* chain = static_cast<warpstrike_chain_x*>(read.p->activated_abilities[1]);
    const auto* copied =
        static_cast<warpstrike_chain_x*>(clone_ability(&t.game, read.p->activated_abilities[1], thief));
    EXPECT_EQ(chain->x_calculation, copied->x_calculation);
    EXPECT_EQ(chain->piece_conditions, copied->piece_conditions);

    // Positions 0 to 2 are the triggered Spur, Strikeback and Splat; Deadeye at 3 is left out
    // because it does clone. Whatever each refusal prints is captured and thrown away.
    for (int i = 0; i < 3; ++i) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(nullptr, clone_ability(&t.game, read.p->triggered_abilities[i], thief)) << i;
        testing::internal::GetCapturedStdout();
    }
}

TEST(KeywordAttackLoading, ThePieceListingPrintsTheirTexts) {
    // Runs the program with the pieces listing on the test data; it must exit 0 with nothing on
    // stderr. The name is searched with its newline so that it must end its line, and the whole
    // output is printed after any missing text.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    EXPECT_EQ("", result.err);
    for (const char* expected :
         {"Skirmisher\n", "Spur - Choose an ally", "Strikeback 3 - During an opponent's action phase, ",
          "Splat 2 - At the end of an initiative phase", "Deadeye Warpstrike X - When this creature is disrupted",
          "Warpstrike Chain - Special attacks on enemies anywhere, as many dice as each one's defense, for as long as "
          "each attack deals its target at least its defense.\n"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

}  // namespace
