/*
 * Builds the same hand-made game tree in a main test game and in each copy, keeping each copy's
 * counterpart list in copy order beside the main game's candidates. Afterwards the copies can be
 * linked to the main game as its worker copies.
 */
#include "support/mirrored_games.h"

mirrored_games::mirrored_games(int copy_count) {
    for (int i = 0; i < copy_count; ++i) copies.emplace_back(new test_game());
}

tree_move* mirrored_games::move(const std::string& label, player& side, int points) {
    moves.emplace_back(new tree_move(label, &side, points));
    return moves.back().get();
}

void mirrored_games::build(const tree_builder& builder) {
    main.start_action_phase(4);
    candidates = builder(*this, main, *main.game.silver_player, *main.game.gold_player);
    main.phase_object.offered = candidates;
    // Cleared first so that a repeated build leaves exactly one counterpart list per copy.
    counterparts.clear();
    for (auto& copy : copies) {
        copy->start_action_phase(4);
        counterparts.push_back(builder(*this, *copy, *copy->game.silver_player, *copy->game.gold_player));
        copy->phase_object.offered = counterparts.back();
    }
}

void mirrored_games::attach_copies() {
    // Cleared first so repeated calls do not list a copy twice.
    main.game.worker_copies.clear();
    for (auto& copy : copies) main.game.worker_copies.push_back(&copy->game);
}
