#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/test_game.h"

class action_regular_attack;
class game_state;
class piece;
class player;
class zone;

// A hand-set board for tests of fighting: a test game whose log goes to a
// scratch file, and C3, the cell the fights start in. The fixtures built
// on it place their own pieces.
struct combat_board : ::testing::Test {
    log_capture log;
    test_game t;
    game_state& g = t.game;
    zone* c3 = g.get_zone_by_name("ZONE_C3");
    // The first frame that play closed, or -1.
    int first_frame = -1;

    ~combat_board() override;

    // The primary game, under way.
    void start_play();
    // The turn's first and second players, and the phase the game is in.
    void set_turn(player& first, player& second, int phase_id);
    // People type the faces of their rolls, and next_roll answers every
    // roll asked; the answer is taken away again with the fixture.
    void type_dice(std::function<std::string()> next_roll);
    // The same, the answer made for the number of dice asked.
    void type_dice_by_count(std::function<std::string(int count)> roll_of);
    // A strike by Silver's attacker in C3 with three dice, started as the
    // running strike.
    action_regular_attack* silver_strike(piece* attacker);

    // The texts of the legal actions, in order.
    std::vector<std::string> offered() const;
    // Plays on from the legal actions: a single action is taken unasked,
    // otherwise the next scripted text picks the action; a text that is not
    // offered fails the test. Answers every offer of more than one action.
    // Stops when nothing is offered, when the script runs out at a real
    // choice, or after 200 steps.
    std::vector<std::vector<std::string>> play(std::vector<std::string> script);

private:
    bool dice_typed_ = false;
};
