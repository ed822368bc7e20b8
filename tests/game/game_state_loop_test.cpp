/*
 * Tests the game loop. A small scripted turn is played through whole games while two worker copies
 * follow the main game, and seeded games are replayed. Other tests cover a single action taken
 * unasked, the undo action offered, the other side asked when the acting side has nothing, and the
 * end of the game decided, named and announced. turn_phase stands in for every phase: its moves
 * add to ability_values and it scores at the conquest, so each turn changes the state. turn_game
 * wires that phase into a test_game, and game_over_text runs a game to its end and captures the
 * game-over text.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "actions/action_goto_next_phase.h"
#include "actions/action_start_game.h"
#include "actions/action_undo_previous_action.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/random_chooser.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

namespace {

// Key into ability_values and victory_points: 0 for Silver, 1 for Gold.
int side_of(const player* p) { return p->is_silver ? 0 : 1; }

// The first line where two state dumps differ, or "" when they agree.
std::string first_difference(const std::string& a, const std::string& b) {
    // Each pass takes the line from start to the next newline in both dumps. Past the last
    // newline, find gives npos and substr takes the rest of the dump.
    size_t start = 0;
    while (start < a.size() || start < b.size()) {
        size_t end_a = a.find('\n', start), end_b = b.find('\n', start);
        std::string line_a = a.substr(start, end_a - start), line_b = b.substr(start, end_b - start);
        if (line_a != line_b) return line_a + " <> " + line_b;
        // Stops once either dump has no newline left. For example, "x" against "x\n" has matching
        // lines, stops here and returns "length".
        if (end_a == std::string::npos || end_b == std::string::npos) break;
        start = end_a + 1;
    }
    return a == b ? "" : "length";
}

// A move of the test turn. Options with the same label look alike to the
// game loop (they compare equal) but may act differently, so a replay that
// takes the wrong counterpart makes the copy differ from the main game.
class turn_move : public action {
public:
    // gain adds amount to the owner's score and roll adds random_int(rng, 3). choose offers two
    // look-alike options, and call queues a move for the opponent.
    enum kind_type { gain, roll, choose, call };

    turn_move(const std::string& label_, kind_type kind_, int amount_, ::player* p)
        : label(label_), kind(kind_), amount(amount_) {
        type_id = 98;
        player = p;
    }

    std::string label;
    kind_type kind;
    int amount;
    // The phase's deque, which owns every move made during the game. It must be set before a
    // choose or call move runs, because those kinds append to it.
    std::deque<std::unique_ptr<turn_move>>* made = nullptr;
    // Refilled at each choose and pushed into out, so it lives on in the move after execute
    // returns.
    action_group options;
    action_group called;

    // Moves with different labels never compare equal. With the same label the test is left to
    // action::equals, so the two "Continue on" options, adding 1 and 2, can match each other.
    bool equals(const action& other) const override {
        const turn_move* same = dynamic_cast<const turn_move*>(&other);
        if (same != nullptr && same->label != label) return false;
        return action::equals(other);
    }
    std::string to_string() const override { return label; }

    // Reads the side's score, taken as 0 when no entry exists. Writes the new value through the
    // journal so that undo restores it, and returns false for every kind.
    bool execute(game_state* game, action_group_list& out) override {
        int key = side_of(player);
        int score = game->ability_values.count(key) ? game->ability_values[key] : 0;
        switch (kind) {
        case gain:
            game->journal_set_map_int_int(&game->ability_values, key, score + amount, true);
            break;
        case roll:
            // The amount comes from game->rng, so copies and replays agree only while their
            // generators agree.
            game->journal_set_map_int_int(&game->ability_values, key, score + random_int(game->rng, 3), true);
            break;
        case choose:
            // Two options that look alike and add 1 and 2.
            options.clear();
            for (int add : {1, 2}) {
                made->emplace_back(new turn_move("Continue on", gain, add, player));
                made->back()->parent = this;
                options.push_back(made->back().get());
            }
            out.push_back(&options);
            break;
        case call:
            // The opponent resolves something before play goes on.
            made->emplace_back(new turn_move("Resolve", gain, 1, player->opponent));
            called.assign(1, made->back().get());
            game->queue_action_group(&called);
            break;
        }
        return false;
    }
};

// The phases of the test turn, one object per game state: every phase but
// the conquest offers the acting side to end it or to play moves; the
// conquest scores the turn while its actions are built (as the real one
// does) and offers only its end; entering the initiative starts a turn.
class turn_phase : public phase {
public:
    std::deque<std::unique_ptr<turn_move>> made;
    // Compared before each build of the main game, when set.
    std::function<void()> before_build;

    // Entering the phase at id PHASE_ID_INITIATIVE starts a new turn and clears turn_scored. Every
    // step other than building actions returns nullptr.
    action_group* handle(game_state* game, phase_step step) override {
        int id = game->phases->phase_id_at(game->phases->current_index());
        if (step == PHASE_STEP_ENTER && id == PHASE_ID_INITIATIVE) {
            game->journal_set_int(&game->turn, game->turn + 1);
            game->journal_set_bool(&game->turn_scored, false);
        }
        if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;
        // Runs before this build journals anything, so the comparison sees the state the loop has
        // reached.
        if (before_build) before_build();
        ::player* acting = game->get_acting_player();
        // A fresh offer is built each time, with the goto-next-phase action always first.
        action_goto_next_phase* go = game->take_pooled<action_goto_next_phase>();
        go->init(acting);
        std::vector<action*> offer{go};
        if (id == PHASE_ID_CONQUEST) {
            // turn_scored limits scoring to once per turn. For example, Silver 3 and Gold 5 give
            // Gold one victory point, and equal scores give none. ability_values is never reset,
            // so scores add up across turns.
            if (!game->turn_scored) {
                int silver = game->ability_values.count(0) ? game->ability_values[0] : 0;
                int gold = game->ability_values.count(1) ? game->ability_values[1] : 0;
                if (silver != gold) {
                    int winner = silver > gold ? 0 : 1;
                    game->journal_set_int(&game->victory_points[winner], game->victory_points[winner] + 1);
                }
                game->journal_set_bool(&game->turn_scored, true);
            }
        } else {
            const char* labels[] = {"Gain", "Roll", "Choose", "Call"};
            for (int k = turn_move::gain; k <= turn_move::call; ++k) {
                made.emplace_back(new turn_move(labels[k], static_cast<turn_move::kind_type>(k), 1, acting));
                made.back()->made = &made;
                offer.push_back(made.back().get());
            }
        }
        return game->make_action_group(offer);
    }
};

// A test game playing the test turn: Silver a human, Gold a computer.
struct turn_game {
    test_game t;
    turn_phase turn;

    // Points every phase slot at the one turn object, makes Gold a computer and Silver first.
    turn_game() {
        for (phase*& object : t.game.phases->phases) object = &turn;
        t.gold.is_human = false;
        t.game.first_player = &t.silver;
        t.game.second_player = &t.gold;
    }
};

// Keeps the last text the game-over event carried during run_game, or "" if it never fired.
std::string game_over_text(game_state& game) {
    std::string text;
    event_listener listener = [&](int, game_state*, const std::string& said, void*) { text = said; };
    game.add_event_listener(EVENT_ID_GAME_OVER, &listener);
    game.run_game();
    game.remove_event_listener(EVENT_ID_GAME_OVER, &listener);
    return text;
}

// A human Silver and a computer Gold play a whole game with two worker copies. The copies' dumps
// must equal the main game's before every build and every choice.
TEST(GameLoop, MainGameAndTwoWorkerCopiesStayEqualThroughAWholeGameWithUndos) {
    turn_game main_game, copy1, copy2;
    turn_game* copies[] = {&copy1, &copy2};
    game_state& game = main_game.t.game;
    game.worker_copies = {&copy1.t.game, &copy2.t.game};
    random_chooser silver(7), gold(11);
    silver.install(&game, &main_game.t.silver);
    gold.install(&game, &main_game.t.gold);

    int compared = 0;
    auto compare = [&]() {
        ++compared;
        for (turn_game* copy : copies) {
            ASSERT_EQ("", first_difference(dump_state_by_value(game), dump_state_by_value(copy->t.game)));
            // The steps of the turn and the chain's count, which end a turn
            // that never ends, and a search's view of it, alike in the main
            // game and its copies.
            ASSERT_EQ(game.turn_steps, copy->t.game.turn_steps);
            ASSERT_EQ(game.chain_triggers, copy->t.game.chain_triggers);
        }
    };
    main_game.turn.before_build = compare;

    // The chooser sees the copies' counterparts aligned with its candidates.
    int undos = 0;
    // Lets one captureless callback reach both the chooser and the check through the context
    // pointer.
    struct wrapper {
        random_chooser* inner;
        std::function<void(std::vector<action*>&, counterpart_lists*)> check;
    };
    // Each copy must give a counterpart list aligned with the candidates. Undo actions have no
    // counterpart, every other candidate has an equal copy action, and no copy action stands for
    // two candidates.
    auto check = [&](std::vector<action*>& actions, counterpart_lists* counterparts) {
        compare();
        ASSERT_NE(nullptr, counterparts);
        ASSERT_EQ(2u, counterparts->size());
        for (const std::vector<action*>& list : *counterparts) {
            ASSERT_EQ(actions.size(), list.size());
            for (size_t i = 0; i < actions.size(); ++i) {
                if (actions[i]->type_id == action_undo_previous_action::class_type_id) {
                    EXPECT_EQ(nullptr, list[i]);
                } else {
                    ASSERT_NE(nullptr, list[i]);
                    EXPECT_TRUE(list[i]->equals(*actions[i]));
                    for (size_t j = 0; j < i; ++j) EXPECT_NE(list[j], list[i]) << "matched twice";
                }
            }
        }
    };
    wrapper silver_side{&silver, check}, gold_side{&gold, check};
    // Captureless, so it converts to action_chooser. It checks, then lets the wrapped
    // random_chooser pick.
    action_chooser wrapped = [](game_state* g, std::vector<action*>& actions, counterpart_lists* counterparts,
                                void* context) -> action* {
        wrapper* self = static_cast<wrapper*>(context);
        self->check(actions, counterparts);
        return random_chooser::choose(g, actions, counterparts, self->inner);
    };
    // Slot 0 takes Silver's wrapper and slot 1 Gold's, matching side_of.
    game.choosers.callbacks[0] = wrapped;
    game.choosers.contexts[0] = &silver_side;
    game.choosers.callbacks[1] = wrapped;
    game.choosers.contexts[1] = &gold_side;
    event_listener count_undos = [&](int, game_state*, const std::string&, void*) { ++undos; };
    // Counts event id 206 from the main game and both copies into undos.
    game.add_event_listener(206, &count_undos);
    event_listener ignore = [](int, game_state*, const std::string&, void*) {};
    for (turn_game* copy : copies) {
        copy->t.game.add_event_listener(206, &count_undos);
        copy->t.game.add_event_listener(EVENT_ID_GAME_OVER, &ignore);
    }

    std::string text = game_over_text(game);

    for (turn_game* copy : copies) copy->t.game.remove_event_listener(EVENT_ID_GAME_OVER, &ignore);
    compare();
    EXPECT_TRUE(game.is_game_over());
    EXPECT_EQ(0u, text.find("The game has ended, ")) << text;
    // At least one such event fired and over a hundred comparisons ran, so the checks covered a
    // long game.
    EXPECT_GT(undos, 0);
    EXPECT_GT(compared, 100);
    // After run_game, search_depth is -1 in the main game and in each copy.
    EXPECT_EQ(-1, game.search_depth);
    for (turn_game* copy : copies) EXPECT_EQ(-1, copy->t.game.search_depth);
}

// Plays a seeded game between two computers and returns its final state.
std::string play_seeded_game(uint32_t seed) {
    turn_game g;
    g.t.silver.is_human = false;
    random_chooser silver(seed), gold(seed + 1);
    silver.install(&g.t.game, &g.t.silver);
    gold.install(&g.t.game, &g.t.gold);
    // Seeds the game's generator as well as both choosers, so two runs with one seed draw the same
    // numbers.
    g.t.game.seed_random(static_cast<int>(seed));
    game_over_text(g.t.game);
    return dump_state_by_value(g.t.game);
}

TEST(GameLoop, ASeededGameReplaysIdentically) { EXPECT_EQ(play_seeded_game(5), play_seeded_game(5)); }

// With nobody to take anything back, each step ends with no committed frame
// in the main game or its copies, and no stack entry that only a forgotten
// record held: a long game keeps only its position.
TEST(GameLoop, AComputerGameKeepsNoHistoryBetweenSteps) {
    turn_game main_game, copy1, copy2;
    turn_game* copies[] = {&copy1, &copy2};
    game_state& game = main_game.t.game;
    main_game.t.silver.is_human = false;
    for (turn_game* copy : copies) copy->t.silver.is_human = false;
    game.worker_copies = {&copy1.t.game, &copy2.t.game};
    random_chooser silver(3), gold(4);
    silver.install(&game, &main_game.t.silver);
    gold.install(&game, &main_game.t.gold);

    int steps = 0;
    // Every group list must be free or on the stack, so none is kept alive only by a dropped
    // frame.
    auto no_history = [](const game_state& state) {
        EXPECT_TRUE(state.frames.empty());
        EXPECT_EQ(state.all_group_lists.size(), state.free_group_lists.size() + state.resolution_stack.size());
    };
    main_game.turn.before_build = [&]() {
        ++steps;
        no_history(game);
        for (turn_game* copy : copies) {
            no_history(copy->t.game);
            ASSERT_EQ("", first_difference(dump_state_by_value(game), dump_state_by_value(copy->t.game)));
        }
    };
    event_listener ignore = [](int, game_state*, const std::string&, void*) {};
    for (turn_game* copy : copies) copy->t.game.add_event_listener(EVENT_ID_GAME_OVER, &ignore);

    game_over_text(game);

    for (turn_game* copy : copies) copy->t.game.remove_event_listener(EVENT_ID_GAME_OVER, &ignore);
    EXPECT_GT(steps, 100);
}

// A single action is put to the chooser only for a human with offer_undo set. The undo action is
// added then, unless that action starts the game. With two actions, a human gets the undo action
// appended even without offer_undo, and a computer does not.
TEST(GameLoop, ASingleActionIsTakenUnaskedUnlessAHumanHasJustUndone) {
    struct case_row {
        bool human;
        bool offer_undo;
        bool start_game;
        int actions;
        int offered;  // 0: not asked
    } rows[] = {
        {false, false, false, 1, 0}, {false, true, false, 1, 0}, {true, false, false, 1, 0},
        {true, true, false, 1, 2},   {true, true, true, 1, 1},   {true, false, false, 2, 3},
        {false, false, false, 2, 2},
    };
    for (const case_row& row : rows) {
        test_game t;
        t.silver.is_human = row.human;
        t.game.offer_undo = row.offer_undo;
        random_chooser chooser(1);
        chooser.avoid_undo = true;
        scripted_action a("a", &t.silver), b("b", &t.silver);
        action_start_game start;
        start.init(&t.silver);
        std::vector<action*> actions;
        actions.push_back(row.start_game ? static_cast<action*>(&start) : &a);
        if (row.actions == 2) actions.push_back(&b);

        // Whether asked or not, the chosen action is executed once, which leaves exactly one
        // frame.
        action* chosen = t.game.choose_and_execute(&t.silver, actions, nullptr, &random_chooser::choose, &chooser);

        SCOPED_TRACE(::testing::Message() << row.human << row.offer_undo << row.start_game << row.actions);
        EXPECT_EQ(row.offered == 0 ? 0 : 1, chooser.asked);
        EXPECT_EQ(static_cast<size_t>(row.offered), chooser.last_offer.size());
        if (row.offered > row.actions) {
            EXPECT_EQ(action_undo_previous_action::class_type_id, chooser.last_offer.back()->type_id);
        }
        ASSERT_NE(nullptr, chosen);
        EXPECT_EQ(static_cast<int>(t.game.frames.size()), 1) << "the choice was executed once";
    }
}

// The undo action appended to the candidates is the same object at both decisions and belongs to
// the deciding player. It is pushed onto the passed vector itself, which grows from 2 to 3.
TEST(GameLoop, TheSameUndoActionIsOfferedAtEveryDecision) {
    test_game t;
    random_chooser chooser(1);
    chooser.avoid_undo = true;
    scripted_action a("a", &t.silver), b("b", &t.silver);
    std::vector<action*> first{&a, &b}, second{&a, &b};
    t.game.choose_and_execute(&t.silver, first, nullptr, &random_chooser::choose, &chooser);
    t.game.choose_and_execute(&t.silver, second, nullptr, &random_chooser::choose, &chooser);
    ASSERT_EQ(3u, first.size());
    EXPECT_EQ(first.back(), second.back());
    EXPECT_EQ(&t.silver, second.back()->player);
}

// Silver acts in PHASE_ID_SPAWN_P1, but a and b are Gold's, so only Gold's chooser is asked. An
// empty list returns nullptr.
TEST(GameLoop, WhenTheActingSideHasNothingTheOtherSideIsAsked) {
    test_game t;
    t.set_phase(PHASE_ID_SPAWN_P1);
    t.game.first_player = &t.silver;
    t.game.second_player = &t.gold;
    random_chooser silver(1), gold(2);
    gold.avoid_undo = true;
    silver.install(&t.game, &t.silver);
    gold.install(&t.game, &t.gold);
    scripted_action a("a", &t.gold), b("b", &t.gold);
    std::vector<action*> actions{&a, &b};

    action* chosen = t.game.ask_acting_player(actions, nullptr);

    EXPECT_EQ(0, silver.asked);
    EXPECT_EQ(1, gold.asked);
    EXPECT_TRUE(chosen == &a || chosen == &b);
    std::vector<action*> none;
    EXPECT_EQ(nullptr, t.game.ask_acting_player(none, nullptr));
}

// Turn 201 ends the game and 200 does not. After scoring, 7 to 6 ends it while 6 to 6 and 5 to 3
// do not, and 7 to 2 unscored does not. A draw or a set winner ends it at once.
TEST(GameLoop, TheGameIsOverOnAWinnerADrawTheTurnLimitOrScoredVictoryPoints) {
    struct case_row {
        int turn;
        bool scored, draw, winner;
        int silver, gold;
        bool over;
    } rows[] = {
        {200, false, false, false, 0, 0, false}, {201, false, false, false, 0, 0, true},
        {1, true, false, false, 6, 6, false},    {1, true, false, false, 7, 6, true},
        {1, false, false, false, 7, 2, false},   {1, true, false, false, 5, 3, false},
        {1, false, true, false, 0, 0, true},     {1, false, false, true, 3, 3, true},
    };
    for (const case_row& row : rows) {
        test_game t;
        t.game.turn = row.turn;
        t.game.turn_scored = row.scored;
        t.game.draw = row.draw;
        if (row.winner) t.game.winner = &t.gold;
        t.game.victory_points[0] = row.silver;
        t.game.victory_points[1] = row.gold;
        EXPECT_EQ(row.over, t.game.is_game_over()) << row.turn << row.scored << row.silver << row.gold;
    }
}

// The text names a set winner with win_reason, a draw or turn 201 as a loop, and otherwise the
// side ahead with both scores.
TEST(GameLoop, TheEndOfTheGameIsAnnounced) {
    struct case_row {
        int turn;
        bool draw, gold_wins_by_ability;
        int silver, gold;
        const char* text;
    } rows[] = {
        {1, false, true, 2, 2, "The game has ended, Gold has won the game : Alternate victory"},
        {1, true, false, 0, 0, "The game has ended due to an infinite loop, the game is a draw"},
        {201, false, false, 0, 0, "The game has ended due to an infinite loop, the game is a draw"},
        {4, false, false, 6, 3, "The game has ended, Silver has won the game : Silver 6 -- Gold 3"},
        {4, false, false, 4, 7, "The game has ended, Gold has won the game : Silver 4 -- Gold 7"},
    };
    for (const case_row& row : rows) {
        test_game t;
        t.game.turn = row.turn;
        t.game.turn_scored = true;
        t.game.draw = row.draw;
        if (row.gold_wins_by_ability) {
            t.game.winner = &t.gold;
            t.game.win_reason = "Alternate victory";
        }
        t.game.victory_points[0] = row.silver;
        t.game.victory_points[1] = row.gold;
        EXPECT_EQ(row.text, game_over_text(t.game));
    }
    // While a side searches, nothing is announced.
    test_game t;
    t.game.draw = true;
    t.gold.is_searching = true;
    EXPECT_EQ("", game_over_text(t.game));
}

// Every phase can only be ended, so turns pass with no points scored. The loop stops with turn at
// 201 and the phase index back at 0.
TEST(GameLoop, TurnTwoHundredAndOneIsNeverPlayed) {
    turn_game g;
    g.t.silver.is_human = false;
    // Neither side ever wins a turn: every phase can only be ended.
    struct ending_phase : phase {
        action_group* handle(game_state* game, phase_step step) override {
            int id = game->phases->phase_id_at(game->phases->current_index());
            if (step == PHASE_STEP_ENTER && id == PHASE_ID_INITIATIVE)
                game->journal_set_int(&game->turn, game->turn + 1);
            if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;
            action_goto_next_phase* go = game->take_pooled<action_goto_next_phase>();
            go->init(game->get_acting_player());
            return game->make_single_action_group(go);
        }
    } ending;
    for (phase*& object : g.t.game.phases->phases) object = &ending;

    EXPECT_EQ("The game has ended due to an infinite loop, the game is a draw", game_over_text(g.t.game));
    EXPECT_EQ(201, g.t.game.turn);
    EXPECT_EQ(0, g.t.game.phases->current_index());
}

// With the start done and nothing offered, the first step ends the game and names no winner.
TEST(GameLoop, AStepThatOffersNothingAndChangesNothingEndsTheGameWithNoWinner) {
    test_game t;
    t.game.start_game_done = true;
    EXPECT_EQ("The game has ended: no legal action can be taken, there is no winner", game_over_text(t.game));
    EXPECT_EQ(nullptr, t.game.winner);
}

// The human takes a, which empties the stack. The step's temporaries are released and another
// group is made. undo_last_action must still bring back the entry with its own group of a and b.
TEST(GameLoop, AStackEntryBroughtBackByAnUndoStillHoldsItsOwnActions) {
    test_game t;
    t.game.search_depth = 0;
    scripted_action a("a", &t.silver), b("b", &t.silver), c("c", &t.silver);
    action_group_list* entry = t.game.take_group_list();
    entry->push_back(t.game.make_action_group({&a, &b}));
    t.game.journal_push_stack(&t.game.resolution_stack, entry);
    t.game.commit_frame(nullptr);

    // The human takes a; the stack is empty at the end of the step, whose
    // temporaries are then given back; the next step makes a group.
    t.game.execute_action(&a);
    ASSERT_TRUE(t.game.resolution_stack.empty());
    t.game.release_step_temporaries();
    t.game.make_action_group({&c});
    t.game.release_step_temporaries();

    t.game.undo_last_action();
    t.game.build_legal_actions();
    EXPECT_EQ((std::vector<action*>{&a, &b}), t.game.legal_actions);
}

// A game that could not go on, or that is a draw, names no winner at its
// end even with the points apart; one ended by the points names the side
// ahead, and a winner set is named whatever the points.
TEST(GameLoop, TheEndNamesTheWinnerOnlyWhenTheGameHasOne) {
    // get_winner names Gold from the points, but ending_winner names nobody because the game
    // stalled.
    test_game stalled;
    stalled.game.start_game_done = true;
    stalled.game.victory_points[1] = 3;
    game_over_text(stalled.game);
    EXPECT_EQ(&stalled.gold, stalled.game.get_winner());
    EXPECT_EQ(nullptr, stalled.game.ending_winner());

    struct case_row {
        int turn;
        bool draw, gold_set;
        int silver, gold;
        bool silver_named, gold_named;
    } rows[] = {
        {201, false, false, 4, 2, false, false}, {5, true, false, 4, 2, false, false},
        {5, false, false, 4, 2, true, false},    {5, true, true, 4, 2, false, true},
    };
    // Turn 201 or a draw names nobody despite 4 to 2. Points alone name Silver, and a winner set
    // on Gold is named even in a draw.
    for (const case_row& row : rows) {
        test_game t;
        t.game.turn = row.turn;
        t.game.draw = row.draw;
        if (row.gold_set) t.game.winner = &t.gold;
        t.game.victory_points[0] = row.silver;
        t.game.victory_points[1] = row.gold;
        const player* named = row.silver_named ? &t.silver : row.gold_named ? &t.gold : nullptr;
        EXPECT_EQ(named, t.game.ending_winner()) << row.turn << row.draw << row.gold_set;
    }
}

}  // namespace
