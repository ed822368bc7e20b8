#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "actions/action.h"
#include "abilities/catalogue/ability_types.h"
#include "game/ability_use_tally.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/state_change.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/piece_directory_scope.h"
#include "support/random_chooser.h"
#include "support/shipped_game.h"
#include "support/state_dump.h"

namespace {

// Whole games of the shipped pieces and example warband, both sides played
// by seeded random choosers: every game must come to a real end, replay
// identically, and every action offered on the way must undo exactly.

std::string shipped(const std::string& relative) { return std::string(OSKELMOOR_SOURCE_DIR) + "/" + relative; }

// A side's chooser that, before choosing, may try every offered action on
// the real game state and take it back, checking that the state comes back
// whole; it also writes down what was chosen.
struct checking_chooser {
    random_chooser picker;
    // Every how many choices the trial runs; 0 never.
    int trial_every = 0;
    int choices = 0;
    int trials = 0;
    std::vector<std::string> chosen;
    std::vector<std::string> mismatches;

    explicit checking_chooser(std::uint32_t seed) : picker(seed) {}

    void install(game_state* game, const player* side) {
        const int slot = side->is_silver ? 0 : 1;
        game->choosers.callbacks[slot] = &checking_chooser::choose;
        game->choosers.contexts[slot] = this;
    }

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        checking_chooser* self = static_cast<checking_chooser*>(context);
        ++self->choices;
        if (self->trial_every > 0 && self->choices % self->trial_every == 0) self->try_each(game, actions);
        action* pick = random_chooser::choose(game, actions, counterparts, &self->picker);
        if (pick != nullptr) self->chosen.push_back(pick->to_string());
        return pick;
    }

    // Executes each action through the journal and undoes its frame; the
    // generator is put back too, since the journal does not hold it. Besides
    // the state, the records not yet closed into a frame must be the same
    // ones after the undo: a trial's undo must not take them along.
    void try_each(game_state* game, const std::vector<action*>& actions) {
        const std::string before = dump_state(*game);
        const std::vector<state_change*> open_before = game->changes;
        for (action* a : actions) {
            if (a == nullptr || a->type_id == 1) continue;
            const boost::rand48 saved = game->rng;
            const std::string text = a->to_string();
            const int frame = game->execute_action(a);
            game->undo_to_frame(frame);
            game->rng = saved;
            ++trials;
            const std::string where = "turn " + std::to_string(game->turn) + ": " + text;
            if (dump_state(*game) != before) mismatches.push_back(where);
            if (game->changes != open_before) {
                mismatches.push_back(where + " (open records " + std::to_string(open_before.size()) + " -> " +
                                     std::to_string(game->changes.size()) + ")");
            }
        }
    }
};

struct game_record {
    bool over = false;
    std::string end_text;
    int turn = 0;
    int victory_points[2] = {0, 0};
    std::vector<std::string> silver_choices;
    std::vector<std::string> gold_choices;
    int trials = 0;
    std::vector<std::string> mismatches;
};

game_record play_seeded(int seed, int trial_every, const std::string& silver_warband = shipped("warbands/example.txt"),
                        const std::string& gold_warband = shipped("warbands/example.txt"),
                        ability_use_tally* tally = nullptr) {
    game_record record;
    std::unique_ptr<game_state> game(new game_state(true));
    game->ability_uses = tally;
    game->silver_warband_file = silver_warband;
    game->gold_warband_file = gold_warband;
    game->seed_random(seed);
    std::string message;
    if (!game->setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, 0, message)) {
        ADD_FAILURE() << "seed " << seed << ": " << message;
        return record;
    }
    checking_chooser silver(seed * 2 + 1);
    checking_chooser gold(seed * 2 + 2);
    silver.trial_every = trial_every;
    gold.trial_every = trial_every;
    silver.install(game.get(), game->silver_player);
    gold.install(game.get(), game->gold_player);
    event_recorder over(*game, {EVENT_ID_GAME_OVER});

    game->run_game();

    record.over = game->is_game_over();
    record.end_text = over.heard.empty() ? std::string() : over.heard.back().text;
    record.turn = game->turn;
    record.victory_points[0] = game->victory_points[0];
    record.victory_points[1] = game->victory_points[1];
    record.silver_choices = silver.chosen;
    record.gold_choices = gold.chosen;
    record.trials = silver.trials + gold.trials;
    record.mismatches = silver.mismatches;
    record.mismatches.insert(record.mismatches.end(), gold.mismatches.begin(), gold.mismatches.end());
    return record;
}

// A game that ends has a winner or is a draw; one that stalls with nothing
// to do has not ended, whatever the loop says.
void expect_real_end(const game_record& r, int seed) {
    EXPECT_TRUE(r.over) << "seed " << seed;
    EXPECT_EQ(std::string::npos, r.end_text.find("no legal action")) << "seed " << seed << ": " << r.end_text;
    EXPECT_EQ(0u, r.end_text.find("The game has ended")) << "seed " << seed << ": " << r.end_text;
}

// How many games the soak plays: a few dozen by default, or the number in
// OSKELMOOR_SOAK_GAMES (the long soak sets hundreds).
int soak_games() {
    const char* text = std::getenv("OSKELMOOR_SOAK_GAMES");
    if (text == nullptr) return 24;
    const int n = std::atoi(text);
    return n > 0 ? n : 24;
}

class WholeGameSoak : public ::testing::Test {
protected:
    piece_directory_scope pieces{shipped("pieces")};
};

TEST_F(WholeGameSoak, SeededRandomGamesOfTheShippedPiecesAllEnd) {
    const int games = soak_games();
    int decided = 0;
    for (int seed = 1; seed <= games; ++seed) {
        game_record r = play_seeded(seed, 0);
        expect_real_end(r, seed);
        if (r.end_text.find("has won the game") != std::string::npos) ++decided;
        if (::testing::Test::HasFailure()) break;
    }
    // Random sides fight, destroy and score: some games must be won.
    EXPECT_GT(decided, 0);
}

TEST_F(WholeGameSoak, EveryOfferedActionUndoesExactlyAtSampledSteps) {
    game_record r = play_seeded(7, 5);
    expect_real_end(r, 7);
    EXPECT_GT(r.trials, 100);
    EXPECT_TRUE(r.mismatches.empty()) << r.mismatches.size() << " differ, first: " << r.mismatches.front();
}

// The Driftwardens take control of enemy creatures, and the spawn phase then
// offers the new controller the taken pieces' spawn abilities, giving them
// their new player while the offer is built. Tried at every choice of a game
// where that happens, each action's undo must leave the state, and the
// records not yet closed into a frame, as they were.
TEST_F(WholeGameSoak, EveryChoiceUndoesExactlyWhenControlOfPiecesChanges) {
    const int seed = 2;
    game_record r = play_seeded(seed, 1, shipped("warbands/driftwardens.txt"), shipped("warbands/example.txt"));
    expect_real_end(r, seed);
    EXPECT_GT(r.trials, 1000);
    EXPECT_TRUE(r.mismatches.empty()) << r.mismatches.size() << " differ, first: " << r.mismatches.front();
}

TEST_F(WholeGameSoak, SameSeedPlaysTheSameGameStepForStep) {
    game_record first = play_seeded(3, 0);
    game_record again = play_seeded(3, 0);
    expect_real_end(first, 3);
    EXPECT_EQ(first.silver_choices, again.silver_choices);
    EXPECT_EQ(first.gold_choices, again.gold_choices);
    EXPECT_EQ(first.end_text, again.end_text);
    EXPECT_EQ(first.turn, again.turn);
    EXPECT_FALSE(first.silver_choices.empty());
}

// Every shipped warband against every other and against itself: Silver
// plays the first file by name, Gold the second.
struct warband_pairing {
    std::string silver;
    std::string gold;
    // The pairing as a test name: "<silver>_vs_<gold>", letters, digits and
    // underscores only.
    std::string name;
};

// Shown in the test list and in failures instead of the object's bytes.
void PrintTo(const warband_pairing& p, std::ostream* out) { *out << p.name; }

// The file's name without its directory and ".txt", as a test name.
std::string warband_stem(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string stem = file.substr(start, file.size() - 4 - start);
    for (char& c : stem)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return stem;
}

std::vector<warband_pairing> shipped_warband_pairings() {
    const std::vector<std::string> files = shipped_warband_files();
    std::vector<warband_pairing> pairings;
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i; j < files.size(); ++j)
            pairings.push_back({shipped(files[i]), shipped(files[j]),
                                warband_stem(files[i]) + "_vs_" + warband_stem(files[j])});
    return pairings;
}

// The games each pairing plays in the end-to-end soak: the long soak's
// total (OSKELMOOR_SOAK_GAMES) shared out over the pairings, at least one.
int games_per_pairing() {
    const char* text = std::getenv("OSKELMOOR_SOAK_GAMES");
    const int total = text == nullptr ? 0 : std::atoi(text);
    const int pairings = static_cast<int>(shipped_warband_pairings().size());
    if (total <= 0 || pairings == 0) return 1;
    return (total + pairings - 1) / pairings;
}

class WholeGameSoakPairs : public ::testing::TestWithParam<warband_pairing> {
protected:
    piece_directory_scope pieces{shipped("pieces")};
};

// The name of an ability type id, or the id itself.
std::string soak_ability_type_name(int id) {
    for (std::size_t i = 0; i < ability_type_count; ++i)
        if (ability_type_entries[i].id == id) return ability_type_entries[i].name;
    return std::to_string(id);
}

// How often each ability type was used in the pairing's games, one type a
// line in the order of the type table: a later change that silences a type
// shows as a line that has gone.
void report_soak_uses(const warband_pairing& p, int games, const ability_use_tally& tally) {
    std::cout << p.name << ": ability uses in " << games << " game(s) (activated, triggered, resolved, answered)\n";
    for (const auto& row : tally.counts) {
        std::cout << "  " << soak_ability_type_name(row.first);
        for (long n : row.second) std::cout << " " << n;
        std::cout << "\n";
    }
}

TEST_P(WholeGameSoakPairs, SeededRandomGamesAllComeToARealEnd) {
    const warband_pairing& p = GetParam();
    const int games = games_per_pairing();
    ability_use_tally tally;
    for (int seed = 101; seed < 101 + games; ++seed) {
        game_record r = play_seeded(seed, 0, p.silver, p.gold, &tally);
        expect_real_end(r, seed);
        if (::testing::Test::HasFailure()) break;
    }
    report_soak_uses(p, games, tally);
    EXPECT_FALSE(tally.counts.empty()) << "no ability was used in " << games << " game(s)";
}

// One game tries every offered action at sampled steps and checks the state
// comes back whole; the same seed played again without the trials must then
// make the very same choices, which it can only do if every trial was taken
// back exactly and the game replays from its seed.
TEST_P(WholeGameSoakPairs, SampledUndoIsExactAndTheSameSeedReplays) {
    const warband_pairing& p = GetParam();
    const int seed = 5;
    game_record tried = play_seeded(seed, 7, p.silver, p.gold);
    expect_real_end(tried, seed);
    EXPECT_GT(tried.trials, 0);
    EXPECT_TRUE(tried.mismatches.empty()) << tried.mismatches.size() << " differ, first: " << tried.mismatches.front();
    game_record again = play_seeded(seed, 0, p.silver, p.gold);
    EXPECT_EQ(tried.silver_choices, again.silver_choices);
    EXPECT_EQ(tried.gold_choices, again.gold_choices);
    EXPECT_EQ(tried.end_text, again.end_text);
    EXPECT_EQ(tried.turn, again.turn);
}

INSTANTIATE_TEST_SUITE_P(ShippedWarbands, WholeGameSoakPairs, ::testing::ValuesIn(shipped_warband_pairings()),
                         [](const ::testing::TestParamInfo<warband_pairing>& info) { return info.param.name; });

}  // namespace

// The pairings are read from the warbands directory when the tests are
// listed: an unreadable or empty directory would leave the suite above with
// no test at all, and so passing. This one fails instead.
TEST(WholeGameSoakPairings, EveryShippedWarbandIsPaired) {
    const std::vector<std::string> files = shipped_warband_files();
    ASSERT_GE(files.size(), 2u);
    EXPECT_NE(std::find(files.begin(), files.end(), "warbands/example.txt"), files.end());
    EXPECT_EQ(files.size() * (files.size() + 1) / 2, shipped_warband_pairings().size());
}
