/*
 * Wires the hand-built benchmark games together. seat_players links the two players to each other
 * and to the game, give_side_zones copies each side's zone pointers out of the game, and
 * make_turn_phases builds a heap-allocated phase_sequence for the turn.
 */
#include "support/scripted_game.h"

#include <string>
#include <vector>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "players/player.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

void seat_players(game_state& game, player& silver, player& gold) {
    silver.is_silver = true;
    silver.opponent = &gold;
    gold.opponent = &silver;
    game.silver_player = &silver;
    game.gold_player = &gold;
}

void give_side_zones(game_state& game, player& silver, player& gold) {
    silver.reserves = game.silver_reserves;
    silver.graveyard = game.silver_graveyard;
    silver.out_of_play = game.silver_out_of_play;
    gold.reserves = game.gold_reserves;
    gold.graveyard = game.gold_graveyard;
    gold.out_of_play = game.gold_out_of_play;
}

phase_sequence* make_turn_phases(phase* every, phase* spawn) {
    std::vector<int> ids;
    std::vector<std::string> names;
    std::vector<phase*> phases;
    // Walks every integer id from initiative to conquest, so each id in that range gets an entry
    // under the same name "phase".
    for (int id = PHASE_ID_INITIATIVE; id <= PHASE_ID_CONQUEST; ++id) {
        ids.push_back(id);
        names.push_back("phase");
        const bool spawning = id == PHASE_ID_SPAWN_P1 || id == PHASE_ID_SPAWN_P2;
        // When spawn is null, the spawn positions are served by every as well.
        phases.push_back(spawning && spawn != nullptr ? spawn : every);
    }
    return new phase_sequence(ids, names, phases);
}
