/*
 * Checks how phase_sequence moves between positions, using eight traced phases whose enter and
 * exit steps, along with the game's phase events, all land in one trace. Entering runs the phase
 * step, then sends the enter event with the position, then the info text. Leaving sends the event
 * and the text first and runs the exit step last. Advancing runs no exit step, so
 * exit_current_phase is called on its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

// A phase that writes its enter and exit steps into a shared trace, and can
// be told to be skipped.
class traced_phase : public phase {
public:
    std::vector<std::string>* trace = nullptr;
    bool skip = false;

    // Reads the id at the current position, so the trace shows where the sequence stands when the
    // step runs.
    action_group* handle(game_state* game, phase_step step) override {
        int id = game->phases->phase_id_at(game->phases->current_index());
        if (step == PHASE_STEP_ENTER) trace->push_back("enter step " + std::to_string(id));
        if (step == PHASE_STEP_EXIT) trace->push_back("exit step " + std::to_string(id));
        return nullptr;
    }
    bool should_skip(game_state*, int) override { return skip; }
};

struct PhaseSequenceTest : ::testing::Test {
    game_state game{true};
    player silver{"Silver"};
    player gold{"Gold"};
    std::vector<std::string> trace;
    // Indexed by phase id, which the constructor relies on for ids running from 0 for initiative
    // to 7 for conquest.
    traced_phase phases[8];
    event_listener listener = [this](int id, game_state*, const std::string& text, void* data) {
        // The event's data is read as an integer: the position for enter and exit events, and the
        // event id for info lines. Empty text adds no space.
        std::intptr_t value = reinterpret_cast<std::intptr_t>(data);
        trace.push_back(std::to_string(id) + " " + text + (text.empty() ? "" : " ") + std::to_string(value));
    };

    PhaseSequenceTest() {
        silver.is_silver = true;
        game.silver_player = &silver;
        game.gold_player = &gold;
        std::vector<int> ids;
        std::vector<phase*> objects;
        for (int id = PHASE_ID_INITIATIVE; id <= PHASE_ID_CONQUEST; ++id) {
            ids.push_back(id);
            phases[id].trace = &trace;
            objects.push_back(&phases[id]);
        }
        // The sequence is allocated here and deleted by the destructor.
        game.phases = new phase_sequence(ids,
                                         {"Initiative", "Spawn P1", "Spawn P2", "Action 1 P1", "Action 2 P1",
                                          "Action 1 P2", "Action 2 P2", "Conquest"},
                                         objects);
        for (int id : {EVENT_ID_INFO, EVENT_ID_PHASE_ENTER, EVENT_ID_PHASE_EXIT})
            game.add_event_listener(id, &listener);
        game.commit_frame(nullptr);
    }
    ~PhaseSequenceTest() override { delete game.phases; }
};

TEST_F(PhaseSequenceTest, PositionsWrapAndPhaseIdsAreFoundByPosition) {
    phase_sequence& sequence = *game.phases;
    EXPECT_EQ(0, sequence.next_index(7));
    EXPECT_EQ(4, sequence.next_index(3));
    EXPECT_EQ(7, sequence.index_of_phase_id(PHASE_ID_CONQUEST));
    // Ids outside 0 to 7 are not found and give -1.
    EXPECT_EQ(-1, sequence.index_of_phase_id(8));
    EXPECT_EQ(-1, sequence.index_of_phase_id(-1));
    EXPECT_EQ("Initiative", sequence.current_phase_name());
}

TEST_F(PhaseSequenceTest, EnteringRunsThePhaseStepThenNotifiesThenAnnounces) {
    game.phases->current = 4;
    game.journal_next_phase(game.phases);
    EXPECT_EQ(5, game.phases->current_index());
    EXPECT_EQ((std::vector<std::string>{"enter step 5", "203 5", "1 Entering phase Action 1 P2 203"}), trace);
}

TEST_F(PhaseSequenceTest, LeavingNotifiesThenAnnouncesThenRunsThePhaseStep) {
    game.phases->current = 7;
    game.phases->exit_current_phase(&game);
    EXPECT_EQ(7, game.phases->current_index());
    EXPECT_EQ((std::vector<std::string>{"204 7", "1 Exiting phase Conquest 204", "exit step 7"}), trace);
}

TEST_F(PhaseSequenceTest, SkippedPhasesAreNeitherEnteredNorLeft) {
    phases[PHASE_ID_SPAWN_P1].skip = true;
    phases[PHASE_ID_SPAWN_P2].skip = true;
    // Starting from position 0 with both spawn phases skipped, the sequence lands on 3, and only
    // that phase is entered.
    game.journal_next_phase(game.phases);
    EXPECT_EQ(3, game.phases->current_index());
    EXPECT_EQ((std::vector<std::string>{"enter step 3", "203 3", "1 Entering phase Action 1 P1 203"}), trace);
}

TEST_F(PhaseSequenceTest, WhileASideSearchesTheEventsAreSentButNoTextIsRaised) {
    gold.is_searching = true;
    game.phases->exit_current_phase(&game);
    game.journal_next_phase(game.phases);
    // The exit of 0 and the entry to 1 still run their steps and send 204 and 203, but no info
    // text is raised.
    EXPECT_EQ((std::vector<std::string>{"204 0", "exit step 0", "enter step 1", "203 1"}), trace);
}

}  // namespace
