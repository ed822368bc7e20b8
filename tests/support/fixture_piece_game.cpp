/*
 * Builds a game from test piece files and two warband texts and gives helpers to find pieces and
 * zones and to move pieces. play_fixture_piece_game plays such a game to its end with two random
 * choosers and a recorder, and returns what the recorder heard and the final state.
 */
#include "support/fixture_piece_game.h"

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/event_recorder.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"

fixture_piece_game::fixture_piece_game(const std::string& directory, const std::string& silver_warband,
                                       const std::string& gold_warband, int seed)
    : warband_text_game(directory, silver_warband, gold_warband, seed) {
    // Whether setup worked, and its message, are kept for the caller instead of failing here.
    ready = game->setup_game(1, 1, 1, 2, 10, 1, 4, 4, false, 0, message);
}

fixture_piece_game::~fixture_piece_game() {}

piece* fixture_piece_game::find(const std::string& name, int nth) const {
    for (piece* p : game->all_pieces) {
        if (p->name != name) continue;
        // nth counts down at each piece with the name; nth 1 gives the second match. A negative
        // nth never matches, so the test fails.
        if (nth-- == 0) return p;
    }
    ADD_FAILURE() << "no piece " << name;
    return nullptr;
}

zone* fixture_piece_game::at(const std::string& name) const {
    // "C3" becomes "ZONE_C3"; a name that already starts with "ZONE_" is used as it is.
    zone* z = game->get_zone_by_name(name.compare(0, 5, "ZONE_") == 0 ? name : "ZONE_" + name);
    if (z == nullptr) ADD_FAILURE() << "no zone " << name;
    return z;
}

void fixture_piece_game::move(piece* p, const std::string& zone_name) {
    game->move_piece(p, p->zone, at(zone_name), false, "Test");
}

played_fixture_game play_fixture_piece_game(const std::string& silver_warband, const std::string& gold_warband,
                                            int seed, std::initializer_list<int> ids, bool avoid_undo) {
    fixture_piece_game f(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces", silver_warband, gold_warband, seed);
    played_fixture_game result;
    EXPECT_TRUE(f.ready) << f.message;
    if (!f.ready) return result;
    game_state* g = f.game.get();
    // With seed 3 the choosers get 7 and 8, so the two sides never share a seed.
    random_chooser silver(seed * 2 + 1);
    random_chooser gold(seed * 2 + 2);
    silver.avoid_undo = gold.avoid_undo = avoid_undo;
    silver.install(g, g->silver_player);
    gold.install(g, g->gold_player);
    // The recorder starts after setup, so events raised during setup are not heard.
    event_recorder heard(*g, ids);
    g->run_game();
    result.lines = heard.lines();
    result.dump = dump_state_by_value(*g);
    result.over = g->is_game_over();
    return result;
}
