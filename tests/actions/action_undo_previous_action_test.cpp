#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "actions/action_undo_previous_action.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/scripted_action.h"
#include "support/shipped_game.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "turns/phase_sequence.h"

namespace {

// A main game state and two worker copies that execute the same actions.
struct UndoTest : ::testing::Test {
    test_game main_game;
    test_game copy1;
    test_game copy2;
    test_game* all[3] = {&main_game, &copy1, &copy2};
    std::deque<scripted_action> made;
    std::string undo_text;
    event_listener undo_listener = [this](int, game_state*, const std::string& text, void*) { undo_text = text; };

    UndoTest() {
        main_game.game.worker_copies = {&copy1.game, &copy2.game};
        for (test_game* t : all) {
            t->gold.is_human = false;
            t->game.add_event_listener(206, &undo_listener);
            t->game.commit_frame(nullptr);
        }
    }

    // Executes, in every game state, an action of the side that leaves its
    // mark in ability_values under the key.
    void play(bool silver, int key) {
        for (test_game* t : all) {
            made.emplace_back("move " + std::to_string(key), silver ? &t->silver : &t->gold);
            made.back().value_key = key;
            t->game.execute_action(&made.back());
        }
    }

    // Records made while the legal actions were built and not yet committed.
    void open_changes() {
        for (test_game* t : all) t->game.journal_set_bool(&t->game.turn_scored, true);
    }

    void undo() {
        action_undo_previous_action undo_action(&main_game.silver);
        EXPECT_EQ("Undo previous action", undo_action.to_string());
        main_game.game.execute_action(&undo_action);
    }
};

TEST_F(UndoTest, TakesBackTheLastHumanActionAndWhatFollowedInTheMainGameAndEveryCopy) {
    play(true, 1);
    play(false, 2);
    const std::string before_second = dump_state(main_game.game);
    const std::string copy_before_second = dump_state(copy1.game);
    play(true, 3);
    play(false, 4);
    open_changes();

    undo();

    EXPECT_EQ(before_second, dump_state(main_game.game));
    EXPECT_EQ(copy_before_second, dump_state(copy1.game));
    for (test_game* t : {&copy1, &copy2}) EXPECT_EQ(dump_state_by_value(main_game.game), dump_state_by_value(t->game));
    EXPECT_FALSE(main_game.game.turn_scored) << "records still open are taken back too";
    EXPECT_TRUE(main_game.game.offer_undo);
    EXPECT_EQ("Undid previous action", undo_text);

    // A second undo goes back past the computer's move to before the first
    // human move.
    undo();
    for (test_game* t : all) EXPECT_TRUE(t->game.ability_values.empty());
    EXPECT_TRUE(main_game.game.undo_marks.empty());
}


bool is_undo_action(const action* a) { return a->type_id == action_undo_previous_action::class_type_id; }

int phase_now(const game_state& game) { return game.phases->phase_id_at(game.phases->current_index()); }

// Silver's person, played by a script through the game loop: picks among
// the actions offered (never the undo, and the end of a phase only when
// nothing else is offered) until the first choice of a turn that follows a
// conquest Silver came out of ahead, so that the conquest's "Proceed" was
// Silver's. There it takes back action after action until the conquest is
// scored again, proceeds, and ends the game at its first choice after the
// conquest.
struct conquest_undoer {
    enum { playing, undoing, proceeded, stopped } stage = playing;
    boost::rand48 picks{static_cast<std::int32_t>(5)};
    // The turn and both sides' victory points when each turn-winner award
    // was about to be counted.
    struct award {
        int turn;
        int points[2];
    };
    std::vector<award> awards;
    std::size_t awards_at_undo = 0;
    int undos = 0;
    int points_at_undo[2] = {0, 0};
    int points_at_stop[2] = {0, 0};
    std::string main_at_stop, copy_at_stop;
    event_listener award_heard = [this](int, game_state* g, const std::string&, void*) {
        awards.push_back({g->turn, {g->victory_points[0], g->victory_points[1]}});
    };

    static action* choose(game_state* g, std::vector<action*>& actions, counterpart_lists*, void* context) {
        return static_cast<conquest_undoer*>(context)->pick(*g, actions);
    }

    action* pick(game_state& g, std::vector<action*>& actions) {
        action* undo = nullptr;
        std::vector<action*> others;
        for (action* a : actions) {
            if (is_undo_action(a)) {
                undo = a;
            } else {
                others.push_back(a);
            }
        }
        if (stage == playing && !awards.empty() && g.turn == awards.back().turn + 1 &&
            g.victory_points[0] > g.victory_points[1]) {
            stage = undoing;
            awards_at_undo = awards.size();
            points_at_undo[0] = g.victory_points[0];
            points_at_undo[1] = g.victory_points[1];
        }
        if (stage == undoing) {
            if (awards.size() == awards_at_undo && undo != nullptr && ++undos < 50) return undo;
            stage = proceeded;
        }
        if (stage == proceeded && phase_now(g) != PHASE_ID_CONQUEST) {
            stage = stopped;
            points_at_stop[0] = g.victory_points[0];
            points_at_stop[1] = g.victory_points[1];
            g.remove_event_listener(EVENT_ID_AWARD_WON_TURN, &award_heard);
            main_at_stop = dump_state_by_value(g);
            copy_at_stop = dump_state_by_value(*g.worker_copies.front());
            g.draw = true;
            return nullptr;
        }
        if (others.size() > 1 && others.back()->to_string() == "Proceed to next phase") others.pop_back();
        return others[static_cast<std::size_t>(random_int(picks, static_cast<int>(others.size()) - 1))];
    }
};

// A person who owns the conquest's "Proceed" and takes back the first
// actions of the next turn takes back the conquest's scoring with it: the
// conquest is scored again from the points it started from, and the turn's
// winner gains its points once, in the main game and in the worker copy
// alike.
TEST(HumanUndo, TakingBackTheConquestStepScoresTheTurnOnce) {
    conquest_undoer person;
    shipped_game_settings settings;
    settings.seed = 3;
    settings.silver_algorithm = 0;
    settings.gold_algorithm = 1;
    settings.threads = 1;
    play_shipped_game(settings, [&](game_state& game) {
        game.choosers.callbacks[0] = &conquest_undoer::choose;
        game.choosers.contexts[0] = &person;
        game.add_event_listener(EVENT_ID_AWARD_WON_TURN, &person.award_heard);
    });

    ASSERT_EQ(conquest_undoer::stopped, person.stage) << "Silver never came out of a conquest ahead";
    EXPECT_GE(person.undos, 2);
    ASSERT_EQ(person.awards_at_undo + 1, person.awards.size());
    const conquest_undoer::award& first = person.awards[person.awards_at_undo - 1];
    const conquest_undoer::award& again = person.awards.back();
    EXPECT_EQ(first.turn, again.turn);
    EXPECT_EQ(first.points[0], again.points[0]);
    EXPECT_EQ(first.points[1], again.points[1]);
    EXPECT_EQ(person.points_at_undo[0], person.points_at_stop[0]);
    EXPECT_EQ(person.points_at_undo[1], person.points_at_stop[1]);
    EXPECT_EQ(person.main_at_stop, person.copy_at_stop);
}

}  // namespace
