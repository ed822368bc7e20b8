// Game setup: turns a freshly built game state into a game ready to start,
// with its two players, their zones, the loaded and placed warbands and the
// verdict on their legality.

#include <string>
#include <vector>

#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/tag_letters.h"
#include "game/warband_files.h"
#include "game/zone.h"
#include "players/ai_player_hybrid.h"
#include "players/ai_player_mc.h"
#include "players/ai_player_minmax.h"
#include "players/ai_thread_pool.h"
#include "players/human_player.h"
#include "players/player.h"

namespace {

// The side's player by the algorithm of the command line: 0 a person at the
// console, 1 minimax, 2 Monte Carlo, 3 the hybrid of the two.
player* make_player(int algorithm, const std::string& name, int style, int phase_depth, int tree_depth,
                    int mc_iterations, int hybrid_turns) {
    switch (algorithm) {
    case 0:
        return new human_player(name);
    case 2:
        return new ai_player_mc(name, style, mc_iterations, phase_depth, tree_depth);
    case 3:
        return new ai_player_hybrid(name, style, mc_iterations, hybrid_turns, phase_depth, tree_depth);
    default:
        return new ai_player_minmax(name, style, phase_depth, tree_depth);
    }
}

// A computer side's chooser comes from its class; a human side keeps the
// console's, installed before setup.
void install_chooser(game_state* game, player* p, int side) {
    if (p->is_human) return;
    ai_player* computer = static_cast<ai_player*>(p);
    game->choosers.contexts[side] = computer;
    game->choosers.callbacks[side] = computer->chooser(game);
}

}  // namespace

bool game_state::setup_game(int silver_algorithm, int gold_algorithm, int phase_depth, int tree_depth,
                            int mc_iterations, int hybrid_turns, int silver_style, int gold_style, bool dice_input,
                            int threads, std::string& message) {
    worker_thread_count = threads;
    typed_dice = dice_input;
    // Lists for every depth an alpha-beta search reaches are made ahead only
    // when a side searches so; the playouts of a Monte Carlo side go a few
    // depths down, whose lists are made as they are first reached.
    // (make_player: 0 a human, 2 Monte Carlo, any other an alpha-beta search
    // or the hybrid, which uses one.)
    const bool alpha_beta = (silver_algorithm != 0 && silver_algorithm != 2) ||
                            (gold_algorithm != 0 && gold_algorithm != 2);
    init_depth_pools(alpha_beta ? tree_depth : 0);

    silver_player = make_player(silver_algorithm, silver_name, silver_style, phase_depth, tree_depth, mc_iterations,
                                hybrid_turns);
    install_chooser(this, silver_player, 0);
    gold_player = make_player(gold_algorithm, gold_name, gold_style, phase_depth, tree_depth, mc_iterations,
                              hybrid_turns);
    install_chooser(this, gold_player, 1);
    own_players.push_back(silver_player);
    own_players.push_back(gold_player);

    silver_player->reserves = zones_by_id[ZONE_SILVER_RESERVES];
    silver_player->graveyard = zones_by_id[ZONE_SILVER_GRAVEYARD];
    silver_player->out_of_play = zones_by_id[ZONE_SILVER_OUT_OF_PLAY];
    silver_player->spawn_pool = spawn_pools[0];
    gold_player->reserves = zones_by_id[ZONE_GOLD_RESERVES];
    gold_player->graveyard = zones_by_id[ZONE_GOLD_GRAVEYARD];
    gold_player->out_of_play = zones_by_id[ZONE_GOLD_OUT_OF_PLAY];
    gold_player->spawn_pool = spawn_pools[1];

    // The portals come from the rules; a side whose portal names no cell has
    // none.
    for (zone* z : all_zones) {
        if (z->portal[0]) silver_player->portal = z;
        if (z->portal[1]) gold_player->portal = z;
    }

    // The main game names each piece it cannot find; the worker copies,
    // which read the same files, stay quiet.
    if (!load_warbands(silver_warband_file, gold_warband_file, is_primary, message)) return false;
    // Every piece needs a tag letter to be told apart from its twins.
    if (!warbands_fit_tag_letters(message)) return false;
    tag_warband_pieces(silver_warband, silver_tag_letters);
    tag_warband_pieces(gold_warband, gold_tag_letters);

    setup_player_side(silver_player, silver_warband, true);
    setup_player_side(gold_player, gold_warband, false);

    // Both are checked before either verdict is read; Silver's is reported
    // first.
    std::string silver_reason;
    std::string gold_reason;
    int silver_result = check_warband(this, silver_warband, silver_reason);
    int gold_result = check_warband(this, gold_warband, gold_reason);
    if (silver_result != 0) {
        message = "Silver warband is not legal, " + silver_reason;
        return false;
    }
    if (gold_result != 0) {
        message = "Gold warband is not legal, " + gold_reason;
        return false;
    }

    // Each side starts controlling every piece of its warband.
    silver_player->pieces = silver_warband;
    gold_player->pieces = gold_warband;

    // The worker threads serve the computer sides; the worker copies, set
    // up before this game, are there for them.
    if ((!silver_player->is_human || !gold_player->is_human) && threads > 0) init_ai_threads(*this, threads);

    if (silver_warband.empty() || gold_warband.empty()) {
        if (is_primary) {
            if (silver_warband.empty())
                log_and_notice_line("Silver warband file " + silver_warband_file + " names no piece");
            if (gold_warband.empty())
                log_and_notice_line("Gold warband file " + gold_warband_file + " names no piece");
        }
        message = "Need at least 1 piece in a warband to play";
        return false;
    }
    message = "Warbands have been verified, ready to start";
    return true;
}
