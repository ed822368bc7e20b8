/*
 * Sets up and drives a seeded game between the two shipped warbands. pick answers both sides'
 * choices from the board's own rand48 generator. The constructor swaps in the project's file names
 * and piece directory, and the destructor puts them back. play_step and stop_at_rich_decision both
 * run step, which builds the legal actions one search depth down and may stop there before the
 * choice; otherwise it asks the acting player and unwinds the depth. take_census counts what is in
 * force on the cells for the stop test.
 */
#include "support/ability_rich_board.h"

#include <algorithm>

#include "actions/action.h"
#include "effects/effect.h"
#include "foundation/dice.h"
#include "foundation/eval_config.h"
#include "foundation/logging.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "players/player.h"

const char* const ability_rich_silver_warband = "warbands/brazen_host.txt";
const char* const ability_rich_gold_warband = "warbands/fenwitch_circle.txt";

namespace {

// Keeps the game's log quiet while it lives.
struct quiet_log {
    // Remembers the setting in force when made, so nested quiet_log objects restore each other in
    // turn.
    bool was = log_quiet;
    quiet_log() { log_quiet = true; }
    ~quiet_log() { log_quiet = was; }
};

} // namespace

ability_census take_census(const game_state& game)
{
    ability_census census;
    for (const piece* p : game.all_pieces) {
        // Pieces with no zone, or in a zone outside game.cells, are skipped.
        if (p->zone == nullptr || std::find(game.cells.begin(), game.cells.end(), p->zone) == game.cells.end())
            continue;
        ++census.pieces_in_play;
        census.with_triggered += p->triggered_abilities.empty() ? 0 : 1;
        census.with_activated += p->activated_abilities.empty() ? 0 : 1;
        census.with_static += p->static_abilities.empty() ? 0 : 1;
    }
    // Each filed entry may hold a null list; every effect in a non-null list counts once.
    for (const auto& filed : game.expiring_effects)
        if (filed.second != nullptr)
            census.lasting_effects += static_cast<int>(filed.second->size());
    return census;
}

action* ability_rich_board::pick(game_state*, std::vector<action*>& actions, counterpart_lists*, void* context)
{
    if (actions.empty())
        return nullptr;
    ability_rich_board* board = static_cast<ability_rich_board*>(context);
    ++board->picks_made;
    // The bound passed is the last index, size minus one. Drawing from picks_ leaves the game's
    // own generator to its dice.
    return actions[static_cast<std::size_t>(random_int(board->picks_, static_cast<int>(actions.size()) - 1))];
}

// The saved copies are taken in the initializer list, before the body overwrites piece_directory.
ability_rich_board::ability_rich_board(const std::string& project_directory, int seed)
    : saved_piece_directory_(piece_directory), saved_piece_files_(piece_file_map), picks_(static_cast<std::int32_t>(seed))
{
    rules_file_name = project_directory + "/rules.conf";
    eval_file_name = project_directory + "/eval.conf";
    piece_directory = project_directory + "/pieces";
    quiet_log quiet;
    game.reset(new game_state(false));
    game_state& g = *game;
    g.silver_warband_file = project_directory + "/" + ability_rich_silver_warband;
    g.gold_warband_file = project_directory + "/" + ability_rich_gold_warband;
    g.seed_random(seed);
    ready = g.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, 0, message);
    for (int side = 0; side < 2; ++side) {
        // Installed after setup, so from here on the callbacks answer every choice of both sides,
        // with this board as context.
        g.choosers.callbacks[side] = &ability_rich_board::pick;
        g.choosers.contexts[side] = this;
    }
}

bool ability_rich_board::play_step()
{
    if (!ready || stalled || game->is_game_over())
        return false;
    quiet_log quiet;
    step(false, 0, 0, 0);
    return !stalled;
}

bool ability_rich_board::step(bool stop_when_rich, int min_turn, int max_turn, std::size_t min_candidates)
{
    game_state& g = *game;
    // As the game loop does, without worker copies.
    ++g.search_depth;
    const std::size_t open_before = g.changes.size();
    const int frames_before = g.frame_counter;
    g.build_legal_actions();
    // A build that opened changes or frames counts as progress, so an empty action list after it
    // does not mark the game stalled.
    const bool build_changed = g.changes.size() != open_before || g.frame_counter != frames_before;
    if (stop_when_rich) {
        candidates.clear();
        acting = nullptr;
        std::vector<action*> other;
        player* other_player = nullptr;
        g.split_actions_by_player(g.legal_actions, candidates, acting, other, other_player);
        const bool enough = acting != nullptr && candidates.size() >= min_candidates;
        // With enough candidates the board stops from min_turn on once the census is rich, or at
        // max_turn whatever the census. The decision stays open with the depth still raised.
        if (enough && ((g.turn >= min_turn && take_census(g).rich()) || g.turn >= max_turn))
            return true;
    }
    const action* chosen = g.ask_acting_player(g.legal_actions, nullptr);
    g.release_step_temporaries();
    --g.search_depth;
    g.forget_unreachable_frames();
    // Nothing can be done and nothing will change: the loop would end the
    // game here.
    stalled = chosen == nullptr && g.legal_actions.empty() && !build_changed;
    return false;
}

bool ability_rich_board::stop_at_rich_decision(int min_turn, int max_turn, std::size_t min_candidates)
{
    quiet_log quiet;
    while (ready && !stalled && !game->is_game_over()) {
        if (step(true, min_turn, max_turn, min_candidates))
            return true;
    }
    acting = nullptr;
    candidates.clear();
    // message is set only when setup worked, so a setup failure keeps its own message.
    if (ready)
        message = "the game ended at turn " + std::to_string(game->turn) + " before an ability-rich decision";
    return false;
}

ability_rich_board::~ability_rich_board()
{
    quiet_log quiet;
    // The game is destroyed under a quiet log before the settings are put back.
    game.reset();
    piece_directory = saved_piece_directory_;
    piece_file_map = saved_piece_files_;
}
