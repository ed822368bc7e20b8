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
#include "support/saved_rules.h"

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
    // A turn in which a 1 may stand, so that the other list's 1 is rolled.
    d.game.turn = 2;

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

// On a three-sided die the lower half of a pessimistic style holds only the
// 1. Where the rules roll a 1 again (the first turn, or, with the
// tournament rule, a turn after a 1), a search that assumed nothing else
// would reroll it for ever; it assumes the die's values that may stand
// instead. Where a 1 stands, and for a list with other values, the
// preference holds.
TEST(GameDiceRolls, ASearchAssumesNoRollThatTheRulesWouldRollAgainForEver) {
    saved_rules rules;
    dice_game d(1);
    // The lists style 1 makes for a three-sided die.
    d.silver.own_initiative_values = {1};
    d.silver.other_initiative_values = {2, 3};
    d.silver.is_searching = true;
    d.game.seed_random(11);
    struct row {
        int turn;
        bool tournament;
        int last_silver_roll;
        bool one_stands;
    };
    const row rows[] = {
        {1, false, -1, false},  // the first turn
        {2, true, 1, false},    // a 1 the turn before, tournament rule
        {2, true, 4, true},     // no 1 the turn before
        {2, false, 1, true},    // no tournament rule
    };
    for (const row& r : rows) {
        SCOPED_TRACE("turn " + std::to_string(r.turn) + (r.tournament ? " tournament" : ""));
        d.game.turn = r.turn;
        tournament_initiative = r.tournament;
        d.game.last_initiative_roll[0] = r.last_silver_roll;
        bool rolled_one = false;
        for (int i = 0; i < 40; ++i) {
            const int own = d.game.roll_initiative(&d.silver);
            EXPECT_TRUE(own == 1 || !r.one_stands) << own;
            EXPECT_GE(own, initiative_die_values.front());
            EXPECT_LE(own, initiative_die_values.back());
            rolled_one = rolled_one || own == 1;
            const int other = d.game.roll_initiative(&d.gold);
            EXPECT_TRUE(other == 2 || other == 3) << other;
        }
        EXPECT_EQ(r.one_stands, rolled_one);
    }
}

}  // namespace
