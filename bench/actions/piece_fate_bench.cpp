// Speed of the actions that decide a piece's fate as a search runs them, and
// proof that a warm search step allocates nothing: a disruption offers its
// destinations and one is taken, a piece is destroyed, another banished,
// sacrificed and removed from the game; then the step is undone and its
// temporaries released.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "actions/action_banish_piece.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_remove_piece_from_game.h"
#include "actions/action_sacrifice_piece.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

class idle_phase : public phase {
public:
    action_group* handle(game_state*, phase_step) override { return nullptr; }
};

struct fate_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    idle_phase phase_object;
    std::vector<piece*> pieces;
    const std::string source_text{"A long enough source text"};

    fate_game() : game(true) {
        seat_players(game, silver, gold);
        give_side_zones(game, silver, gold);
        game.phases = make_turn_phases(&phase_object);
        game.start_game_done = true;
        for (const char* cell : {"ZONE_C3", "ZONE_C3", "ZONE_B2", "ZONE_D4", "ZONE_E5"}) {
            piece* p = new piece("Guardian of the long name");
            p->set_name("Guardian of the long name (" + std::to_string(pieces.size()) + ")");
            p->index = static_cast<int>(pieces.size());
            p->owner = p->controller = &gold;
            p->zone = game.get_zone_by_name(cell);
            p->zone->pieces.push_back(p);
            gold.pieces.push_back(p);
            game.all_pieces.push_back(p);
            pieces.push_back(p);
        }
        game.cells_by_eval_score[1] = game.cells;
        // The disrupted piece's damage entry exists before the steps, as
        // one made by an earlier assignment would.
        game.damage[pieces[0]] = 3;
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    ~fate_game() {
        delete game.phases;
        for (piece* p : pieces) delete p;
    }

    action* top_choice() { return game.resolution_stack.back()->front()->front(); }

    void step() {
        ++game.search_depth;
        const int first = game.frame_counter + 1;
        game.mark_for_disruption(pieces[0]);
        action_disrupt* disrupt = game.take_pooled<action_disrupt>();
        disrupt->init(&silver, pieces[0], false);
        game.execute_action(disrupt);
        game.execute_action(top_choice());

        action_destroy* destroy = game.take_pooled<action_destroy>();
        destroy->init(&silver, pieces[1], &silver);
        game.execute_action(destroy);
        action_banish_piece* banish = game.take_pooled<action_banish_piece>();
        banish->init(&silver, pieces[2], source_text);
        game.execute_action(banish);
        action_sacrifice_piece* sacrifice = game.take_pooled<action_sacrifice_piece>();
        sacrifice->init(&gold, pieces[3], source_text);
        game.execute_action(sacrifice);
        action_remove_piece_from_game* removal = game.take_pooled<action_remove_piece_from_game>();
        removal->init(&silver, pieces[4], source_text);
        game.execute_action(removal);

        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
};

void BM_PieceFateStep(benchmark::State& state) {
    fate_game f;
    // The pooled journal frames come back in turn, each growing its record
    // list to the largest action it has held; enough steps warm them all.
    measure_warm_steps(state, 64, [&] { f.step(); }, "allocs", "a warm search step allocated memory");
}
BENCHMARK(BM_PieceFateStep);

}  // namespace
