// The ability-use tally counts the uses of the game itself: a use made while
// a computer side searches is left out, and a rule answer counts for the
// type whose ability registered the answering callable last.

#include <gtest/gtest.h>

#include "game/ability_use_tally.h"
#include "support/test_game.h"

namespace {

TEST(AbilityUseTally, CountsTheGamesUsesAndNoneMadeWhileASideSearches)
{
    test_game t;
    ability_use_tally tally;
    t.game.ability_uses = &tally;

    note_ability_use(&t.game, 10100, ability_use_tally::activated);
    note_ability_use(&t.game, 10100, ability_use_tally::resolved);
    t.gold.is_searching = true;
    note_ability_use(&t.game, 10100, ability_use_tally::activated);
    note_ability_use(&t.game, 10200, ability_use_tally::triggered);
    t.gold.is_searching = false;

    ASSERT_EQ(1u, tally.counts.size());
    const ability_use_tally::use_counts expected = {1, 0, 1, 0};
    EXPECT_EQ(expected, tally.counts.at(10100));
    EXPECT_EQ(2, tally.total(10100));
    EXPECT_EQ(0, tally.total(10200));
}

TEST(AbilityUseTally, ARuleAnswerCountsForTheLastRegistrationOfItsCallable)
{
    test_game t;
    ability_use_tally tally;
    t.game.ability_uses = &tally;
    int first = 0;
    int second = 0;

    note_hook_owner(&t.game, &first, 10300);
    note_hook_answer(&t.game, &first);
    // A callable nobody registered names no type.
    note_hook_answer(&t.game, &second);
    // The same callable registered again, for another type (a pooled
    // effect made by another ability, say).
    note_hook_owner(&t.game, &first, 10400);
    note_hook_answer(&t.game, &first);
    t.silver.is_searching = true;
    note_hook_answer(&t.game, &first);

    EXPECT_EQ(1, tally.counts.at(10300)[ability_use_tally::answered]);
    EXPECT_EQ(1, tally.counts.at(10400)[ability_use_tally::answered]);
    EXPECT_EQ(2u, tally.counts.size());
}

} // namespace
