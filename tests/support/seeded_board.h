#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "players/ai_player_minmax.h"
#include "turns/action_chooser.h"
#include "turns/phase.h"

class action;
class game_state;
class piece;
class zone;

// The default look-ahead of the computer opponents.
const int default_phase_depth = 2;
const int default_tree_depth = 8;

class bench_shift;

// Every phase offers the move to the next phase; an action phase also
// offers the acting side's shifts of the pieces that have not moved in it.
// Entering the initiative phase starts the next turn.
class bench_phase : public phase {
public:
    // Every piece's shift to every cell, piece by piece, each piece's in the
    // order of the game's cells.
    std::vector<std::unique_ptr<bench_shift>> shifts;
    std::vector<action*> offer;

    bench_phase();
    ~bench_phase() override;
    action_group* handle(game_state* game, phase_step step) override;
    // Indexes the shifts once they are all made, so that an offer reads
    // each piece's neighbouring cells instead of scanning every shift.
    void index_shifts(const game_state& game);

private:
    // One piece's shifts by the place of their cell in the game's cells.
    struct piece_shifts {
        piece* moved = nullptr;
        std::vector<bench_shift*> to_cell;
    };
    std::vector<piece_shifts> by_piece;
    // A zone's place in the game's cells, by zone id; -1 off the board.
    std::vector<int> cell_place;
    // The cells beside each cell, a bit per place in the game's cells, so
    // that the lowest bit first gives them in the order of the cells.
    std::vector<std::uint32_t> neighbours;
};

// A seeded mid-game board for the search benchmarks and the search
// signature tests: three pieces a side,
// with spawn and aspect costs, scattered over the cells, some victory
// points, in one of the action phases. The moves are the game's own shifts
// (each piece once a phase, to a neighbouring cell) and the move to the next
// phase, executed and undone through the journal; the evaluation reads the
// generated zone scores and the scoring cells of the rules. Leaving the
// conquest phase starts the next turn, so a game played on reaches its last
// turn. Two boards made with one seed are alike, so one can serve as the
// other's worker copy.
struct seeded_board {
    std::unique_ptr<game_state> game;
    ai_player_minmax silver{"Silver", 4, default_phase_depth, default_tree_depth};
    ai_player_minmax gold{"Gold", 4, default_phase_depth, default_tree_depth};
    bench_phase phase_object;
    std::vector<std::unique_ptr<piece>> pieces;
    // The acting side's actions, built as the game loop does at a step.
    std::vector<action*> candidates;

    explicit seeded_board(int seed);
    ~seeded_board();

    player& acting();
};

// A seeded board with as many worker copies (alike boards) as threads, and
// the worker pool started on them while it lasts (no pool for 0 threads).
struct threaded_seeded_board {
    seeded_board main;
    std::vector<std::unique_ptr<seeded_board>> copies;
    counterpart_lists counterparts;
    int threads;

    threaded_seeded_board(int seed, int threads_);
    ~threaded_seeded_board();
    threaded_seeded_board(const threaded_seeded_board&) = delete;
    threaded_seeded_board& operator=(const threaded_seeded_board&) = delete;

    // The copies' counterparts of the candidates; null without threads.
    counterpart_lists* worker_actions() { return threads > 0 ? &counterparts : nullptr; }
    // As the game loop does before a decision: the copies take the main
    // game's generator state.
    void follow_generator();
    // The journal frames closed so far on the main game and every copy.
    long frames_executed() const;
};
