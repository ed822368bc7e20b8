// The special attack by piece attribute, as Marksman's Measure gives it:
// one attack per target and different attribute value, all starting in the
// owner's cell, reported before any runs; the attribute words and values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "actions/action_special_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "marksman_board.h"
#include "support/state_dump.h"

namespace {

struct SpecialAttackByAttribute : marksman_board {};

// Brute and Sentry are the targets; Marksman, Squire and Scout, with power
// 2, 2 and 4, the attribute pieces.
TEST_F(SpecialAttackByAttribute, EachTargetGetsOneAttackPerDifferentValueFromTheOwnersCell) {
    special_attack_single_piece_attribute* measure = this->measure();
    ASSERT_NE(nullptr, measure);
    EXPECT_EQ("power", measure->attribute_name);
    EXPECT_TRUE(measure->has_valid_target(&g));
    const std::string before = dump_state(g);
    const int frame = activate(measure);

    const std::vector<action_special_attack*> attacks = next_attacks();
    std::vector<std::string> shown;
    std::vector<int> dice;
    for (action_special_attack* a : attacks) {
        shown.push_back(a->to_string());
        dice.push_back(a->num_attack_dice);
        EXPECT_EQ(c3, a->cell);
        EXPECT_EQ(c3, a->target_cell);
        EXPECT_EQ(std::vector<piece*>{marksman}, a->attackers);
        EXPECT_EQ(1u, a->defenders.size());
        EXPECT_EQ(nullptr, a->parent);
    }
    EXPECT_EQ((std::vector<std::string>{"Marksman: Measure: power=2: Attack in C3 against Brute",
                                        "Marksman: Measure: power=4: Attack in C3 against Brute",
                                        "Marksman: Measure: power=2: Attack in C3 against Sentry",
                                        "Marksman: Measure: power=4: Attack in C3 against Sentry"}),
              shown);
    EXPECT_EQ((std::vector<int>{2, 4, 2, 4}), dice);
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());

    // Later changes do not reach an offered attack.
    scout->power = 1;
    take("Marksman: Measure: power=4: Attack in C3 against Sentry");
    EXPECT_TRUE(next_offer().empty());
    ASSERT_EQ(3u, events.heard.size());
    EXPECT_EQ("Marksman: Measure: power=4 starting in [C3]: number of attack dice 4", events.heard[1].text);
    scout->power = 4;

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(SpecialAttackByAttribute, WithoutATargetNothingIsOfferedButTheUseIsReported) {
    const int first = g.frame_counter + 1;
    zone* a1 = g.get_zone_by_name("ZONE_A1");
    g.move_piece(brute, c3, a1, false, nullptr);
    g.move_piece(sentry, sentry->zone, a1, false, nullptr);
    g.commit_frame(nullptr);
    EXPECT_FALSE(measure()->has_valid_target(&g));
    activate(measure());
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
    g.undo_to_frame(first);
}

// Power, defense and life are asked of the rules; any other attribute
// (the spawn cost, or a name the loader did not know) has no word and 0.
TEST_F(SpecialAttackByAttribute, TheAttributeGivesItsWordAndValue) {
    struct attribute_case {
        int type;
        const char* word;
        int value;
    };
    scout->defense = 3;
    scout->life = 5;
    scout->spawn_cost = 6;
    for (const attribute_case& c : {attribute_case{PIECE_ATTRIBUTE_POWER, "power", 4},
                                    attribute_case{PIECE_ATTRIBUTE_DEFENSE, "defense", 3},
                                    attribute_case{PIECE_ATTRIBUTE_LIFE, "life", 5},
                                    attribute_case{PIECE_ATTRIBUTE_SPAWN_COST, "", 0},
                                    attribute_case{-1, "", 0}}) {
        special_attack_single_piece_attribute a(marksman, {}, {}, c.type, 0, "Gauge", "",
                                                ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
        EXPECT_EQ(c.word, a.attribute_name) << c.type;
        EXPECT_EQ(c.value, a.attribute_value(&g, scout)) << c.type;
    }
}

}  // namespace
