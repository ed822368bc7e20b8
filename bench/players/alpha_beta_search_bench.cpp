// Speed of the alpha-beta search at the default depths (two phases, eight
// moves), in nodes per second, and its heap allocations per node once warm.
//
// The positions are seeded mid-game boards: three pieces a side, with spawn
// and aspect costs, scattered over the cells, some victory points, in one of
// the action phases. The moves are the game's own shifts (each piece once a
// phase, to a neighbouring cell) and the move to the next phase, executed
// and undone through the journal; the evaluation reads the generated zone
// scores and the scoring cells of the rules.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/random/linear_congruential.hpp>

#include "actions/action.h"
#include "actions/action_goto_next_phase.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/ai_player_minmax.h"
#include "players/alpha_beta_search.h"
#include "support/counting_allocator.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

const int default_phase_depth = 2;
const int default_tree_depth = 8;
const int pieces_per_side = 3;

bool contains(const std::vector<piece*>& list, const piece* p) {
    for (const piece* q : list) {
        if (q == p) return true;
    }
    return false;
}

// A shift of one piece to one cell; all of them are made once, up front.
class bench_shift : public action {
public:
    piece* moved;
    zone* to;
    bench_shift(piece* p, zone* z) : moved(p), to(z) {
        player = p->controller;
    }
    bool execute(game_state* game, action_group_list&) override {
        game->shift_piece(moved, moved->zone, to);
        return false;
    }
};

// Every phase offers the move to the next phase; an action phase also
// offers the acting side's shifts of the pieces that have not moved in it.
class bench_phase : public phase {
public:
    std::vector<std::unique_ptr<bench_shift>> shifts;
    std::vector<action*> offer;

    action_group* handle(game_state* game, phase_step step) override {
        if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;
        player* acting = game->get_acting_player();
        offer.clear();
        const int id = game->phases->phase_id_at(game->phases->current_index());
        if (id >= PHASE_ID_ACTION1_P1 && id <= PHASE_ID_ACTION2_P2) {
            for (const auto& s : shifts) {
                if (s->player == acting && s->moved->zone != s->to && !contains(game->shifted_pieces, s->moved) &&
                    is_adjacent(s->moved->zone, s->to)) {
                    offer.push_back(s.get());
                }
            }
        }
        action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
        next->init(acting);
        offer.push_back(next);
        return game->make_action_group(offer);
    }

    static bool is_adjacent(const zone* from, const zone* to) {
        for (const zone* z : from->adjacent) {
            if (z == to) return true;
        }
        return false;
    }
};

struct bench_position {
    std::unique_ptr<game_state> game;
    ai_player_minmax silver{"Silver", 4, default_phase_depth, default_tree_depth};
    ai_player_minmax gold{"Gold", 4, default_phase_depth, default_tree_depth};
    bench_phase phase_object;
    std::vector<std::unique_ptr<piece>> pieces;
    std::vector<action*> candidates;

    explicit bench_position(int seed) {
        log_quiet = true;
        game.reset(new game_state());
        log_quiet = false;
        game_state& g = *game;
        silver.is_silver = true;
        silver.opponent = &gold;
        gold.opponent = &silver;
        g.silver_player = &silver;
        g.gold_player = &gold;
        std::vector<int> ids;
        std::vector<std::string> names;
        std::vector<phase*> phases;
        for (int id = PHASE_ID_INITIATIVE; id <= PHASE_ID_CONQUEST; ++id) {
            ids.push_back(id);
            names.push_back("phase");
            phases.push_back(&phase_object);
        }
        g.phases = new phase_sequence(ids, names, phases);
        g.start_game_done = true;
        g.first_player = g.action_first_player = &silver;
        g.second_player = g.action_second_player = &gold;
        g.init_depth_pools(default_tree_depth);

        boost::rand48 rng(static_cast<boost::int32_t>(seed));
        player* sides[2] = {&silver, &gold};
        for (player* side : sides) {
            for (int i = 0; i < pieces_per_side; ++i) {
                pieces.emplace_back(new piece(side->name + " piece " + std::to_string(i)));
                piece* p = pieces.back().get();
                p->index = static_cast<int>(pieces.size()) - 1;
                p->display_name = p->name;
                p->owner = p->controller = side;
                p->is_creature = true;
                p->power = 1 + random_int(rng, 3);
                p->spawn_cost = 1 + random_int(rng, 4);
                p->aspect_cost_valor = random_int(rng, 1);
                p->aspect_cost_fear = random_int(rng, 1);
                p->zone = g.cells[random_int(rng, static_cast<int>(g.cells.size()) - 1)];
                p->zone->pieces.push_back(p);
                side->pieces.push_back(p);
                g.all_pieces.push_back(p);
                for (zone* cell : g.cells) phase_object.shifts.emplace_back(new bench_shift(p, cell));
            }
        }
        g.victory_points[0] = random_int(rng, 2);
        g.victory_points[1] = random_int(rng, 2);
        const int phase_ids[] = {PHASE_ID_ACTION1_P1, PHASE_ID_ACTION2_P1, PHASE_ID_ACTION1_P2};
        g.phases->current = g.phases->index_of_phase_id(phase_ids[random_int(rng, 2)]);

        // As the game loop does: a step of the game, the side's actions.
        g.search_depth = 0;
        g.build_legal_actions();
        player* acting = g.get_acting_player();
        for (action* a : g.legal_actions) {
            if (a->player == acting) candidates.push_back(a);
        }
    }

    ~bench_position() { delete game->phases; }

    player& acting() { return *game->get_acting_player(); }

    // One decision; answers the number of actions the search executed.
    long decide() {
        const int frames_before = game->frame_counter;
        player& searcher = acting();
        searcher.is_searching = true;
        int value = 0;
        benchmark::DoNotOptimize(search_root(*game, searcher, candidates, nullptr, search_window_low,
                                             search_window_high, default_phase_depth, default_tree_depth, value));
        searcher.is_searching = false;
        return game->frame_counter - frames_before;
    }
};

void BM_AlphaBetaDecision(benchmark::State& state) {
    bench_position position(static_cast<int>(state.range(0)));
    // Warm: the pools and the journal's record lists reach their size.
    for (int i = 0; i < 3; ++i) position.decide();

    long nodes = 0;
    const long before = allocations_so_far();
    for (auto _ : state) nodes += position.decide();
    const long allocated = allocations_so_far() - before;
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["allocs_per_node"] = nodes > 0 ? static_cast<double>(allocated) / static_cast<double>(nodes) : 0.0;
    state.counters["candidates"] = static_cast<double>(position.candidates.size());
}
BENCHMARK(BM_AlphaBetaDecision)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
