// Speed of the undo journal, and proof that a warm execute-and-undo cycle
// allocates nothing: the benchmark counts every operator new of its loop.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"
#include "journal/state_change.h"
#include "support/warm_allocations.h"

namespace {

void BM_ExecuteAndUndoScalarAndListRecords(benchmark::State& state) {
    game_state game;
    int number = 0;
    bool flag = false;
    // Three distinct addresses serve as two pieces and a zone; no piece or zone object is built.
    int storage[3];
    piece* p1 = reinterpret_cast<piece*>(&storage[0]);
    piece* p2 = reinterpret_cast<piece*>(&storage[1]);
    zone* z1 = reinterpret_cast<zone*>(&storage[2]);
    std::vector<piece*> pieces{p1, p2};
    std::vector<zone*> zones{z1};
    std::vector<int> ints{1, 2, 3};
    int_piece_hook first, hook, last;
    // Three hooks in the final layer put the one unregistered in each cycle between first and
    // last.
    register_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &first);
    register_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &hook);
    register_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &last);
    // Commits the setup, so the undo in each cycle stops at the state built here.
    game.commit_frame(nullptr);
    // Each cycle commits its records and undoes to that frame: number goes from 0 to 1 and back to
    // 0, and the lists and hook layers return as they were, so every cycle starts alike.
    auto cycle = [&]() {
        game.journal_set_int(&number, number + 1);
        game.journal_set_bool(&flag, !flag);
        game.journal_piece_list(STATE_CHANGE_OP_ADD, &pieces, p2);
        game.journal_piece_list(STATE_CHANGE_OP_REMOVE, &pieces, p1);
        game.journal_zone_list(STATE_CHANGE_OP_EMPTY, &zones, nullptr);
        game.journal_int_list(STATE_CHANGE_OP_REMOVE, &ints, 2);
        // The same hook joins power_modifiers while still in defense_modifiers, until the next
        // line removes it there.
        register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &hook);
        unregister_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &hook);
        game.undo_to_frame(game.commit_frame(nullptr));
    };
    measure_warm_steps(state, 4, cycle, "allocations_per_cycle", "a warm execute-and-undo cycle allocated memory");
}
BENCHMARK(BM_ExecuteAndUndoScalarAndListRecords);

}  // namespace
