#pragma once

#include <vector>

#include "journal/state_change.h"

class encumbered_spawn_points;
class spawn_pool;

// Journal record of a spawn pool's list of encumbered batches: op 1 adds a
// batch, op 2 removes one, op 3 empties the list. Undoing an add hands the
// batch back to its pool as a spare, as nothing else holds it by then. Undo
// restores the list exactly, order included.
class state_change_spawn_pool : public state_change {
public:
    int op;
    spawn_pool* target;
    encumbered_spawn_points* element;
    std::vector<encumbered_spawn_points*> saved;
    // Where apply put or found the batch; -1 when it changed nothing.
    int position;

    state_change_spawn_pool()
        : state_change(STATE_CHANGE_SPAWN_POOL), op(0), target(nullptr), element(nullptr), position(-1) {}

    void init(int op_, spawn_pool* target_, encumbered_spawn_points* element_);
    void init_clear(spawn_pool* target_);
    void apply(game_state*) override;
    void undo(game_state*) override;
    // For an applied record that no undo can reach any more: hands the
    // batches only it holds (the one it removed, or those it emptied out of
    // the list) back to the pool as spares.
    void give_back_held_batches();
};
