// The abilities aimed at a chosen piece load from their fixture files with
// the values of their elements, the copyable ones copy for another piece,
// the piece listing shows their long labels, and a change filed under an
// event that ends nothing is skipped at load.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/chosen_piece/gain_aspect_choice.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_activated.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_triggered.h"
#include "abilities/library/chosen_piece/limit_can_shift_and_attack.h"
#include "abilities/library/chosen_piece/mindstrike.h"
#include "abilities/library/chosen_piece/mindthief.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/test_game.h"

namespace chosen_piece_loading {

// Reads a fixture from the chosen_piece test folder and returns the piece together with the output
// printed while loading.
piece_file_read read_fixture(const std::string& name) {
    return read_piece_file_capturing(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/chosen_piece/" + name);
}

TEST(ChosenPieceLoading, TheFilesLoadEachClassWithItsValues) {
    piece_file_read shaper = read_fixture("shaper.qpd");
    ASSERT_NE(nullptr, shaper.p);
    // Empty output means no element of the file was refused.
    EXPECT_EQ("", shaper.printed);
    ASSERT_EQ(5u, shaper.p->activated_abilities.size());
    const auto* empower = dynamic_cast<const gain_attribute_modify_activated*>(shaper.p->activated_abilities[0]);
    ASSERT_NE(nullptr, empower);
    EXPECT_EQ("Empower", empower->desc);
    EXPECT_EQ((std::vector<int>{PIECE_ATTRIBUTE_POWER, PIECE_ATTRIBUTE_LIFE}), empower->attribute_types);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, empower->expire_id);
    EXPECT_EQ(2u, empower->piece_conditions.size());
    EXPECT_NE(nullptr, empower->calculation);
    const auto* attune = dynamic_cast<const gain_aspect_choice*>(shaper.p->activated_abilities[2]);
    ASSERT_NE(nullptr, attune);
    EXPECT_EQ((std::vector<int>{ASPECT_VALOR, ASPECT_FEAR, ASPECT_MADNESS}), attune->aspects);
    EXPECT_TRUE(attune->is_may);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, attune->expire_id);
    ASSERT_EQ(1u, shaper.p->triggered_abilities.size());
    const auto* harden = dynamic_cast<const gain_attribute_modify_triggered*>(shaper.p->triggered_abilities[0]);
    ASSERT_NE(nullptr, harden);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, harden->trigger_event);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, harden->expire_id);

    piece_file_read warden = read_fixture("warden.qpd");
    ASSERT_NE(nullptr, warden.p);
    EXPECT_EQ("", warden.printed);
    ASSERT_EQ(4u, warden.p->activated_abilities.size());
    // Standstill limits both attack and shift, is a "may" ability, and does not let the player
    // choose.
    const auto* standstill = dynamic_cast<const limit_can_shift_and_attack*>(warden.p->activated_abilities[2]);
    ASSERT_NE(nullptr, standstill);
    EXPECT_TRUE(standstill->limit_attack && standstill->limit_shift && standstill->is_may_ability);
    EXPECT_FALSE(standstill->player_chooses);
    EXPECT_EQ(3u, standstill->piece_conditions.size());

    piece_file_read seer = read_fixture("mind_seer.qpd");
    ASSERT_NE(nullptr, seer.p);
    EXPECT_EQ("", seer.printed);
    ASSERT_EQ(3u, seer.p->activated_abilities.size());
    const auto* strike = dynamic_cast<const mindstrike*>(seer.p->activated_abilities[0]);
    ASSERT_NE(nullptr, strike);
    // The amount is also part of the label, "Mindstrike 2", and of the long text.
    EXPECT_EQ(2, strike->amount);
    EXPECT_EQ("Mindstrike 2", strike->desc);
    EXPECT_NE(std::string::npos, strike->desc_long.find("roll 2 attack dice"));
    EXPECT_EQ("Mindthief", seer.p->activated_abilities[2]->desc);

    // The copyable classes copy for another piece.
    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    // Each listed source is cloned for Thief. A copy must have the source's exact dynamic type,
    // Thief as its owner, and the source's label.
    for (activated_ability* source : {shaper.p->activated_abilities[0], warden.p->activated_abilities[0],
                                      seer.p->activated_abilities[0], seer.p->activated_abilities[2]}) {
        ability* copy = clone_ability(&t.game, source, thief);
        ASSERT_NE(nullptr, copy) << source->desc;
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
    }
}

TEST(ChosenPieceLoading, AChangeUntilAnEventThatEndsNothingIsSkipped) {
    piece_file_read read = read_fixture("fleeting_shaper.qpd");
    ASSERT_NE(nullptr, read.p);
    // Every element of this file is refused, so both ability lists end up empty.
    EXPECT_TRUE(read.p->activated_abilities.empty());
    EXPECT_TRUE(read.p->triggered_abilities.empty());
    // Each refusal names the element and the expire_id it was given.
    for (const char* refusal : {"activated_ability[1]: expire_id EVENT_ID_PIECE_MOVED is not an expiry event",
                                "activated_ability[3]: expire_id EVENT_ID_ABILITY_RESOLVED is not an expiry event",
                                "triggered_ability: expire_id EVENT_ID_PIECE_MOVED is not an expiry event"}) {
        EXPECT_NE(std::string::npos, read.printed.find(std::string(refusal) + ", ability skipped"))
            << refusal << "\n" << read.printed;
    }
    // An unknown name reads 0.
    EXPECT_NE(std::string::npos, read.printed.find("activated_ability[2]: expire_id 0 is not an expiry event"))
        << read.printed;
}

TEST(ChosenPieceListing, ThePieceListingShowsTheLongLabels) {
    // Runs the program with these flags on the test data folder. It must exit with 0, and its
    // output must hold each label followed by " - ".
    const program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* label : {"Empower - ", "Harden - ", "Attune - ", "Stay Blade - ", "Standstill - ",
                              "Mindstrike 2 - ", "Mindstrike 0 - ", "Mindthief - "}) {
        EXPECT_NE(std::string::npos, result.out.find(label)) << label;
    }
}

}  // namespace chosen_piece_loading
