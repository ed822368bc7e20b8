#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dice.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "players/ai_player.h"
#include "players/human_player.h"

namespace {

class bot : public ai_player {
public:
    bot(const std::string& name, int style) : ai_player(name, style) {}
    action_chooser chooser(game_state*) override { return nullptr; }
};

// Silver is a computer player of the given style, Gold a human.
struct dice_game {
    game_state game;
    bot silver;
    human_player gold;

    explicit dice_game(int style) : game(true), silver("Silver", style), gold("Gold") {
        silver.is_silver = true;
        silver.opponent = &gold;
        gold.opponent = &silver;
        game.silver_player = &silver;
        game.gold_player = &gold;
    }
};

TEST(GameDiceRolls, ASeededGameRollsTheSameDiceEveryRun) {
    // Pinned: a change in the number of draws per die, in the order of the
    // draws or in the mapping of draws to faces changes every replay.
    dice_game d(4);
    d.game.seed_random(2024);
    std::string rolls;
    for (int i = 0; i < 4; ++i) {
        rolls += std::to_string(d.game.roll_initiative(&d.silver));
        rolls += std::to_string(d.game.roll_initiative(&d.gold));
        rolls += d.game.roll_attack_dice(&d.gold, nullptr, 3);
        rolls += "|";
    }
    EXPECT_EQ("55B31|33mMM|6231m|262Bm|", rolls);

    // A search draws from the same generator, on the preference lists.
    d.silver.is_searching = true;
    d.silver.own_attack_faces = {"1", "2", "3"};
    d.game.seed_random(2024);
    std::string searched;
    for (int i = 0; i < 4; ++i) searched += d.game.roll_attack_dice(&d.silver, nullptr, 2);
    EXPECT_EQ("33221223", searched);
}

TEST(GameDiceRolls, AnEmptyPreferenceListRollsOnTheRealDie) {
    const int saved_sides = num_sides_initiative_die;
    // A one-sided initiative die has no lower half for the optimistic style.
    num_sides_initiative_die = 1;
    dice_game d(1);
    num_sides_initiative_die = saved_sides;
    ASSERT_TRUE(d.silver.own_initiative_values.empty());
    d.silver.own_attack_faces.clear();
    d.silver.is_searching = true;
    d.game.seed_random(5);

    std::vector<int> face_counts;
    event_listener rolled = [&](int, game_state*, const std::string&, void* data) {
        face_counts.push_back(static_cast<event_info_attack_dice_roll*>(data)->face_count);
    };
    d.game.add_event_listener(EVENT_ID_ATTACK_DICE_ROLLED, &rolled);

    for (int i = 0; i < 50; ++i) {
        const int value = d.game.roll_initiative(&d.silver);
        EXPECT_GE(value, initiative_die_values.front());
        EXPECT_LE(value, initiative_die_values.back());
    }
    EXPECT_EQ(4u, d.game.roll_attack_dice(&d.silver, nullptr, 4).size());
    // The opponent's own list is not empty and still serves Gold's rolls.
    EXPECT_EQ(std::string::npos, d.game.roll_attack_dice(&d.gold, nullptr, 20).find_first_not_of("23B"));
    EXPECT_EQ(1, d.game.roll_initiative(&d.gold));
    EXPECT_EQ((std::vector<int>{6, 3}), face_counts);
}

}  // namespace
