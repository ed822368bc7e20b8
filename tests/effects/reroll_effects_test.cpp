#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "effects/effect_reroll_attack_dice.h"
#include "effects/effect_reroll_initiative_die.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "players/ai_player.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

class reroll_bot : public ai_player {
public:
    explicit reroll_bot(const std::string& name) : ai_player(name, 4) {}
    action_chooser chooser(game_state*) override { return nullptr; }
};

// Silver's Ash strikes in C3; Ash's Second Chance re-rolls the strike's
// attack dice. The game's generator is seeded before each re-roll.
struct RerollTest : combat_board {
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    piece* orc = t.add_piece(&t.gold, "Orc", "ZONE_C3");
    test_effect_creator_ability chance{ash, "Second Chance"};
    action_regular_attack* attack = nullptr;
    event_recorder rerolled{g, {EVENT_ID_ATTACK_DICE_REROLLED}};
    std::vector<std::string> rolled_results;

    RerollTest() {
        chance.player = &t.silver;
        start_play();
        attack = silver_strike(ash);
        // What the event's data says, read while it is raised.
        rerolled.listener = [this](int id, game_state*, const std::string& text, void* data) {
            rerolled.heard.push_back(event_recorder::entry{id, text, data});
            const event_info_attack_dice_roll* info = static_cast<const event_info_attack_dice_roll*>(data);
            rolled_results.push_back(info->dice + " " + std::to_string(info->face_count) + " " + info->player->name);
        };
    }

    // The choice offered for the attack's current results.
    effect_reroll_attack_dice* reroll(const std::string& dice) {
        effect_reroll_attack_dice* e = g.take_pooled<effect_reroll_attack_dice>();
        e->init(&t.silver, &chance, attack, dice);
        return e;
    }
    void show(const std::string& results) {
        attack->dice_text = results;
        g.commit_frame(nullptr);
    }
};

TEST_F(RerollTest, OnlyTheNamedFacesAreRolledAgainEachOnTheFirstDieStillShowingIt) {
    struct row {
        const char* results;
        const char* dice;
        const char* after;  // seed 13
        const char* text;
    };
    // With seed 13 the real die's first rolls are 3, M, 3: a face rolled
    // anew that the dice still wait for may be rolled again in its place.
    const std::vector<row> rows = {
        {"11B", "11", "3MB", "Re-rolled 2 (11) attack dice, new results '3MB'"},
        {"1B1", "1", "3B1", "Re-rolled 1 (1) attack die, new results '3B1'"},
        {"1B1", "11", "3BM", "Re-rolled 2 (11) attack dice, new results '3BM'"},
        {"3MB", "3", "3MB", "Re-rolled 1 (3) attack die, new results '3MB'"},
        {"33m", "33", "M3m", "Re-rolled 2 (33) attack dice, new results 'M3m'"},
        {"11B", "", "11B", "Re-rolled 0 () attack dice, new results '11B'"},
        // A face the results do not show changes nothing and rolls nothing.
        {"11B", "2", "11B", "Re-rolled 1 (2) attack die, new results '11B'"},
        {"11B", "21", "31B", "Re-rolled 2 (21) attack dice, new results '31B'"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.results) + " / " + r.dice);
        show(r.results);
        const std::string before = dump_state(g);
        effect_reroll_attack_dice* e = reroll(r.dice);
        EXPECT_EQ(std::string("Second Chance: Reroll ") + r.dice + " in " + r.results, e->to_string());
        g.seed_random(13);
        rerolled.clear();
        rolled_results.clear();

        const int frame = g.execute_action(e);

        EXPECT_EQ(r.after, attack->dice_text);
        EXPECT_EQ(std::vector<std::string>{r.text}, rerolled.texts());
        EXPECT_EQ(std::vector<std::string>{std::string(r.after) + " 6 Silver"}, rolled_results);
        // The description keeps the results the choice was offered for.
        EXPECT_EQ(std::string("Reroll ") + r.dice + " in " + r.results, e->description);
        g.undo_to_frame(frame);
        EXPECT_EQ(r.results, attack->dice_text);
        EXPECT_EQ(before, dump_state(g));
    }
}

TEST_F(RerollTest, TheSameSeedGivesTheSameFacesAndTheDieMakesItsUsualDraws) {
    // The real die, rolled directly on a game seeded alike, shows the
    // faces the re-roll writes.
    test_game oracle;
    oracle.game.seed_random(1234);
    die one;
    std::string expected;
    for (int i = 0; i < 3; ++i) expected += one.roll_die_face(&oracle.game, attack_die_faces);
    for (int run = 0; run < 2; ++run) {
        show("mmm");
        g.seed_random(1234);
        const int frame = g.execute_action(reroll("mmm"));
        EXPECT_EQ(expected, attack->dice_text);
        g.undo_to_frame(frame);
    }
    // Afterwards both generators stand at the same point.
    EXPECT_EQ(one.roll_die_face(&oracle.game, attack_die_faces), g.roll_attack_dice(&t.gold, nullptr, 1));
}

TEST_F(RerollTest, APersonWhoTypesDiceTypesEachNewFace) {
    std::vector<std::string> typed{"X", "3", "B2", "2"};  // "X" and "B2" are refused
    g.typed_dice = true;
    type_dice([&typed] {
        std::string next = typed.front();
        typed.erase(typed.begin());
        return next;
    });
    show("11B");
    g.execute_action(reroll("11"));
    EXPECT_EQ("32B", attack->dice_text);
    EXPECT_TRUE(typed.empty());
}

// A search hears the re-roll and its new results as play does, only
// without the line.
TEST_F(RerollTest, ASearchingSideDrawsFromItsPreferenceListsAndHearsTheRerollWithoutALine) {
    reroll_bot bot("Silver");
    bot.own_attack_faces = {"2"};
    bot.other_attack_faces = {"m"};
    t.seat_silver(bot);
    bot.is_searching = true;
    struct row {
        player* roller;
        const char* after;
    };
    for (const row& r : {row{&bot, "22B"}, row{&t.gold, "mmB"}}) {
        show("11B");
        rerolled.clear();
        rolled_results.clear();
        chance.player = r.roller;
        const std::string before = dump_state(g);
        const int frame = g.execute_action(reroll("11"));
        EXPECT_EQ(r.after, attack->dice_text);
        EXPECT_EQ(std::vector<std::string>{""}, rerolled.texts());
        EXPECT_EQ(std::vector<std::string>{std::string(r.after) + " 1 " + r.roller->name}, rolled_results);
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
    }
    // Without a list of its own the side rolls the real die.
    bot.own_attack_faces.clear();
    chance.player = &bot;
    show("BBB");
    g.seed_random(13);
    g.execute_action(reroll("BBB"));
    EXPECT_EQ("3M3", attack->dice_text);
}

TEST_F(RerollTest, TwoReRollsOfOneAttackAreEqualOnlyForTheSameFaces) {
    show("11B");
    effect_reroll_attack_dice* ones = reroll("11");
    effect_reroll_attack_dice* ones_again = reroll("11");
    effect_reroll_attack_dice* one = reroll("1");
    effect_reroll_attack_dice* blade = reroll("B");
    EXPECT_TRUE(ones->equals(*ones_again));
    EXPECT_FALSE(ones->equals(*one));
    EXPECT_FALSE(one->equals(*blade));
    // The roller is the source's player when the effect is made.
    chance.player = &t.gold;
    EXPECT_EQ(&t.gold, reroll("B")->roller);
    EXPECT_EQ(&t.silver, ones->roller);
}

TEST(RerollInitiativeDie, ChangesNothing) {
    test_game t;
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_C3");
    test_effect_creator_ability luck(ash, "Luck");
    effect_reroll_initiative_die e;
    e.init(&t.silver, &luck);
    EXPECT_EQ(EFFECT_TYPE_REROLL_INITIATIVE_DIE, e.type_id);
    EXPECT_EQ("Luck: Reroll initiative die", e.to_string());
    const std::string before = dump_state(t.game);
    EXPECT_FALSE(e.apply(&t.game));
    EXPECT_EQ(before, dump_state(t.game));
}

}  // namespace
