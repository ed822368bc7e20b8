/*
 * Checks the player classes: the fields a new human and computer player start with, the initiative
 * and attack preference lists a computer player builds from its style and the initiative die's
 * side count, and how the game's dice behave while a side is searching. The dice tests seat a
 * style 0 computer player as Silver against a human Gold in one seeded game, then switch each
 * side's is_searching flag. While the computer side searches, rolls for both sides come from its
 * lists instead of the real dice, and attack rolls are still notified but no longer reported as
 * info lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/dice.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "journal/events/event_listener.h"
#include "players/ai_player.h"
#include "players/human_player.h"

namespace {

// The least computer player: the preference lists of the base, no thinking.
class test_ai_player : public ai_player {
public:
    test_ai_player(const std::string& name, int style) : ai_player(name, style) {}
    // Returning no chooser is enough here, since these tests only read the lists and flags the
    // base fills and never ask the player to decide.
    action_chooser chooser(game_state*) override { return nullptr; }
};

TEST(PlayerClasses, FieldsAfterConstruction) {
    human_player human("Alice");
    EXPECT_EQ("Alice", human.name);
    EXPECT_TRUE(human.is_human);
    EXPECT_FALSE(human.is_silver);
    EXPECT_FALSE(human.is_searching);
    EXPECT_EQ(nullptr, human.opponent);
    EXPECT_EQ(nullptr, human.reserves);
    EXPECT_EQ(nullptr, human.graveyard);
    EXPECT_EQ(nullptr, human.out_of_play);
    EXPECT_EQ(nullptr, human.portal);
    EXPECT_EQ(nullptr, human.spawn_pool);
    EXPECT_TRUE(human.pieces.empty());
    EXPECT_EQ(0, human.reserved_slot());

    test_ai_player computer("Bot", 3);
    EXPECT_EQ("Bot", computer.name);
    EXPECT_FALSE(computer.is_human);
    EXPECT_EQ(3, computer.style);
    EXPECT_FALSE(computer.is_searching);
}

// Inclusive at both ends: range(1, 3) gives {1, 2, 3}, and a from above to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v)
        values.push_back(v);
    return values;
}

typedef std::vector<std::string> faces;

// One expected outcome: the side count and style set before the player is built, and the four
// lists it must then hold.
struct preference_case {
    int sides;
    int style;
    std::vector<int> own_initiative;
    std::vector<int> other_initiative;
    faces own_attack;
    faces other_attack;
};

TEST(PlayerClasses, PreferenceListsFollowTheStyleAndTheInitiativeDie) {
    game_state game(true);  // fills the program-wide die tables
    const faces die = {"1", "2", "3", "B", "M", "m"};
    const faces fair = {"1", "2", "3", "m", "M", "B"};
    // The split follows the side count: 6 sides give 1 to 3 against 4 to 6, 7 sides give 1 to 3
    // against 4 to 7, and 1 side leaves style 1 no own values. Style 0 holds one value per list,
    // style 2 keeps the whole range with faces ordered as in fair, and styles 4, 5 and -1 copy the
    // die tables.
    const std::vector<preference_case> cases = {
        {6, 1, range(1, 3), range(4, 6), {"1", "m", "M"}, {"2", "3", "B"}},
        {6, 3, range(4, 6), range(1, 3), {"2", "3", "B"}, {"1", "m", "M"}},
        {6, 0, {3}, {4}, {"2"}, {"2"}},
        {6, 2, range(1, 6), range(1, 6), fair, fair},
        {6, 4, initiative_die_values, initiative_die_values, die, die},
        {6, 5, initiative_die_values, initiative_die_values, die, die},
        {6, -1, initiative_die_values, initiative_die_values, die, die},
        {7, 1, range(1, 3), range(4, 7), {"1", "m", "M"}, {"2", "3", "B"}},
        {7, 3, range(4, 7), range(1, 3), {"2", "3", "B"}, {"1", "m", "M"}},
        {7, 2, range(1, 7), range(1, 7), fair, fair},
        {1, 1, {}, {1}, {"1", "m", "M"}, {"2", "3", "B"}},
        {1, 0, {0}, {1}, {"2"}, {"2"}},
    };
    // The side count is a program-wide setting read by the constructor, so each case sets it and
    // the loop puts it back; the last checks show the die tables stayed as filled for six sides.
    const int saved_sides = num_sides_initiative_die;
    for (const preference_case& c : cases) {
        SCOPED_TRACE("sides " + std::to_string(c.sides) + ", style " + std::to_string(c.style));
        num_sides_initiative_die = c.sides;
        test_ai_player computer("Bot", c.style);
        EXPECT_EQ(c.own_initiative, computer.own_initiative_values);
        EXPECT_EQ(c.other_initiative, computer.other_initiative_values);
        EXPECT_EQ(c.own_attack, computer.own_attack_faces);
        EXPECT_EQ(c.other_attack, computer.other_attack_faces);
    }
    num_sides_initiative_die = saved_sides;
    EXPECT_EQ(die, attack_die_faces);
    EXPECT_EQ(range(1, 6), initiative_die_values);
}

// A game whose Silver side is a computer player of style 0 (one fixed
// value per list) and whose Gold side is human.
class DiceDuringSearchTest : public ::testing::Test {
protected:
    // Style 0 gives Silver the single values 3 and 4 and the single face 2, so a roll drawn from
    // these lists is recognised at once.
    DiceDuringSearchTest() : game(true), silver("Silver", 0), gold("Gold") {
        silver.is_silver = true;
        silver.opponent = &gold;
        gold.opponent = &silver;
        game.silver_player = &silver;
        game.gold_player = &gold;
        game.seed_random(7);
    }

    // Keeps only distinct values, so 300 real rolls are expected to show every value, while rolls
    // from a list show only its entries.
    std::set<int> initiative_rolls(player* roller, int count) {
        std::set<int> seen;
        for (int i = 0; i < count; ++i)
            seen.insert(game.roll_initiative(roller));
        return seen;
    }

    std::set<char> attack_faces(player* roller, int count) {
        std::set<char> seen;
        // The result holds one character per die, so one call with count dice yields count faces.
        for (char face : game.roll_attack_dice(roller, nullptr, count))
            seen.insert(face);
        return seen;
    }

    game_state game;
    test_ai_player silver;
    human_player gold;
};

TEST_F(DiceDuringSearchTest, WithoutASearchEveryRollUsesTheRealDice) {
    const std::set<int> all_values(initiative_die_values.begin(), initiative_die_values.end());
    EXPECT_EQ(all_values, initiative_rolls(&silver, 300));
    EXPECT_EQ(all_values, initiative_rolls(&gold, 300));
    const std::set<char> all_faces = {'1', '2', '3', 'B', 'M', 'm'};
    EXPECT_EQ(all_faces, attack_faces(&silver, 300));
    EXPECT_EQ(all_faces, attack_faces(&gold, 300));
}

TEST_F(DiceDuringSearchTest, TheSearchingSidesListsServeBothSides) {
    silver.is_searching = true;
    // Only Silver searches: its own list gives its roll 3, and its other lists give Gold's roll 4
    // and Gold's face 2.
    EXPECT_EQ(std::set<int>{3}, initiative_rolls(&silver, 50));
    EXPECT_EQ(std::set<int>{4}, initiative_rolls(&gold, 50));
    EXPECT_EQ(std::set<char>{'2'}, attack_faces(&gold, 50));

    // With both flags set, Silver's lists decide.
    silver.own_attack_faces = {"B"};
    gold.is_searching = true;
    EXPECT_EQ(std::set<char>{'B'}, attack_faces(&silver, 20));
    EXPECT_EQ(std::set<int>{4}, initiative_rolls(&gold, 20));
}

TEST_F(DiceDuringSearchTest, AHumanSidesTrialsRollOnTheRealDice) {
    // Gold is human, so its flag brings in no lists and Silver still rolls every value.
    gold.is_searching = true;
    const std::set<int> all_values(initiative_die_values.begin(), initiative_die_values.end());
    EXPECT_EQ(all_values, initiative_rolls(&silver, 300));
}

TEST_F(DiceDuringSearchTest, AttackRollIsNotifiedAlwaysAndReportedOnlyOutsideASearch) {
    std::vector<std::string> lines;
    std::vector<std::intptr_t> line_data;
    std::vector<int> face_counts;
    std::vector<std::string> notified;
    // Records each info text with its data pointer, which for the roll report carries the event id
    // as an integer.
    event_listener info = [&](int, game_state*, const std::string& text, void* data) {
        lines.push_back(text);
        line_data.push_back(reinterpret_cast<std::intptr_t>(data));
    };
    event_listener rolled = [&](int, game_state*, const std::string&, void* data) {
        event_info_attack_dice_roll* roll = static_cast<event_info_attack_dice_roll*>(data);
        face_counts.push_back(roll->face_count);
        notified.push_back(roll->dice);
        EXPECT_EQ(&gold, roll->player);
    };
    game.add_event_listener(EVENT_ID_INFO, &info);
    game.add_event_listener(EVENT_ID_ATTACK_DICE_ROLLED, &rolled);

    const std::string one = game.roll_attack_dice(&gold, nullptr, 1);
    const std::string three = game.roll_attack_dice(&gold, nullptr, 3);
    // During the search the roll is still notified, with face count 1 from the single-entry list,
    // but no info line is written.
    silver.is_searching = true;
    EXPECT_EQ("22", game.roll_attack_dice(&gold, nullptr, 2));
    silver.is_searching = false;

    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Rolled 1 attack die, results " + one, lines[0]);
    EXPECT_EQ("Rolled 3 attack dice, results " + three, lines[1]);
    EXPECT_EQ(EVENT_ID_ATTACK_DICE_ROLLED, line_data[0]);
    EXPECT_EQ((std::vector<std::string>{one, three, "22"}), notified);
    EXPECT_EQ((std::vector<int>{6, 6, 1}), face_counts);
}

TEST_F(DiceDuringSearchTest, RollsReplayFromTheSeed) {
    // Both lists are widened to several entries, so the rolls made during the search vary and the
    // replay compares more than constants.
    silver.is_searching = true;
    silver.other_initiative_values = range(1, 6);
    silver.own_attack_faces = attack_die_faces;
    game.seed_random(11);
    std::string first;
    for (int i = 0; i < 20; ++i)
        first += std::to_string(game.roll_initiative(&gold)) + game.roll_attack_dice(&silver, nullptr, 2);
    game.seed_random(11);
    std::string second;
    for (int i = 0; i < 20; ++i)
        second += std::to_string(game.roll_initiative(&gold)) + game.roll_attack_dice(&silver, nullptr, 2);
    EXPECT_EQ(first, second);
}

} // namespace
