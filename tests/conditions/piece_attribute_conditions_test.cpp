// Piece conditions comparing one attribute with a number: current power,
// defense and life as the rule hooks give them, and the printed spawn cost.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/action_activate_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "conditions/piece_defense_equals.h"
#include "conditions/piece_defense_ge_than.h"
#include "conditions/piece_defense_le_than.h"
#include "conditions/piece_life_equals.h"
#include "conditions/piece_life_ge_than.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_power_equals.h"
#include "conditions/piece_power_ge_than.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_equals.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/condition_board.h"
#include "support/test_attribute_ability.h"

namespace {

typedef std::vector<std::string> names;

// The condition board with printed values and effects in force:
//   Seer    printed power 2, defense 2, life 2, cost 2; an effect lowers
//           power by 3, defense and life by 5 (current 0, 1, 1)
//   Squire  printed 3 everywhere; an effect lowers its spawn cost to 1
//   Scout   an effect replaces its power by 5
//   Beacon, Ghoul  variable spawn cost ("*")
// Every other piece keeps power 0, defense 1, life 1, cost 1.
struct valued_board : condition_board {
    test_attribute_ability lowering{nullptr, {seer}};
    test_attribute_ability cheaper{nullptr, {squire}};
    test_attribute_ability replacing{nullptr, {scout}};

    valued_board() {
        seer->power = seer->defense = seer->life = seer->spawn_cost = 2;
        squire->power = squire->defense = squire->life = squire->spawn_cost = 3;
        beacon->spawn_cost = -1;
        ghoul->spawn_cost = -1;
        lowering.power_change = -3;
        lowering.defense_change = -5;
        lowering.life_change = -5;
        cheaper.spawn_cost_change = -2;
        replacing.replaces_power = true;
        replacing.power_replacement = 5;
        lowering.apply(&game);
        cheaper.apply(&game);
        replacing.apply(&game);
        game.commit_frame(nullptr);
    }

    names all_but(const names& left_out) const {
        names kept;
        for (const std::string& n : all_names()) {
            bool out = false;
            for (const std::string& l : left_out) out = out || l == n;
            if (!out) kept.push_back(n);
        }
        return kept;
    }
};

TEST(PieceAttributeConditions, EachComparesItsAttributeAsItStandsNow) {
    struct attribute_case {
        const char* name;
        std::function<std::shared_ptr<condition>()> make;
        std::function<names(const valued_board&)> expected;
    };
    auto just = [](names n) { return [n](const valued_board&) { return n; }; };
    auto all_but = [](names n) { return [n](const valued_board& b) { return b.all_but(n); }; };
    const attribute_case cases[] = {
        // Seer's power 2 lowered by 3 stops at 0.
        {"power <= 0", [] { return std::make_shared<piece_power_le_than>(0); }, all_but({"Squire", "Scout"})},
        {"power >= 3", [] { return std::make_shared<piece_power_ge_than>(3); }, just({"Squire", "Scout"})},
        {"power == 5, replaced whatever the print",
         [] { return std::make_shared<piece_power_equals>(5); }, just({"Scout"})},
        {"power == 2, printed only", [] { return std::make_shared<piece_power_equals>(2); }, just({})},
        // Current defense and life never fall below 1.
        {"life <= 0", [] { return std::make_shared<piece_life_le_than>(0); }, just({})},
        {"defense <= 0", [] { return std::make_shared<piece_defense_le_than>(0); }, just({})},
        {"life == 1, Seer's 2 lowered by 5", [] { return std::make_shared<piece_life_equals>(1); },
         all_but({"Squire"})},
        {"life >= 2", [] { return std::make_shared<piece_life_ge_than>(2); }, just({"Squire"})},
        {"defense <= 1", [] { return std::make_shared<piece_defense_le_than>(1); }, all_but({"Squire"})},
        {"defense >= 2", [] { return std::make_shared<piece_defense_ge_than>(2); }, just({"Squire"})},
        {"defense == 3", [] { return std::make_shared<piece_defense_equals>(3); }, just({"Squire"})},
        // The printed spawn cost: "*" is -1, and Squire's effect is not seen.
        {"spawn cost >= 0", [] { return std::make_shared<piece_spawn_cost_ge_than>(0); },
         all_but({"Beacon", "Ghoul"})},
        {"spawn cost >= -1", [] { return std::make_shared<piece_spawn_cost_ge_than>(-1); },
         [](const valued_board& b) { return b.all_names(); }},
        {"spawn cost >= 3, printed", [] { return std::make_shared<piece_spawn_cost_ge_than>(3); },
         just({"Squire"})},
        {"spawn cost == 2", [] { return std::make_shared<piece_spawn_cost_equals>(2); }, just({"Seer"})},
        // -1 is X; the ability has never been activated, so all pass.
        {"spawn cost == X, no activation", [] { return std::make_shared<piece_spawn_cost_equals>(-1); },
         [](const valued_board& b) { return b.all_names(); }},
    };
    valued_board b;
    for (const attribute_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<condition> made = c.make();
        EXPECT_EQ(c.expected(b), b.passing(*made, &b.seer_ability));
        // None of them reads the ability before an activation.
        EXPECT_EQ(c.expected(b), b.passing(*made, nullptr));
    }
}

// Spawn cost == X reads the X of a variable-cost activation only: before
// any, during one with X 2, during a fixed-cost one, and after undo.
TEST(PieceAttributeConditions, SpawnCostEqualsXFollowsTheActivationThroughUndo) {
    valued_board b;
    piece_spawn_cost_equals x_cost(-1);
    const names everyone = b.all_names();
    ASSERT_EQ(everyone, b.passing(x_cost, &b.seer_ability));

    action_group_list out;
    action_activate_x_cost_ability variable;
    variable.init(&b.silver, &b.seer_ability, 0, 2, 0, 2, nullptr);
    variable.execute(&b.game, out);
    const int activated = b.game.commit_frame(nullptr);
    EXPECT_EQ(names({"Seer"}), b.passing(x_cost, &b.seer_ability));
    // Another ability, never activated, leaves every piece in.
    EXPECT_EQ(everyone, b.passing(x_cost, b.ability_of(b.brute)));
    EXPECT_EQ(everyone, b.passing(x_cost, nullptr));

    b.game.undo_to_frame(activated);
    EXPECT_EQ(everyone, b.passing(x_cost, &b.seer_ability));

    action_activate_ability fixed;
    fixed.init(&b.silver, &b.silver, &b.seer_ability, 0, false, activation_payer());
    fixed.execute(&b.game, out);
    EXPECT_EQ(everyone, b.passing(x_cost, &b.seer_ability));
    b.game.undo_open_changes();
}

// An ability that made the condition changes its number through the journal;
// undoing the frame brings the old number back.
TEST(PieceAttributeConditions, ANumberChangedThroughTheJournalReturnsOnUndo) {
    valued_board b;
    piece_power_le_than at_most(0);
    b.game.journal_set_int(&at_most.val, 4);
    const int changed = b.game.commit_frame(nullptr);
    EXPECT_EQ(b.all_but({"Scout"}), b.passing(at_most, &b.seer_ability));
    b.game.undo_to_frame(changed);
    EXPECT_EQ(0, at_most.val);
    EXPECT_EQ(b.all_but({"Squire", "Scout"}), b.passing(at_most, &b.seer_ability));
}

}  // namespace
