#include "support/mirrored_games.h"

#include "foundation/enumerations.h"

namespace {

void prepare(test_game& t) {
    t.game.scoring_cell_masks[0] = t.game.scoring_cell_masks[1] = 0;
    t.game.start_game_done = true;
    t.game.first_player = t.game.action_first_player = t.game.silver_player;
    t.game.second_player = t.game.action_second_player = t.game.gold_player;
    t.set_phase(PHASE_ID_ACTION1_P1);
    t.game.init_depth_pools(4);
    t.game.search_depth = 0;
}

}  // namespace

mirrored_games::mirrored_games(int copy_count) {
    for (int i = 0; i < copy_count; ++i) copies.emplace_back(new test_game());
}

tree_move* mirrored_games::move(const std::string& label, player& side, int points) {
    moves.emplace_back(new tree_move(label, &side, points));
    return moves.back().get();
}

void mirrored_games::build(const tree_builder& builder) {
    prepare(main);
    candidates = builder(*this, main, *main.game.silver_player, *main.game.gold_player);
    main.phase_object.offered = candidates;
    counterparts.clear();
    for (auto& copy : copies) {
        prepare(*copy);
        counterparts.push_back(builder(*this, *copy, *copy->game.silver_player, *copy->game.gold_player));
        copy->phase_object.offered = counterparts.back();
    }
}

void mirrored_games::attach_copies() {
    main.game.worker_copies.clear();
    for (auto& copy : copies) main.game.worker_copies.push_back(&copy->game);
}
