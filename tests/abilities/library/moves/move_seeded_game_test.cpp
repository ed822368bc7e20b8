// Whole seeded games in which both sides carry the move fixture's abilities
// (a single and a multiple move to activate, a single and a multiple move
// that trigger each turn), with worker copies following the main game; and
// the piece listing of the fixture files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "support/game_with_copies.h"
#include "support/program_run.h"
#include "support/random_chooser.h"

namespace {

std::size_t lines_with_text(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

struct played_moves {
    game_with_copies::outcome outcome;
    // "<id> <targets>" of every resolution report, in order.
    std::vector<std::string> reports;
    int turn = 0;
};

played_moves play_with_moves(int seed) {
    // Each side's first Grub carries the herder's moves, in the main game
    // and in every copy alike.
    game_with_copies played(seed, 2, game_with_copies::with_file_abilities({"moves/herder.qpd"}));
    game_state* game = played.game.get();
    random_chooser pickers[2] = {random_chooser(91), random_chooser(92)};
    pickers[0].install(game, game->silver_player);
    pickers[1].install(game, game->gold_player);
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_ACTIVATED, EVENT_ID_ABILITY_TRIGGERED,
                   EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY, EVENT_ID_GAME_OVER});
    played_moves result;
    event_listener reported = [&result](int, game_state*, const std::string&, void* data) {
        const event_info_ability_resolved* info = static_cast<event_info_ability_resolved*>(data);
        std::string line = std::to_string(info->ability_type_id);
        if (info->untargeted) line += " untargeted";
        for (const piece* p : info->targets) line += " " + p->name;
        result.reports.push_back(line);
    };
    game->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &reported);
    // The copies listen too, so that their listener lists match.
    event_listener ignored = [](int, game_state*, const std::string&, void*) {};
    for (const auto& copy : played.copies) copy->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &ignored);

    game->run_game();

    played.record(result.outcome);
    result.turn = game->turn;
    game->remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &reported);
    for (const auto& copy : played.copies) copy->remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &ignored);
    return result;
}

TEST(MoveSeededGame, ReplaysIdenticallyAndKeepsTheWorkerCopiesEqual) {
    const played_moves first = play_with_moves(73);
    EXPECT_TRUE(first.outcome.over);
    ASSERT_GT(first.turn, 3);
    // Every move was used and pieces were moved by them.
    for (const char* used : {"'Hop' activated", "'Herd' activated", "'Drift' triggered", "'Rush' triggered"}) {
        EXPECT_GT(lines_with_text(first.outcome.lines, used), 0u) << used;
    }
    for (const char* moved_by : {"1500 Hop: ", "1500 Herd: ", "ability 'Drift': ", "ability 'Rush': "}) {
        std::size_t moves = 0;
        for (const std::string& line : first.outcome.lines) {
            if (line.find(moved_by) != std::string::npos && line.find(" was moved from ") != std::string::npos) ++moves;
        }
        EXPECT_GT(moves, 0u) << moved_by;
    }
    EXPECT_FALSE(first.reports.empty());
    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const played_moves again = play_with_moves(73);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.reports, again.reports);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.turn, again.turn);
}

// The full piece listing prints each move's label and text as the file
// gives them.
TEST(MoveListing, TheFixturePiecesListTheirMoves) {
    const program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const std::string& expected :
         {std::string("ability_pieces/moves/mover.qpd: triggered_abilities/triggered_ability[2]: calculation "
                      "num_to_move_calculation missing, counts as 0\nMover\n"),
          std::string("(0):Leap - Move an enemy to a neighbouring cell.\n(1):Recall - Move the Scout anywhere.\n"),
          std::string("(2):March - Two enemies take two steps each; then banish an enemy.\n"),
          std::string("Wander - When a phase begins, the Sentry may step aside.\n"
                      "Stampede - When a phase ends, enemies run; then destroy one.\n"),
          std::string("Herder\n1\n1 1|1\n(0):Hop - Move an ally to a neighbouring cell.\n(0):Herd - Two creatures "
                      "take up to two steps each; then banish an enemy.\nDrift - Each turn an ally may drift to a "
                      "neighbouring cell.\nRush - Each turn any number of creatures may take a step.\n")}) {
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
    }
}

}  // namespace
