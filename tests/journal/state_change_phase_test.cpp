/*
 * Checks that a journaled phase move is undone together with whatever entering the phase
 * journaled. counting_phase counts its ENTER steps through journal_set_int, so its count rolls
 * back along with the sequence. The fixture puts three such phases in one sequence whose
 * current_index starts at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

// A phase that journals a change when it is entered, and can be skipped.
class counting_phase : public phase {
public:
    int entered = 0;
    bool skip = false;

    action_group* handle(game_state* game, phase_step step) override {
        // The count goes through the journal rather than a plain increment, so undoing the frame
        // returns it to 0. A bare ++entered would survive the undo.
        if (step == PHASE_STEP_ENTER) game->journal_set_int(&entered, entered + 1);
        return nullptr;
    }
    bool should_skip(game_state*, int) override { return skip; }
};

struct PhaseRecordTest : ::testing::Test {
    game_state game;
    counting_phase a, b, c;
    phase_sequence sequence{{0, 1, 2}, {"A", "B", "C"}, {&a, &b, &c}};
};

TEST_F(PhaseRecordTest, NextPhaseUndoRestoresPositionAndWhatEnteringChanged) {
    game.journal_next_phase(&sequence);
    int frame = game.commit_frame(nullptr);
    EXPECT_EQ(1, sequence.current_index());
    EXPECT_EQ(1, b.entered);

    game.undo_to_frame(frame);
    EXPECT_EQ(0, sequence.current_index());
    EXPECT_EQ(0, b.entered);
}

TEST_F(PhaseRecordTest, NextPhaseSkipsAndWrapsAndRestartReturnsToFirst) {
    b.skip = true;
    game.journal_next_phase(&sequence);
    EXPECT_EQ(2, sequence.current_index());
    EXPECT_EQ(0, b.entered);
    game.journal_next_phase(&sequence);
    EXPECT_EQ(0, sequence.current_index());
    EXPECT_EQ(1, a.entered);
    game.journal_next_phase(&sequence);
    game.journal_restart_phases(&sequence);
    EXPECT_EQ(0, sequence.current_index());

    // Every move above is still open. Committing them as one frame and undoing it restores index 0
    // and zeroes the counts of a and c.
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(0, sequence.current_index());
    EXPECT_EQ(0, a.entered);
    EXPECT_EQ(0, c.entered);
}

}  // namespace
