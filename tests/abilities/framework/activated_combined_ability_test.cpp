#include <gtest/gtest.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_combined_ability.h"
#include "foundation/enumerations.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

TEST(ActivatedCombinedAbility, KeepsItsPartsInOrderAndBecomesTheirParent) {
    test_game t;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_mark_piece_ability first(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    test_activated_ability second(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    test_activated_ability third(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    std::vector<activated_ability*> parts = {&third, &first, &second};

    activated_combined_ability combined(owner, parts, true, "Threefold", "Do three things.",
                                        ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    parts.clear();

    EXPECT_EQ(ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY, combined.type_id);
    EXPECT_EQ(owner, combined.owner);
    EXPECT_EQ("Threefold", combined.desc);
    EXPECT_EQ("Do three things.", combined.desc_long);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, combined.activation_type);
    EXPECT_EQ(2, combined.activation_cost);
    EXPECT_TRUE(combined.any_order);
    EXPECT_EQ(nullptr, combined.current);
    EXPECT_EQ(nullptr, combined.parent_ability);
    ASSERT_EQ(3u, combined.parts.size());
    EXPECT_EQ(&third, combined.parts[0]);
    EXPECT_EQ(&first, combined.parts[1]);
    EXPECT_EQ(&second, combined.parts[2]);
    for (activated_ability* part : combined.parts) {
        EXPECT_EQ(&combined, part->parent_ability);
        EXPECT_FALSE(combined.used.at(part));
    }
    // Like every activated ability, it starts with the default activation
    // condition: its piece stands in a cell.
    EXPECT_EQ(1u, combined.activation_conditions.size());

    activated_combined_ability empty(owner, {}, false, "Nothing", "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    EXPECT_TRUE(empty.parts.empty());
    EXPECT_TRUE(empty.used.empty());
}

}  // namespace
