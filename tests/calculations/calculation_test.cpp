/*
 * Checks the base calculation, the fixed-amount discrete_value and calculation_extra, the tagged
 * holder through which an evaluation is handed an optional piece, attack, action or event record.
 * Each test builds a condition_board for a game and an asking ability. It then makes an extra with
 * one of the named makers and reads it back through the typed readers, which give null for any
 * kind but their own. One case writes a value through the game's journal and undoes it, showing
 * that the change can be reversed.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "actions/action_regular_attack.h"
#include "actions/action_shift.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "calculations/discrete_value.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "support/condition_board.h"

namespace {

// These hold at compile time, so making calculation copyable breaks the build before any test
// runs.
static_assert(!std::is_copy_constructible<calculation>::value, "calculations are never copied");
static_assert(!std::is_copy_assignable<calculation>::value, "calculations are never copied");

TEST(Calculation, TheBaseGivesZeroAndKeepsItsTexts) {
    condition_board b;
    calculation base("a number");
    EXPECT_EQ(-1, base.type_id);
    EXPECT_EQ("a number", base.get_description());
    EXPECT_EQ("{UNKNOWN}", base.get_tag());
    // The base answers 0 whether it is given an ability and a piece or no ability and an empty
    // extra.
    EXPECT_EQ(0, base.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.seer)));
    EXPECT_EQ(0, base.evaluate(&b.game, nullptr, calculation_extra()));
}

// A fixed amount made for the command line is asked with no ability and
// nothing handed in; one an ability changes through the journal goes back
// when the journal is undone.
TEST(Calculation, AFixedAmountAnswersItsNumberAndUndoRestoresAChange) {
    condition_board b;
    discrete_value minus_two(-2);
    EXPECT_EQ(CALCULATION_TYPE_DISCRETE_VALUE, minus_two.type_id);
    EXPECT_EQ("discrete value", minus_two.get_description());
    EXPECT_EQ("{UNKNOWN}", minus_two.get_tag());
    EXPECT_EQ(-2, minus_two.evaluate(&b.game, nullptr, calculation_extra::none()));
    // The value ignores the ability and whatever is handed in: a Gold piece asked with Silver's
    // ability still gives -2.
    EXPECT_EQ(-2, minus_two.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.brute)));

    discrete_value limit(0);
    // The change goes through the journal so that undo_open_changes below restores the 0 the value
    // held; evaluate reads val as it stands, 4 and then 0.
    b.game.journal_set_int(&limit.val, 4);
    EXPECT_EQ(4, limit.evaluate(&b.game, &b.seer_ability, calculation_extra()));
    b.game.undo_open_changes();
    EXPECT_EQ(0, limit.evaluate(&b.game, &b.seer_ability, calculation_extra()));
}

// Each maker gives its kind, and each reader gives the pointer back only
// for its own kind; nothing handed in is kind none whatever the maker.
TEST(Calculation, AnExtraIsReadOnlyAsTheKindItWasMadeAs) {
    condition_board b;
    action_regular_attack attack;
    action_shift shift;
    // Built only so its address can be compared with what the damage readers give back.
    event_info_damage_assigned damage(&b.silver, 2, 0, b.brute, &attack);
    // Only the address of this int is used, as the payload of an event that is not damage
    // assigned.
    int other_data = 7;

    const calculation_extra piece_extra = calculation_extra::of_piece(b.seer);
    EXPECT_EQ(calculation_extra::PIECE, piece_extra.kind());
    EXPECT_EQ(b.seer, piece_extra.as_piece());
    EXPECT_EQ(nullptr, piece_extra.as_attack());
    EXPECT_EQ(nullptr, piece_extra.as_action());
    EXPECT_EQ(nullptr, piece_extra.as_event_data());

    // An attack handed in as an action is known as an attack.
    for (const calculation_extra& e : {calculation_extra::of_attack(&attack), calculation_extra::of_action(&attack)}) {
        EXPECT_EQ(calculation_extra::ATTACK, e.kind());
        EXPECT_EQ(&attack, e.as_attack());
        // as_action hands back the attack through its action base, so the expected pointer is
        // converted the same way.
        EXPECT_EQ(static_cast<action*>(&attack), e.as_action());
        EXPECT_EQ(nullptr, e.as_piece());
    }
    const calculation_extra action_extra = calculation_extra::of_action(&shift);
    EXPECT_EQ(calculation_extra::ACTION, action_extra.kind());
    EXPECT_EQ(&shift, action_extra.as_action());
    // A shift is an action but not an attack, so the attack reader gives null for it.
    EXPECT_EQ(nullptr, action_extra.as_attack());

    // Only the damage-assigned event carries the damage record.
    const calculation_extra damage_extra = calculation_extra::of_event(EVENT_ID_DAMAGE_ASSIGNED, &damage);
    EXPECT_EQ(calculation_extra::DAMAGE_ASSIGNED, damage_extra.kind());
    EXPECT_EQ(&damage, damage_extra.as_damage_assigned());
    // of_damage_assigned gives the same reading as of_event with the damage-assigned id.
    EXPECT_EQ(&damage, calculation_extra::of_damage_assigned(&damage).as_damage_assigned());
    const calculation_extra other_event = calculation_extra::of_event(EVENT_ID_PIECE_DESTROYED, &other_data);
    EXPECT_EQ(calculation_extra::EVENT_DATA, other_event.kind());
    // Any other event id is kept as plain event data: the damage reader refuses it, while the raw
    // reader hands back the pointer unchanged.
    EXPECT_EQ(nullptr, other_event.as_damage_assigned());
    EXPECT_EQ(&other_data, other_event.as_event_data());

    for (const calculation_extra& e :
         {calculation_extra(), calculation_extra::of_piece(nullptr), calculation_extra::of_attack(nullptr),
          calculation_extra::of_action(nullptr), calculation_extra::of_event(EVENT_ID_DAMAGE_ASSIGNED, nullptr)}) {
        // A default extra and every maker given null yield kind none, so a caller can test is_none
        // once instead of trying each reader.
        EXPECT_TRUE(e.is_none());
        EXPECT_EQ(nullptr, e.as_piece());
        EXPECT_EQ(nullptr, e.as_action());
        EXPECT_EQ(nullptr, e.as_event_data());
    }
}

}  // namespace
