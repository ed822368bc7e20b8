// Every ability type that has a class plays in computer games between the
// shipped warbands: seeded games of cheap minimax and Monte Carlo players,
// counted by the game's own ability-use tally (activations, triggers,
// resolutions and rule answers of the game itself, not of its searches).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "support/shipped_game.h"

namespace {

struct coverage_game {
    std::string silver;
    std::string gold;
    int silver_algorithm;
    int gold_algorithm;
    int seed;
};

std::vector<coverage_game> coverage_games()
{
    const std::vector<std::string> files = shipped_warband_files();
    std::vector<coverage_game> games;
    int seed = 1;
    const char* mode = std::getenv("G86_M");
    const int m = mode ? std::atoi(mode) : 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i; j < files.size(); ++j) {
            const bool even = (i + j) % 2 == 0;
            if (m == 0)
                games.push_back({files[i], files[j], even ? 1 : 3, even ? 3 : 1, seed++});
            else
                games.push_back({files[i], files[j], 1, 1, seed++});
        }
    return games;
}

TEST(ShippedAbilitiesInPlay, EveryAbilityTypeWithAClassPlaysInComputerGames)
{
    ability_use_tally tally;
    for (const coverage_game& g : coverage_games()) {
        shipped_game_settings s;
        s.seed = g.seed;
        s.silver_warband = g.silver;
        s.gold_warband = g.gold;
        s.silver_algorithm = g.silver_algorithm;
        s.gold_algorithm = g.gold_algorithm;
        s.phase_depth = 1;
        s.tree_depth = 1;
        s.iterations = 1;
        s.hybrid_turns = 1;
        s.tally = &tally;
        if (const char* st = std::getenv("G86_S")) s.silver_style = s.gold_style = std::atoi(st);
        const shipped_game_result r = play_shipped_game(s);
        if (const char* dir = std::getenv("G86_LOGS")) {
            std::ofstream out(std::string(dir) + "/game" + std::to_string(g.seed) + ".log");
            for (const std::string& line : r.log) out << line << "\n";
        }
        std::cout << g.silver << " vs " << g.gold << " seed " << g.seed << ": turn " << r.turn << " vp "
                  << r.victory_points[0] << "-" << r.victory_points[1] << (r.decided_by_victory_points ? "" : " UNDECIDED")
                  << "\n";
    }
    std::vector<std::string> silent;
    int with_class = 0;
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        const ability_type_entry& entry = ability_type_entries[i];
        if (entry.use == ability_type_use::named || find_ability_builder(entry.id) == nullptr)
            continue;
        ++with_class;
        const auto row = tally.counts.find(entry.id);
        std::cout << std::setw(60) << std::left << entry.name;
        if (row != tally.counts.end())
            for (long n : row->second)
                std::cout << " " << std::setw(7) << n;
        std::cout << "\n";
        if (tally.total(entry.id) == 0)
            silent.push_back(entry.name);
    }
    std::ostringstream listed;
    for (const std::string& name : silent)
        listed << "\n  " << name;
    EXPECT_TRUE(silent.empty()) << silent.size() << " of the " << with_class << " ability types with a class did not play:" << listed.str();
}

} // namespace
