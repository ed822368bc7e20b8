/*
 * Drives a seeded fixture game one decision at a time. build raises the search depth and builds
 * the legal actions. take, take_last or advance_to then closes that decision through close, which
 * executes the chosen action, releases the step's temporaries and lowers the depth again. Setup
 * output is captured into printed rather than shown.
 */
#include "support/ability_piece_game.h"

#include <gtest/gtest.h>

#include "actions/action.h"
#include "game/piece.h"
#include "game/zone.h"
#include "turns/phase_sequence.h"

ability_piece_game::ability_piece_game(const std::string& silver_warband, const std::string& gold_warband, int seed)
    : warband_text_game(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces", silver_warband, gold_warband, seed) {
    // Capture starts before setup_game and ends after it, so what setup prints lands in printed
    // and not in the test output.
    testing::internal::CaptureStdout();
    ready = game->setup_game(1, 1, 1, 3, 200, 8, 4, 4, false, 0, message);
    printed = testing::internal::GetCapturedStdout();
}

piece* ability_piece_game::find(const std::string& name, const std::string& zone_name) {
    zone* z = at(zone_name);
    for (piece* p : game->all_pieces) {
        if (p->name == name && p->zone == z) return p;
    }
    ADD_FAILURE() << "no " << name << " in " << zone_name;
    return nullptr;
}

zone* ability_piece_game::at(const std::string& zone_name) { return game->get_zone_by_name(zone_name); }

int ability_piece_game::phase_id() const { return game->phases->phase_id_at(game->phases->current_index()); }

std::vector<std::string> ability_piece_game::build() {
    ++game->search_depth;
    game->build_legal_actions();
    std::vector<std::string> texts;
    for (action* a : game->legal_actions) texts.push_back(a->to_string());
    return texts;
}

void ability_piece_game::take(const std::string& text) {
    for (action* a : game->legal_actions) {
        if (a->to_string() == text) {
            close(a);
            return;
        }
    }
    ADD_FAILURE() << "not offered: " << text;
    // The decision is still closed with no action executed, so the search depth stays matched with
    // the rise in build.
    close(nullptr);
}

void ability_piece_game::take_last() { close(game->legal_actions.empty() ? nullptr : game->legal_actions.back()); }

void ability_piece_game::advance_to(int target) {
    // The 200 steps bound the loop when the phase is never reached with nothing pending.
    for (int guard = 0; guard < 200; ++guard) {
        // The check comes before building, so no decision is left open on return.
        if (phase_id() == target && game->resolution_stack.empty() && game->triggered_queue.empty()) return;
        build();
        take_last();
    }
    ADD_FAILURE() << "phase " << target << " not reached";
}

void ability_piece_game::close(action* chosen) {
    if (chosen != nullptr) game->execute_action(chosen);
    game->release_step_temporaries();
    --game->search_depth;
}
