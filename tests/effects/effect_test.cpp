#include <gtest/gtest.h>

#include "actions/action_start_game.h"
#include "effects/effect.h"
#include "game/action_group_list.h"
#include "game/game_state.h"

namespace {

// An effect whose execute offers a follow-up choice.
class offering_effect : public effect {
public:
    int runs = 0;
    bool execute(game_state* game, action_group_list& out) override {
        ++runs;
        out.push_back(game->make_single_action_group(this));
        return true;
    }
};

TEST(Effect, EqualityAndText) {
    action_start_game source;  // its text is "Start game"
    effect a, b;
    a.description = b.description = "Power +1";
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ("Power +1", a.to_string());
    a.source = &source;
    EXPECT_FALSE(a.equals(b));  // one source is null
    b.source = &source;
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ("Start game: Power +1", a.to_string());
    b.description = "Power +2";
    EXPECT_FALSE(a.equals(b));
    b.description = a.description;
    b.type_id = 5510;  // another class
    EXPECT_FALSE(a.equals(b));
    // Compared with an action that is not an effect, the action equality
    // decides.
    action plain;
    plain.type_id = 5000;
    EXPECT_TRUE(a.equals(plain));
}

TEST(Effect, ApplyRunsOnceAndOffersNothing) {
    game_state game(true);
    offering_effect e;
    e.expire(&game, 202);  // the base ends nothing
    EXPECT_TRUE(e.can_expire(&game, 202, nullptr));
    EXPECT_FALSE(e.apply(&game));
    EXPECT_EQ(1, e.runs);
    EXPECT_TRUE(game.resolution_stack.empty());
    EXPECT_TRUE(game.changes.empty());
}

}  // namespace
