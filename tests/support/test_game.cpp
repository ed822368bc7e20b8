/*
 * Builds the test fixture: two players seated with side zones and a phase sequence whose every
 * phase is the one scripted phase_object, which the destructor frees. add_piece links pieces
 * straight into zone, owner and game lists without the journal.
 */
#include "support/test_game.h"

#include "foundation/enumerations.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/scoring_cells.h"
#include "support/scripted_game.h"

// Only the build step answers, with a group of whatever offered holds; builds counts those calls.
action_group* scripted_phase::handle(game_state* game, phase_step step) {
    if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;
    ++builds;
    return game->make_action_group(offered);
}

test_game::test_game() : game(true), silver("Silver"), gold("Gold") {
    seat_players(game, silver, gold);
    give_side_zones(game, silver, gold);
    std::vector<int> ids;
    std::vector<std::string> names;
    std::vector<phase*> phases;
    // One entry for each phase id from PHASE_ID_INITIATIVE to PHASE_ID_CONQUEST, each the same
    // object.
    for (int id = PHASE_ID_INITIATIVE; id <= PHASE_ID_CONQUEST; ++id) {
        ids.push_back(id);
        names.push_back("phase " + std::to_string(id));
        phases.push_back(&phase_object);
    }
    game.phases = new phase_sequence(ids, names, phases);
}

test_game::~test_game() { delete game.phases; }

piece* test_game::add_piece(player* owner, const std::string& name, const std::string& zone_name) {
    pieces.emplace_back(new piece(name));
    piece* p = pieces.back().get();
    // The index is the piece's place in pieces: the first piece gets 0 and the third gets 2.
    p->index = static_cast<int>(pieces.size()) - 1;
    p->owner = owner;
    p->controller = owner;
    // The zone name must exist, since its piece list is used on the next line.
    p->zone = game.get_zone_by_name(zone_name);
    p->zone->pieces.push_back(p);
    owner->pieces.push_back(p);
    game.all_pieces.push_back(p);
    return p;
}

void test_game::set_phase(int phase_id) { game.phases->current = game.phases->index_of_phase_id(phase_id); }

// The silver member stays as it was; only gold's opponent and the game's Silver change.
void test_game::seat_silver(player& computer) {
    computer.is_silver = true;
    computer.opponent = &gold;
    gold.opponent = &computer;
    game.silver_player = &computer;
}

void test_game::start_action_phase(int pool_depth) {
    clear_scoring_cells(game);
    game.start_game_done = true;
    game.first_player = game.action_first_player = game.silver_player;
    game.second_player = game.action_second_player = game.gold_player;
    set_phase(PHASE_ID_ACTION1_P1);
    game.init_depth_pools(pool_depth);
    game.search_depth = 0;
}
