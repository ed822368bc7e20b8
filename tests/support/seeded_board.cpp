/*
 * Builds a seeded benchmark board: three random pieces a side scattered over the cells, every
 * shift made up front, and a phase offering the acting side's shifts in action phases plus the
 * move to the next phase. index_shifts must run after all shifts exist and before the first build,
 * since handle reads its tables. The threaded board makes alike copies from the same seed as
 * worker games and starts the thread pool on them.
 */
#include "support/seeded_board.h"

#include <cstdint>
#include <string>

#include <boost/random/linear_congruential.hpp>

#include "actions/action.h"
#include "actions/action_goto_next_phase.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/ai_thread_pool.h"
#include "support/scripted_game.h"
#include "turns/phase_sequence.h"

namespace {

const int seeded_pieces_per_side = 3;

bool listed_piece(const std::vector<piece*>& list, const piece* p) {
    for (const piece* q : list) {
        if (q == p) return true;
    }
    return false;
}

bool next_to(const zone* from, const zone* to) {
    for (const zone* z : from->adjacent) {
        if (z == to) return true;
    }
    return false;
}

}  // namespace

// A shift of one piece to one cell; all of them are made once, up front.
class bench_shift : public action {
public:
    piece* moved;
    zone* to;
    // The shift acts for the piece's controller when it is made; handle compares this with the
    // acting player.
    bench_shift(piece* p, zone* z) : moved(p), to(z) { player = p->controller; }
    bool execute(game_state* game, action_group_list&) override {
        game->shift_piece(moved, moved->zone, to);
        return false;
    }
    std::string to_string() const override { return moved->name + " to " + to->name; }
};

bench_phase::bench_phase() {}
bench_phase::~bench_phase() {}

action_group* bench_phase::handle(game_state* game, phase_step step) {
    if (step == PHASE_STEP_ENTER) {
        // Leaving the conquest phase enters the initiative phase: a new turn
        // begins, as the game's own initiative phase begins it, so that
        // playouts reach their horizon and the game its last turn. Nobody
        // rolls here: Silver keeps acting first.
        if (game->phases->phase_id_at(game->phases->current_index()) == PHASE_ID_INITIATIVE) {
            game->start_turn();
            // Journaled, so undoing past the turn's start restores the previous order as well.
            game->journal_set_player(&game->first_player, game->silver_player);
            game->journal_set_player(&game->action_first_player, game->silver_player);
            game->journal_set_player(&game->second_player, game->gold_player);
            game->journal_set_player(&game->action_second_player, game->gold_player);
        }
        return nullptr;
    }
    // Only the build step offers anything; other steps answer no group.
    if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;
    player* acting = game->get_acting_player();
    offer.clear();
    const int id = game->phases->phase_id_at(game->phases->current_index());
    if (id >= PHASE_ID_ACTION1_P1 && id <= PHASE_ID_ACTION2_P2) {
        // Piece by piece, the cells beside it in the order of the game's
        // cells: the shifts in the order they were made.
        for (const piece_shifts& own : by_piece) {
            const piece* p = own.moved;
            // A piece already in shifted_pieces gets no further shift this phase.
            if (listed_piece(game->shifted_pieces, p)) continue;
            const int from = cell_place[static_cast<std::size_t>(p->zone->id)];
            if (from < 0) {
                // Off the board: whatever cells its zone lists as beside it.
                for (bench_shift* s : own.to_cell) {
                    if (s->player == acting && p->zone != s->to && next_to(p->zone, s->to)) offer.push_back(s);
                }
                continue;
            }
            // Clearing the lowest bit each round gives the neighbours lowest place first: 0b1010
            // gives place 1, then 3, then stops.
            for (std::uint32_t beside = neighbours[static_cast<std::size_t>(from)]; beside != 0;
                 beside &= beside - 1) {
                bench_shift* s = own.to_cell[static_cast<std::size_t>(__builtin_ctz(beside))];
                if (s->player == acting) offer.push_back(s);
            }
        }
    }
    // The move to the next phase always comes last, so a search taking the last alternative moves
    // on to the next phase.
    action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
    next->init(acting);
    offer.push_back(next);
    return game->make_action_group(offer);
}

void bench_phase::index_shifts(const game_state& game) {
    // Zone ids index cell_place directly, so each must be below ZONE_COUNT; zones not in
    // game.cells stay -1.
    cell_place.assign(ZONE_COUNT, -1);
    for (std::size_t i = 0; i < game.cells.size(); ++i) {
        cell_place[static_cast<std::size_t>(game.cells[i]->id)] = static_cast<int>(i);
    }
    neighbours.assign(game.cells.size(), 0);
    for (std::size_t i = 0; i < game.cells.size(); ++i) {
        for (const zone* z : game.cells[i]->adjacent) {
            const int place = cell_place[static_cast<std::size_t>(z->id)];
            if (place >= 0) neighbours[i] |= std::uint32_t(1) << place;
        }
    }
    by_piece.clear();
    for (const auto& s : shifts) {
        // Shifts are grouped by runs of one piece, so each piece's shifts must be contiguous, as
        // the constructor makes them.
        if (by_piece.empty() || by_piece.back().moved != s->moved) {
            by_piece.push_back(piece_shifts());
            by_piece.back().moved = s->moved;
            by_piece.back().to_cell.assign(game.cells.size(), nullptr);
        }
        // Each shift's target must be a cell, since its place indexes to_cell.
        by_piece.back().to_cell[static_cast<std::size_t>(cell_place[static_cast<std::size_t>(s->to->id)])] = s.get();
    }
}

seeded_board::seeded_board(int seed) {
    // Logging is silenced while the game state is built.
    log_quiet = true;
    game.reset(new game_state());
    log_quiet = false;
    game_state& g = *game;
    seat_players(g, silver, gold);
    g.phases = make_turn_phases(&phase_object);
    g.start_game_done = true;
    g.first_player = g.action_first_player = &silver;
    g.second_player = g.action_second_player = &gold;
    g.init_depth_pools(default_tree_depth);

    // Seeding from the seed makes two boards of one seed draw the same pieces, costs, points and
    // phase.
    boost::rand48 rng(static_cast<boost::int32_t>(seed));
    player* sides[2] = {&silver, &gold};
    for (player* side : sides) {
        for (int i = 0; i < seeded_pieces_per_side; ++i) {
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
            // Every piece gets a shift to every cell; handle then offers only the cells beside the
            // piece.
            for (zone* cell : g.cells) phase_object.shifts.emplace_back(new bench_shift(p, cell));
        }
    }
    phase_object.index_shifts(g);
    g.victory_points[0] = random_int(rng, 2);
    g.victory_points[1] = random_int(rng, 2);
    const int phase_ids[] = {PHASE_ID_ACTION1_P1, PHASE_ID_ACTION2_P1, PHASE_ID_ACTION1_P2};
    g.phases->current = g.phases->index_of_phase_id(phase_ids[random_int(rng, 2)]);
    // The game's own generator takes the same seed, so alike boards also play alike.
    g.rng.seed(static_cast<boost::int32_t>(seed));

    // As the game loop does: a step of the game, the side's actions.
    g.search_depth = 0;
    // Candidates keep only the acting side's actions from this first build, made at depth 0 as in
    // the game loop.
    g.build_legal_actions();
    player* side = g.get_acting_player();
    for (action* a : g.legal_actions) {
        if (a->player == side) candidates.push_back(a);
    }
}

// The phase sequence made in the constructor is deleted here, as make_turn_phases leaves that to
// the caller.
seeded_board::~seeded_board() { delete game->phases; }

player& seeded_board::acting() { return *game->get_acting_player(); }

threaded_seeded_board::threaded_seeded_board(int seed, int threads_) : main(seed), threads(threads_) {
    for (int i = 0; i < threads; ++i) {
        // Each copy comes from the same seed, so its candidates match the main board's one for
        // one; they are kept as counterparts.
        copies.emplace_back(new seeded_board(seed));
        main.game->worker_copies.push_back(copies.back()->game.get());
        counterparts.push_back(copies.back()->candidates);
    }
    log_quiet = true;
    // The pool starts only after every copy is listed in worker_copies.
    init_ai_threads(*main.game, threads);
    log_quiet = false;
}

threaded_seeded_board::~threaded_seeded_board() {
    log_quiet = true;
    uninit_ai_threads(*main.game, threads);
    log_quiet = false;
}

void threaded_seeded_board::follow_generator() {
    // The generator state is copied, so each copy draws the numbers the main game will draw next.
    for (game_state* copy : main.game->worker_copies) copy->rng = main.game->rng;
}

long threaded_seeded_board::frames_executed() const {
    long frames = main.game->frame_counter;
    for (const auto& copy : copies) frames += copy->game->frame_counter;
    return frames;
}
