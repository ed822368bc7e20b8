#include "support/game_tree_test.h"

#include "support/turn_move.h"

// The fixture's vector owns every move, so the returned pointer stays valid for the whole test.
tree_move* game_tree_test::move(const std::string& label, player& side, int points) {
    moves.emplace_back(new tree_move(label, &side, points));
    return moves.back().get();
}

tree_move* game_tree_test::turn(const std::string& label, player& side, int points) {
    moves.emplace_back(new turn_move(label, &side, points));
    return moves.back().get();
}

int game_tree_test::moves_run() const {
    int runs = 0;
    // Sums runs over every move the fixture made, whether or not the move was played.
    for (const auto& m : moves) runs += m->runs;
    return runs;
}
