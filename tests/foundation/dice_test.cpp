/*
 * Tests the dice module against a game_state whose rand48 generator drives every drawn roll. The
 * fixture fills the die tables and gives the game two computer players. Each test then seeds the
 * generator and compares its state to count the raw draws a roll consumes. Typed dice go through
 * the global ui_input_dice_roll_hook only for a human roller in the primary game outside any
 * search. The primary game notes each typed answer in typed_rolls, and a worker copy replays those
 * answers in order through typed_roll_next. Further tests cover the validation of typed answers,
 * the face evaluators, the subset enumerations, and seed_random's reach into worker copies.
 */
#include <cstdint>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/dice.h"
#include "game/game_state.h"
#include "players/player.h"

namespace {

class Dice : public ::testing::Test {
protected:
    Dice() : silver("Silver"), gold("Gold")
    {
        fill_die_tables();
        game.silver_player = &silver;
        game.gold_player = &gold;
        silver.is_human = false;
        gold.is_human = false;
    }
    // The hooks set by the tests capture test locals by reference, so the global hook is cleared
    // before those locals die and before any later test rolls.
    ~Dice() override { ui_input_dice_roll_hook = nullptr; }

    std::string roll_attack(int count, player* roller)
    {
        return roll_attack_dice(make_dice(count), &game, roller, attack_die_faces);
    }

    game_state game;
    player silver;
    player gold;
};

TEST_F(Dice, GeneratorFollowsRand48)
{
    game.rng.seed(0u);
    // Pins the first raw output after seed 0.
    EXPECT_EQ(game.rng(), 366850414u);

    // A new game state starts as seed 1 gives.
    game_state fresh;
    boost::random::rand48 seeded_one(1u);
    EXPECT_EQ(fresh.rng, seeded_one);
}

TEST_F(Dice, RandomIntDrawCounts)
{
    game.rng.seed(0u);
    boost::random::rand48 before = game.rng;
    EXPECT_EQ(random_int(game.rng, 0), 0);
    // A range of 0 returns 0 and leaves the generator untouched.
    EXPECT_EQ(game.rng, before) << "n = 0 makes no draw";

    boost::random::rand48 raw = game.rng;
    // The range 0..2^31-1 covers every 31-bit raw value, so no draw is rejected and the result is
    // the raw draw itself.
    EXPECT_EQ(random_int(game.rng, 2147483647), static_cast<int>(raw()));
    EXPECT_EQ(game.rng, raw) << "n = 2^31 - 1 makes exactly one raw draw";
}

TEST_F(Dice, UniformDrawsFromSeedZero)
{
    game.rng.seed(0u);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i)
        draws.push_back(random_int(game.rng, 5));
    // Pins six draws in 0..5 from seed 0.
    EXPECT_EQ(draws, (std::vector<int>{1, 4, 0, 5, 3, 4}));
}

// A generator whose next raw draw is the given 31-bit value: the state
// before it is a^-1 * (target - c) mod 2^48.
boost::random::rand48 generator_before_draw(std::uint64_t draw)
{
    const std::uint64_t mask = (std::uint64_t(1) << 48) - 1;
    const std::uint64_t a = 0x5DEECE66Dull;
    std::uint64_t inverse = 1;
    // Newton iteration for the inverse of the odd multiplier modulo 2^48: 1 is right modulo 2, and
    // each step doubles the correct bits, so six steps give 64 ≥ 48 bits.
    for (int i = 0; i < 6; ++i)
        inverse = (inverse * (2 - a * inverse)) & mask;
    // rand48 yields the top 31 of its 48 state bits, so the wanted draw sits at bit 17 with the
    // low bits left zero.
    const std::uint64_t target = draw << 17;
    // Subtracts the rand48 increment 0xB and multiplies by the inverse, undoing one step of state
    // = a * state + 0xB.
    const std::uint64_t state = (inverse * ((target - 0xB) & mask)) & mask;
    boost::random::rand48 rng;
    // The state is streamed in as a decimal number through rand48's operator>>.
    std::istringstream in(std::to_string(state));
    in >> rng;
    return rng;
}

// The bucket of 0..5 is 357913941: the raw draws 2^31 - 2 and 2^31 - 1 are
// rejected and drawn again.
TEST_F(Dice, UniformDrawRejectsTheRemainder)
{
    for (std::uint64_t rejected : {2147483646ull, 2147483647ull}) {
        boost::random::rand48 rng = generator_before_draw(rejected);
        boost::random::rand48 probe = rng;
        ASSERT_EQ(probe(), rejected);
        // The retry's raw draw divided by the bucket width gives the expected value.
        const int expected = static_cast<int>(probe() / 357913941u);
        EXPECT_EQ(random_int(rng, 5), expected);
        // The rejected draw plus the accepted retry make two raw draws.
        EXPECT_EQ(rng, probe) << "two raw draws";
    }
    // The last accepted draw gives 5 in one raw draw.
    boost::random::rand48 rng = generator_before_draw(2147483645ull);
    boost::random::rand48 probe = rng;
    probe();
    EXPECT_EQ(random_int(rng, 5), 5);
    EXPECT_EQ(rng, probe);
}

TEST_F(Dice, SeededAttackRollsArePinned)
{
    game.rng.seed(0u);
    EXPECT_EQ(roll_attack(3, &silver), "21B");
    game.rng.seed(1u);
    EXPECT_EQ(roll_attack(3, &silver), "1mB");

    // Each die consumes two uniform draws.
    game.rng.seed(0u);
    roll_attack(3, &silver);
    boost::random::rand48 after_roll = game.rng;
    game.rng.seed(0u);
    for (int i = 0; i < 6; ++i)
        random_int(game.rng, 5);
    EXPECT_EQ(game.rng, after_roll);
}

TEST_F(Dice, ValueRollOnATableOfThree)
{
    game.rng.seed(0u);
    boost::random::rand48 reference(0u);
    // The reference makes the two draws in 0..2 that the roll should make; the first one picks the
    // index into values.
    int first = random_int(reference, 2);
    random_int(reference, 2);
    const std::vector<int> values = {7, 8, 9};
    EXPECT_EQ(roll_d6_value(make_dice(1), &game, &silver, values), values[static_cast<size_t>(first)]);
    EXPECT_EQ(game.rng, reference);
}

TEST_F(Dice, EmptyRollsAndEmptyTablesDrawNothing)
{
    game.rng.seed(5u);
    boost::random::rand48 before = game.rng;
    // Zero and negative counts, and empty tables, return an empty roll or 0 without drawing.
    EXPECT_EQ(roll_attack(0, &silver), "");
    EXPECT_EQ(roll_attack(-2, &silver), "");
    EXPECT_EQ(roll_d6_value(make_dice(1), &game, &silver, {}), 0);
    EXPECT_EQ(roll_attack_dice(make_dice(2), &game, &silver, {}), "");
    EXPECT_EQ(game.rng, before);
}

TEST_F(Dice, TypedDiceOnlyForAHumanOutsideASearch)
{
    int asked = 0;
    std::vector<std::string> offered;
    ui_input_dice_roll_hook = [&](game_state*, std::string name, const std::vector<std::string>& faces,
                                  int count) {
        ++asked;
        offered = faces;
        EXPECT_EQ(name, "Silver");
        // The hook answers "4" to the one-die value roll and one B per die to the attack roll.
        return count == 1 ? std::string("4") : std::string(static_cast<size_t>(count), 'B');
    };
    game.typed_dice = true;
    silver.is_human = true;
    game.rng.seed(3u);
    boost::random::rand48 before = game.rng;

    EXPECT_EQ(roll_attack(2, &silver), "BB");
    EXPECT_EQ(offered, attack_die_faces);
    EXPECT_EQ(roll_d6_value(make_dice(1), &game, &silver, d6_values), 4);
    // The value roll offers the faces of d6_values as strings.
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(game.rng, before) << "typed rolls draw nothing";

    // A computer roller, a search on either side, or typed dice off: drawn.
    gold.is_searching = true;
    EXPECT_EQ(roll_attack(2, &silver).size(), 2u);
    gold.is_searching = false;
    silver.is_searching = true;
    EXPECT_EQ(roll_attack(2, &silver).size(), 2u);
    silver.is_searching = false;
    EXPECT_EQ(roll_attack(2, &gold).size(), 2u);
    game.typed_dice = false;
    EXPECT_EQ(roll_attack(2, &silver).size(), 2u);
    // The main game notes what was typed, in order.
    game.typed_dice = true;
    // Only the two typed answers were noted, in the order they were given.
    EXPECT_EQ(game.typed_rolls, (std::vector<std::string>{"BB", "4"}));
}

// A worker copy never asks the user: it replays the main game's typed rolls
// with the answers the main game noted, in order, drawing nothing, and draws
// a roll only when no answer is left (the main game drew that one too).
TEST_F(Dice, AWorkerCopyTakesTheMainGamesTypedAnswersInOrder)
{
    int asked = 0;
    ui_input_dice_roll_hook = [&](game_state*, std::string, const std::vector<std::string>&, int) {
        ++asked;
        return std::string("1");
    };
    game.is_primary = false;
    game.typed_dice = true;
    silver.is_human = true;
    game.typed_rolls = {"B3", "5"};
    game.typed_roll_next = 0;
    game.rng.seed(3u);
    const boost::random::rand48 before = game.rng;

    EXPECT_EQ(roll_attack(2, &silver), "B3");
    EXPECT_EQ(roll_d6_value(make_dice(1), &game, &silver, d6_values), 5);
    EXPECT_EQ(game.rng, before);
    // A computer's roll, or one in a search, is drawn and takes no answer.
    game.typed_rolls.push_back("M");
    EXPECT_EQ(roll_attack(1, &gold).size(), 1u);
    silver.is_searching = true;
    EXPECT_EQ(roll_attack(1, &silver).size(), 1u);
    silver.is_searching = false;
    EXPECT_EQ(roll_attack(1, &silver), "M");
    EXPECT_EQ(game.typed_roll_next, 3u);

    const boost::random::rand48 drawn_from = game.rng;
    // With the answers used up, the roll is drawn, the hook is still never called and nothing is
    // appended.
    EXPECT_EQ(roll_attack(2, &silver).size(), 2u);
    EXPECT_NE(game.rng, drawn_from);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(game.typed_rolls.size(), 3u);
}

TEST_F(Dice, TypedRollsAreAcceptedOnlyAsExactlyTheAskedFaces)
{
    std::vector<std::string> twelve;
    for (int value = 1; value <= 12; ++value)
        twelve.push_back(std::to_string(value));
    struct typed_case {
        const char* typed;
        const std::vector<std::string>* faces;
        int count;
        bool accepted;
    };
    // An attack answer must have exactly count characters, each an exact, case-matching face, with
    // no spaces; a value answer must equal one face as a whole string, so "10" passes but "+5" and
    // "5 " do not.
    const typed_case cases[] = {
        {"B", &attack_die_faces, 1, true},
        {"B2m", &attack_die_faces, 3, true},
        {"B2", &attack_die_faces, 3, false},
        {"B2mM", &attack_die_faces, 3, false},
        {"B2x", &attack_die_faces, 3, false},
        {"b", &attack_die_faces, 1, false},
        {" B", &attack_die_faces, 1, false},
        {"", &attack_die_faces, 1, false},
        {"4", &attack_die_faces, 1, false},
        {"10", &twelve, 1, true},
        {"12", &twelve, 1, true},
        {"1", &twelve, 1, true},
        {"13", &twelve, 1, false},
        {"0", &twelve, 1, false},
        {"+5", &twelve, 1, false},
        {"5 ", &twelve, 1, false},
    };
    for (const typed_case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\" for " + std::to_string(c.count));
        EXPECT_EQ(c.accepted, typed_roll_accepted(c.typed, *c.faces, c.count));
    }
}

TEST_F(Dice, ARefusedTypedRollIsAskedForAgain)
{
    std::vector<std::string> answers;
    std::vector<int> counts;
    // Each call pops the next prepared answer, so the sequence shows how many times the roller
    // asked and with what count.
    ui_input_dice_roll_hook = [&](game_state*, std::string, const std::vector<std::string>&, int count) {
        counts.push_back(count);
        const std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    game.typed_dice = true;
    silver.is_human = true;

    answers = {"B", "B2x", "B2m"};
    EXPECT_EQ(roll_attack(3, &silver), "B2m");
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));

    // A value die reads one whole value: 12 is twelve, not one.
    std::vector<int> twelve;
    for (int value = 1; value <= 12; ++value)
        twelve.push_back(value);
    counts.clear();
    answers = {"13", "1 2", "12"};
    EXPECT_EQ(roll_d6_value(make_dice(1), &game, &silver, twelve), 12);
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(answers.empty());
}

TEST_F(Dice, TablesAreFilledOnce)
{
    EXPECT_EQ(attack_die_faces, (std::vector<std::string>{"1", "2", "3", "B", "M", "m"}));
    EXPECT_EQ(d6_values, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_FALSE(initiative_die_values.empty());
    EXPECT_EQ(initiative_die_values.front(), 1);
    std::vector<int> before = initiative_die_values;
    // A second fill leaves the tables as they were rather than appending to them.
    fill_die_tables();
    EXPECT_EQ(initiative_die_values, before);
}

TEST(DiceEvaluators, DamageBladesAndDisplay)
{
    EXPECT_EQ(dice_damage("12B3Mm"), 6);
    EXPECT_EQ(count_blade_faces("12B3Mm"), 1);
    EXPECT_EQ(dice_damage(""), 0);
    // Only upper-case B counts as a blade: "BBMb" gives 2.
    EXPECT_EQ(count_blade_faces("BBMb"), 2);
    EXPECT_EQ(join_dice_faces(""), "");
    EXPECT_EQ(join_dice_faces("B"), "B");
    EXPECT_EQ(join_dice_faces("12B"), "1,2,B");
}

TEST(DiceEvaluators, FaceSubsets)
{
    // Subsets follow mask order over the faces as given, each subset sorted: for "1B1" the masks
    // give 1, B, 1B, 1, 11, 1B, 11B. With both flags set the empty subset and repeats drop out,
    // and the limit of 2 removes 11B.
    EXPECT_EQ(dice_face_subsets("1B1", true, true, 2), (std::vector<std::string>{"1", "B", "1B", "11"}));
    EXPECT_EQ(dice_face_subsets("1B1", false, false, 3),
              (std::vector<std::string>{"", "1", "B", "1B", "1", "11", "1B", "11B"}));
    EXPECT_EQ(dice_face_subsets("", true, true, 3), std::vector<std::string>{});
    EXPECT_EQ(dice_face_subsets("", false, true, 0), std::vector<std::string>{""});
    // Faces sort by character code: upper case before lower case.
    EXPECT_EQ(dice_face_subsets("mM", true, true, 2), (std::vector<std::string>{"m", "M", "Mm"}));
}

TEST(DiceEvaluators, AllSubsetsInMaskOrder)
{
    // These addresses are only compared, never dereferenced.
    piece* a = reinterpret_cast<piece*>(0x10);
    piece* b = reinterpret_cast<piece*>(0x20);
    piece* c = reinterpret_cast<piece*>(0x30);
    using list = std::vector<piece*>;
    // Bit i of the mask selects element i, and a true flag leaves out the empty set.
    EXPECT_EQ(all_subsets({a, b, c}, true),
              (std::vector<list>{{a}, {b}, {a, b}, {c}, {a, c}, {b, c}, {a, b, c}}));
    EXPECT_EQ(all_subsets({a}, false), (std::vector<list>{{}, {a}}));
    EXPECT_EQ(all_subsets({}, true), std::vector<list>{});
}

} // namespace

namespace {

// The raw state of a generator, as the 48-bit number it holds.
std::string state_of(const boost::random::rand48& rng)
{
    std::ostringstream out;
    out << rng;
    return out.str();
}

TEST(SeedRandom, SeedsTheGameAndItsWorkerCopies)
{
    game_state game;
    game_state copy(true);
    game.worker_copies.push_back(&copy);

    // The rand48 seeding places the seed in the upper 32 bits above the fixed low word 0x330E, so
    // seed 0 gives 0x330E and seed 1 gives 0x1330E.
    game.seed_random(0);
    EXPECT_EQ(state_of(game.rng), std::to_string(0x330E));
    EXPECT_EQ(game.get_seed(), 0);
    EXPECT_EQ(copy.rng, game.rng);

    game.seed_random(1);
    EXPECT_EQ(state_of(game.rng), std::to_string(0x1330E));

    // Only the seed's 32 bits enter the state.
    game.seed_random(-2);
    // -2 enters as its 32-bit pattern 0xFFFFFFFE, while get_seed still reports -2.
    EXPECT_EQ(state_of(game.rng), std::to_string((std::uint64_t(0xFFFFFFFEu) << 16) | 0x330E));
    EXPECT_EQ(game.get_seed(), -2);
    EXPECT_EQ(copy.rng, game.rng);

    // Seed -1 takes the current time, so the stored seed must fall between the two readings.
    const long before = static_cast<long>(std::time(nullptr));
    game.seed_random(-1);
    const long after = static_cast<long>(std::time(nullptr));
    EXPECT_GE(game.get_seed(), static_cast<int>(before));
    EXPECT_LE(game.get_seed(), static_cast<int>(after));
}

} // namespace
