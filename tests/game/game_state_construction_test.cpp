/*
 * Checks how game_state seeds its random generator and what its constructor sets up. The seeding
 * tests compare the streamed generator state with the srand48 layout: the seed's 32 bits sit above
 * a fixed low 16 bits of 0x330E. A seed of -1 draws the seed from the clock, and reseeding also
 * reaches every registered worker copy. The construction tests show that a game built with true
 * leaves the piece files and the rules file unread, while false loads them. The shared tables are
 * filled once, and a fresh game starts with its pinned initial values.
 */
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/dice.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece_definitions.h"
#include "game/tag_letters.h"
#include "support/piece_directory_scope.h"
#include "support/temp_file.h"

namespace {

// The generator's 48-bit state, as rand48 writes it.
std::string generator_state(const game_state& game)
{
    // The test expects the generator to stream its state as the same decimal text that state_text
    // builds.
    std::ostringstream out;
    out << game.rng;
    return out.str();
}

std::string state_text(unsigned long long state)
{
    return std::to_string(state);
}

TEST(GameStateSeeding, SeedsAsSrand48)
{
    game_state game(true);
    struct row {
        int seed;
        unsigned long long state;
    };
    // For example, 12345 becomes (12345 << 16) | 0x330E. A seed of -2 enters as 0xFFFFFFFE, its
    // 32-bit pattern, not sign-extended to 48 bits.
    const row rows[] = {
        {0, 0x330E},
        {1, 0x1330E},
        {12345, (12345ULL << 16) | 0x330E},
        // Other negative seeds enter as their 32 bits.
        {-2, (0xFFFFFFFEULL << 16) | 0x330E},
        {2147483647, (0x7FFFFFFFULL << 16) | 0x330E},
    };
    for (const row& r : rows) {
        game.seed_random(r.seed);
        EXPECT_EQ(generator_state(game), state_text(r.state)) << "seed " << r.seed;
        // get_seed returns the seed exactly as given, negative ones included.
        EXPECT_EQ(game.get_seed(), r.seed);
    }
}

TEST(GameStateSeeding, MinusOneTakesTheClockAndWorkerCopiesFollow)
{
    game_state game(true);
    game_state copy(true);
    copy.seed = 77;
    // A copy registered here is reseeded along with the game, but its own seed field keeps 77.
    game.worker_copies.push_back(&copy);

    // The clock seed is bracketed by readings taken before and after, so the check holds even if
    // the second changes during the call.
    const long before = static_cast<long>(std::time(nullptr));
    game.seed_random(-1);
    const long after = static_cast<long>(std::time(nullptr));
    EXPECT_GE(game.get_seed(), before);
    EXPECT_LE(game.get_seed(), after);

    game.seed_random(9);
    EXPECT_EQ(generator_state(copy), generator_state(game));
    EXPECT_EQ(copy.seed, 77);
    // Both generators hold equal state, so their next draws agree.
    EXPECT_EQ(copy.rng(), game.rng());
}

TEST(GameStateConstruction, OnlyAMainGameStateLoadsTheProgramWideData)
{
    piece_directory_scope scope(fixture_pieces_directory());
    // The globals are saved here and restored at the end. The temporary rules file sets the limit
    // to 9, and the piece map is cleared so that any loading shows up.
    const std::string saved_rules_file = rules_file_name;
    const int saved_total = warband_miniature_limit_total;
    temp_file rules("<rules><warband_miniature_limit_total>9</warband_miniature_limit_total></rules>", ".conf");
    rules_file_name = rules.path();
    piece_file_map.clear();

    // Output printed during construction is captured and thrown away.
    testing::internal::CaptureStdout();
    {
        // A worker still builds its zones and cells but loads no piece files and leaves the limit
        // alone.
        game_state worker(true);
        EXPECT_TRUE(piece_file_map.empty());
        EXPECT_EQ(warband_miniature_limit_total, saved_total);
        EXPECT_EQ(worker.all_zones.size(), 31u);
        EXPECT_EQ(worker.cells.size(), 25u);
    }
    {
        game_state main_game(false);
        EXPECT_EQ(piece_file_map.count("Brass Sentinel"), 1u);
        EXPECT_EQ(warband_miniature_limit_total, 9);
        EXPECT_EQ(main_game.all_zones.size(), 31u);
    }
    testing::internal::GetCapturedStdout();

    rules_file_name = saved_rules_file;
    warband_miniature_limit_total = saved_total;
}

TEST(GameStateConstruction, FillsTheSharedTablesOnceAndAWorkerCopyKeepsThem)
{
    game_state first(true);
    EXPECT_EQ(silver_tag_letters.size(), 26u);
    EXPECT_EQ(silver_tag_letters.front(), 'A');
    EXPECT_EQ(silver_tag_letters.back(), 'Z');
    EXPECT_EQ(gold_tag_letters.front(), 'a');
    EXPECT_EQ(gold_tag_letters.back(), 'z');
    EXPECT_EQ(attack_die_faces, (std::vector<std::string>{"1", "2", "3", "B", "M", "m"}));
    EXPECT_EQ(d6_values, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Changing the die sides after the first construction does not rebuild initiative_die_values,
    // so the tables are filled only once.
    const std::vector<int> initiative = initiative_die_values;
    const int saved_sides = num_sides_initiative_die;
    num_sides_initiative_die = 3;
    game_state later(true);
    EXPECT_EQ(initiative_die_values, initiative);
    EXPECT_EQ(silver_tag_letters.size(), 26u);
    num_sides_initiative_die = saved_sides;
}

TEST(GameStateConstruction, StartsWithNoGameOverAndNoWinner)
{
    game_state game(true);
    EXPECT_FALSE(game.is_game_over());
    EXPECT_EQ(game.get_winner(), nullptr);
    EXPECT_EQ(game.venom_clear_event, 204);
    EXPECT_EQ(game.expiring_effects.size(), 6u);
    // The three action lists start with room for at least 100 entries.
    EXPECT_GE(game.legal_actions.capacity(), 100u);
    EXPECT_GE(game.acting_player_actions.capacity(), 100u);
    EXPECT_GE(game.other_player_actions.capacity(), 100u);
}

} // namespace
