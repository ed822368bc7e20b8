/*
 * Checks the console's start banner and final result line against exact expected text. The banner
 * test sets a fixed seed and two warbands, then compares the whole logged banner. The result test
 * runs three scores through print_final_result and requires the same line on standard output and
 * in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/program_entry.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "support/log_capture.h"

namespace {

TEST(ProgramEntry, StartBannerListsEachWarbandByDefinitionName)
{
    game_state game;
    game.seed_random(12345);
    piece first("Ember Hound");
    piece second("Ember Hound");
    piece third("Gravel Knight");
    // The banner still shows "Ember Hound" for this renamed piece, so warbands are listed by the
    // name each piece was made with, not its shown name.
    second.set_name("Ember Hound (B)");
    game.silver_warband = {&first, &second};
    game.gold_warband = {&third};

    log_capture log;
    log_start_banner(&game);
    // Zero threads, Silver as an AI of style 4 and Gold as human are never set here, so they come
    // from a default game_state.
    EXPECT_EQ("** Oskelmoor (ncurses) version \"2.0.6\") started **\n"
              "\n"
              "Seed: 12345\n"
              "Number of threads: 0\n"
              "Silver player -> AI\n"
              "Silver AI style: 4\n"
              "Minimax w/ AB pruning algorithm being used\n"
              "Phase depth: 2\n"
              "Tree depth: 8\n"
              "Gold player -> Human\n"
              "\n"
              "Silver warband:\n"
              "\tEmber Hound\n"
              "\tEmber Hound\n"
              "\n"
              "Gold warband:\n"
              "\tGravel Knight\n"
              "\n",
              log.text());
}

TEST(ProgramEntry, FinalResultNamesTheWinnerOrNone)
{
    struct row {
        int silver_points;
        int gold_points;
        std::string expected;
    };
    // Silver ahead names Silver's player, Gold ahead names Gold's, equal points name no winner;
    // the "%d" in Gold's name must come out unchanged.
    const row rows[] = {
        {6, 4, "Winning player was Ann; Final score: Silver 6 ---- Gold 4"},
        {1, 3, "Winning player was Bo %d; Final score: Silver 1 ---- Gold 3"},
        {2, 2, "No winner; Final score: Silver 2 ---- Gold 2"},
    };
    for (const row& r : rows) {
        game_state game;
        player silver("Ann");
        player gold("Bo %d");
        silver.is_silver = true;  // as side set-up makes it
        game.silver_player = &silver;
        game.gold_player = &gold;
        game.victory_points[0] = r.silver_points;
        game.victory_points[1] = r.gold_points;

        log_capture log;
        testing::internal::CaptureStdout();
        print_final_result(&game);
        EXPECT_EQ(r.expected + "\n", testing::internal::GetCapturedStdout());
        EXPECT_EQ(r.expected + "\n", log.text());
    }
}

}  // namespace
