/*
 * Wires the test game's own reserve, graveyard and out-of-play zones into both players, sets their
 * portal cells and hooks a spawn phase bound to the game. The destructor unhooks it before the
 * spawning member is destroyed, so the game keeps no pointer to it.
 */
#include "support/runner_game.h"

#include "game/piece.h"
#include "game/zone.h"

runner_game::runner_game() {
    silver.reserves = game.silver_reserves;
    silver.graveyard = game.silver_graveyard;
    silver.out_of_play = game.silver_out_of_play;
    silver.portal = cell("A5");
    gold.reserves = game.gold_reserves;
    gold.graveyard = game.gold_graveyard;
    gold.out_of_play = game.gold_out_of_play;
    gold.portal = cell("E1");
    spawning.init(&game);
    game.spawn_phase = &spawning;
}

runner_game::~runner_game() { game.spawn_phase = nullptr; }

// "C3" is looked up as ZONE_C3.
zone* runner_game::cell(const std::string& name) { return game.get_zone_by_name("ZONE_" + name); }

piece* runner_game::creature(player* owner, const std::string& name, const std::string& cell_name) {
    return add_piece(owner, name, "ZONE_" + cell_name);
}

piece* runner_game::location(player* owner, const std::string& name, const std::string& cell_name) {
    // Placed like a creature, then its flags are switched so it counts as a location instead.
    piece* p = add_piece(owner, name, "ZONE_" + cell_name);
    p->is_creature = false;
    p->is_location = true;
    return p;
}

// Only Gold's flag changes; Silver's stays as it is.
void runner_game::set_searching(bool searching) { gold.is_searching = searching; }
