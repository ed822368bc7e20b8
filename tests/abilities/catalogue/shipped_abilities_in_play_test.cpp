// Every ability type that has a class comes into play in computer games
// between the shipped warbands: seeded games of cheap minimax and hybrid
// (minimax with Monte Carlo playouts) players, counted by the game's own
// ability-use tally, which hears the activations, triggers, resolutions and
// rule answers of the game itself and none of its searches.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "game/ability_use_tally.h"
#include "support/shipped_game.h"

namespace shipped_abilities_in_play {

// One game for every pairing of the shipped warbands, each against itself
// too; in turn Silver plays the minimax and Gold the hybrid, or the other
// way round. Both look one phase and one move ahead, the hybrid's playouts
// one turn long, one a candidate.
std::vector<shipped_game_settings> coverage_games()
{
    const std::vector<std::string> files = shipped_warband_files();
    std::vector<shipped_game_settings> games;
    for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i; j < files.size(); ++j) {
            shipped_game_settings s;
            s.seed = static_cast<int>(games.size()) + 1;
            s.silver_warband = files[i];
            s.gold_warband = files[j];
            const bool minimax_first = (i + j + round) % 2 == 0;
            s.silver_algorithm = minimax_first ? 1 : 3;
            s.gold_algorithm = minimax_first ? 3 : 1;
            s.phase_depth = 1;
            s.tree_depth = 1;
            s.iterations = 1;
            s.hybrid_turns = 1;
            games.push_back(s);
        }
    // And one more game of the Tallow Exchange against itself, in which a
    // Tallow Golem, cheaper to spawn once the graveyards fill, comes back
    // from its graveyard.
    shipped_game_settings golem = games.back();
    golem.seed = 126;
    golem.silver_algorithm = 3;
    golem.gold_algorithm = 1;
    games.push_back(golem);
    // And one of the Quillmoot against itself, in which the Wagering Clerk
    // and the Dice-Warden of the Lower Bench change and add attack dice.
    shipped_game_settings dice = golem;
    dice.seed = 125;
    dice.silver_warband = dice.gold_warband = "warbands/quillmoot.txt";
    games.push_back(dice);
    return games;
}

TEST(ShippedAbilitiesInPlay, EveryAbilityTypeWithAClassPlaysInComputerGames)
{
    const std::vector<shipped_game_settings> games = coverage_games();
    ASSERT_GE(games.size(), 42u);
    ability_use_tally tally;
    std::ostringstream undecided;
    for (shipped_game_settings s : games) {
        s.tally = &tally;
        const shipped_game_result r = play_shipped_game(s);
        // The warbands' games end with a winner, not in the draw at the
        // turn limit.
        if (!r.won)
            undecided << "\n  " << s.silver_warband << " against " << s.gold_warband << ", seed " << s.seed
                      << ": turn " << r.turn << ", " << r.victory_points[0] << "-" << r.victory_points[1];
    }
    EXPECT_EQ("", undecided.str()) << "games without a winner:";

    std::ostringstream silent;
    int with_class = 0;
    int silent_count = 0;
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        if (entry.use == ability_type_use::named || find_ability_builder(entry.id) == nullptr)
            continue;
        ++with_class;
        if (tally.total(entry.id) > 0)
            continue;
        ++silent_count;
        silent << "\n  " << entry.name;
    }
    ASSERT_GT(with_class, 0);
    EXPECT_EQ(0, silent_count) << silent_count << " of the " << with_class
                               << " ability types with a class did not play in " << games.size()
                               << " computer games:" << silent.str();
}

} // namespace shipped_abilities_in_play
