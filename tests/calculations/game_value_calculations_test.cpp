/*
 * Checks the calculations that read game-wide state: victory point totals, initiative values and
 * their gap, and six-sided rolls drawn from the game's random generator. Each test sets fields of
 * a condition_board's game directly and compares what evaluate returns for the asking ability and
 * the object handed in. Rule hooks are pushed into a hook layer as pointers to local objects and
 * cleared after use. The dice tests copy the seeded generator to predict each draw and collect
 * announcements with an event_recorder. The last test makes every calculation type from XML and
 * counts allocations over a warm evaluation pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>
#include <tinyxml.h>

#include "actions/action_regular_attack.h"
#include "calculations/calculation_reader.h"
#include "calculations/combined_victory_points.h"
#include "calculations/d6_roll_result.h"
#include "calculations/initiative_die_roll_result.h"
#include "calculations/initiative_value.h"
#include "calculations/initiative_values_difference.h"
#include "calculations/victory_points_ability_owning_piece_controller.h"
#include "foundation/condition_types.h"
#include "foundation/dice.h"
#include "foundation/name_tables.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"
#include "support/event_recorder.h"

namespace {

// Kind none, shared by every case that hands nothing in.
const calculation_extra none;

TEST(GameValueCalculations, VictoryPointsOfBothSidesAndOfTheAbilityPiecesController) {
    condition_board b;
    b.game.victory_points[0] = 2;
    b.game.victory_points[1] = 3;
    const combined_victory_points combined;
    const victory_points_ability_owning_piece_controller own;
    EXPECT_EQ("Combined victory point totals", combined.get_description());
    EXPECT_EQ("Victory points for ability owning piece controller ", own.get_description());
    EXPECT_EQ(CALCULATION_TYPE_VICTORY_POINTS_ABILITY_OWNING_PIECE_CONTROLLER, own.type_id);

    EXPECT_EQ(5, combined.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(5, combined.evaluate(&b.game, nullptr, none));
    // Reads the points of the current controller of the ability's piece: Silver's 2, then Gold's 3
    // once Gold holds Seer; no ability or no controller gives 0.
    EXPECT_EQ(2, own.evaluate(&b.game, &b.seer_ability, none));
    b.seer->controller = &b.gold;  // Gold takes the ability's piece
    EXPECT_EQ(3, own.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(0, own.evaluate(&b.game, nullptr, none));
    b.seer->controller = nullptr;
    EXPECT_EQ(0, own.evaluate(&b.game, &b.seer_ability, none));
}

TEST(GameValueCalculations, InitiativeValuesOfThePlayerMeantAndTheirDifference) {
    condition_board b;
    const initiative_value value;
    const initiative_values_difference difference;
    EXPECT_EQ("initiative die roll", value.get_description());
    EXPECT_EQ("initiative values difference", difference.get_description());

    // Before anyone has rolled this turn.
    EXPECT_EQ(-1, value.evaluate(&b.game, &b.seer_ability, none));
    // The value reads -1 before anyone rolls, and the gap between the two unrolled values is 0.
    EXPECT_EQ(0, difference.evaluate(&b.game, &b.seer_ability, none));

    b.game.initiative_rolls[0] = 2;
    b.game.initiative_rolls[1] = 5;
    EXPECT_EQ(2, value.evaluate(&b.game, &b.seer_ability, none));
    // The gap is the distance between the two values, |2 - 5| = 3, and it is the same whichever
    // side asks.
    EXPECT_EQ(3, difference.evaluate(&b.game, &b.seer_ability, none));
    // A Gold piece handed in names Gold.
    EXPECT_EQ(5, value.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.brute)));
    EXPECT_EQ(3, difference.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.brute)));
    EXPECT_EQ(3, difference.evaluate(&b.game, b.ability_of(b.brute), none));

    // The initiative rules change the value; it is not clamped.
    int_player_hook lower_gold = [&b](int* v, game_state*, player* p) {
        // Lowers only Gold's value, by 9, through the modify layer.
        if (p == &b.gold) *v -= 9;
        return true;
    };
    b.game.initiative_value_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&lower_gold);
    // Gold's 5 - 9 = -4 stays negative, and the gap becomes |2 - (-4)| = 6.
    EXPECT_EQ(-4, value.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.brute)));
    EXPECT_EQ(6, difference.evaluate(&b.game, &b.seer_ability, none));
    b.game.initiative_value_modifiers.layers[HOOK_LAYER_MODIFY].clear();

    // Nothing to read: no asking ability (even with a piece handed in), a
    // handed-in object that is not a piece, a piece without a controller.
    action_regular_attack attack;
    EXPECT_EQ(0, value.evaluate(&b.game, nullptr, calculation_extra::of_piece(b.brute)));
    EXPECT_EQ(0, difference.evaluate(&b.game, nullptr, none));
    // An attack handed in names no player, so both give 0 rather than falling back to the
    // ability's piece, which would read Silver's 2.
    EXPECT_EQ(0, value.evaluate(&b.game, &b.seer_ability, calculation_extra::of_attack(&attack)));
    EXPECT_EQ(0, difference.evaluate(&b.game, &b.seer_ability, calculation_extra::of_attack(&attack)));
    b.brute->controller = nullptr;
    EXPECT_EQ(0, value.evaluate(&b.game, &b.seer_ability, calculation_extra::of_piece(b.brute)));
}

// Each evaluation of a roll is a new roll of the six-sided die: the first of
// two draws picks the face, and nothing takes the draws back.
TEST(GameValueCalculations, EachRollDrawsTwiceAndIsAnnouncedOutsideASearch) {
    condition_board b;
    // Collects the text of every event announced under the one id it listens for.
    event_recorder heard(b.game, {407});
    const d6_roll_result d6;
    const initiative_die_roll_result initiative;
    EXPECT_EQ("d6 roll", d6.get_description());
    EXPECT_EQ("initiative die roll", initiative.get_description());
    EXPECT_EQ(CALCULATION_TYPE_INITIATIVE_DIE_ROLL_RESULT, initiative.type_id);

    b.game.seed_random(11);
    // A copy taken right after seeding; drawing from it in the same order predicts every draw that
    // evaluate makes.
    boost::random::rand48 reference = b.game.rng;
    const int first = d6.evaluate(&b.game, &b.seer_ability, none);
    const int second = d6.evaluate(&b.game, &b.seer_ability, none);
    // Each roll takes two draws: the face is the first draw plus one and the second draw is
    // discarded, so the second roll's face comes from the third draw.
    const int draw1 = random_int(reference, 5);
    random_int(reference, 5);
    const int draw3 = random_int(reference, 5);
    random_int(reference, 5);
    EXPECT_EQ(draw1 + 1, first);
    EXPECT_EQ(draw3 + 1, second);
    // Equal generators show that the two rolls used exactly four draws.
    EXPECT_EQ(reference, b.game.rng);
    EXPECT_EQ((std::vector<std::string>{"Silver rolled a d6 die, result " + std::to_string(first),
                                        "Silver rolled a d6 die, result " + std::to_string(second)}),
              heard.texts());

    // The roller is the controller of the ability's piece; the initiative
    // die roll is a d6 roll too.
    b.seer->controller = &b.gold;
    const int third = initiative.evaluate(&b.game, &b.seer_ability, none);
    // The initiative roll follows the same pattern: the fifth draw gives the face, the sixth is
    // discarded, and the announcement names Gold.
    const int draw5 = random_int(reference, 5);
    random_int(reference, 5);
    EXPECT_EQ(draw5 + 1, third);
    EXPECT_EQ("Gold rolled a d6 die, result " + std::to_string(third), heard.texts().back());

    // No roller, no roll.
    b.seer->controller = nullptr;
    // With no controller nothing is drawn or announced: the generator still equals the copy and
    // the recorder still holds three texts.
    EXPECT_EQ(0, d6.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(0, initiative.evaluate(&b.game, nullptr, none));
    EXPECT_EQ(reference, b.game.rng);
    EXPECT_EQ(3u, heard.heard.size());
}

// A person who types dice is asked for the value outside a search; while a
// side searches the die is drawn silently, with no prompt and no event.
TEST(GameValueCalculations, TypedRollsAreAskedOnlyOutsideASearch) {
    condition_board b;
    event_recorder heard(b.game, {407});
    int asked = 0;
    // A global prompt that counts how often it is asked and answers "4"; it is set back to nullptr
    // at the end because it outlives the board.
    ui_input_dice_roll_hook = [&asked](game_state*, std::string, const std::vector<std::string>&, int) {
        ++asked;
        return std::string("4");
    };
    // With a primary game, typed dice and a human roller, the typed answer is used instead of a
    // draw.
    b.game.is_primary = true;
    b.game.typed_dice = true;
    b.silver.is_human = true;
    const d6_roll_result d6;

    EXPECT_EQ(4, d6.evaluate(&b.game, &b.seer_ability, none));
    EXPECT_EQ(1, asked);
    EXPECT_EQ(1u, heard.heard.size());

    // A search by Gold, not by the roller Silver, is enough: the face is drawn from the generator,
    // the prompt is not called and nothing is announced.
    b.gold.is_searching = true;
    const int drawn = d6.evaluate(&b.game, &b.seer_ability, none);
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 6);
    EXPECT_EQ(1, asked);
    EXPECT_EQ(1u, heard.heard.size());
    ui_input_dice_roll_hook = nullptr;
}

// Every calculation a piece file can name, evaluated with every kind of
// object handed in during a search step, allocates nothing once warm.
TEST(GameValueCalculations, AWarmSearchStepThroughEveryCalculationAllocatesNothing) {
    // Without the allocation counter there is nothing to measure, so the test is skipped rather
    // than failed.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    condition_board b;
    // Fills calculation_type_map, which the loop below searches by value to find each type's XML
    // name.
    init_name_tables();
    std::vector<std::unique_ptr<calculation>> made;
    for (int type = 1; type <= 23; ++type) {
        std::string name;
        for (const auto& entry : calculation_type_map) {
            if (entry.second == type) name = entry.first;
        }
        // One element carries a value, a count, a multiple and a multiplier, so the same XML can
        // serve each type.
        const std::string xml = "<h><c><id>" + name +
                                "</id><val>PIECE_ATTRIBUTE_POWER</val><num>1</num><multiple>2</multiple>"
                                "<multiplier>2</multiplier></c></h>";
        TiXmlDocument doc;
        doc.Parse(xml.c_str());
        made.emplace_back(create_calculation(doc.RootElement(), "c"));
        ASSERT_NE(nullptr, made.back()) << name;
    }
    action_regular_attack attack;
    attack.dice_text = "3B1m";
    attack.num_attack_dice = 2;
    // A current battle with dice text and two attack dice gives battle-reading calculations
    // something to read; it is cleared at the end because the attack is local.
    b.game.current_battle = &attack;
    event_info_damage_assigned damage(&b.silver, 2, 0, b.brute, &attack);
    b.seer_ability.context_zone = b.at("C3");
    const calculation_extra extras[] = {none, calculation_extra::of_piece(b.seer),
                                        calculation_extra::of_attack(&attack),
                                        calculation_extra::of_damage_assigned(&damage)};
    // Silver searching makes any roll draw silently, with no prompt or event, as the previous test
    // shows.
    b.silver.is_searching = true;

    auto step = [&]() {
        long total = 0;
        for (const auto& c : made) {
            for (const calculation_extra& e : extras) total += c->evaluate(&b.game, &b.seer_ability, e);
        }
        return total;
    };
    // The first pass warms up, so any allocation made only on first use falls outside the counted
    // pass.
    step();
    start_counting_allocations();
    const long total = step();
    const long allocations = stop_counting_allocations();
    EXPECT_EQ(0, allocations);
    // A nonzero total shows that the counted pass did real work rather than every calculation
    // answering 0.
    EXPECT_NE(0, total);
    b.game.current_battle = nullptr;
}

}  // namespace
