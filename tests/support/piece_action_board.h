#pragma once

#include <string>
#include <vector>

#include "support/condition_board.h"
#include "support/event_recorder.h"

class action;
class action_regular_attack;
class activated_ability;
class calculation;
class game_state;

// The condition board (see condition_board.h) made ready for abilities that
// offer piece actions: Silver's first action phase of a started game, every
// ability report (EVENT_ID_ABILITY_RESOLVED) noted as text, and the texts of
// the information, pass and spawn-pool announcements recorded. The starting
// position is committed, so a test can undo to the frames it makes.
struct piece_action_board {
    condition_board b;
    game_state& g = b.game;
    // One line per ability report: the reported id, then the names of the
    // targets (or "untargeted").
    std::vector<std::string> reports;
    event_listener report_listener;
    event_recorder texts;

    piece_action_board();
    ~piece_action_board();

    // Activates the ability for its owner's controller as the activation
    // action does, without paying its cost. Answers the frame it closed.
    int activate(activated_ability* ability);
    // A strike of Silver in C3 with three dice, running as the combat.
    action_regular_attack* start_combat();
    // A fixed amount, kept by the board.
    calculation* amount(int value);

    // The texts of the legal actions of the moment, in order (queued groups
    // included: they are stacked and offered at once).
    std::vector<std::string> offered();
    // Executes the legal action with the text; fails the test and answers -1
    // when none has it. Answers the frame it closed.
    int choose(const std::string& text);
    // Plays on from the legal actions: a single action is taken unasked,
    // otherwise the next scripted text picks it. Stops when nothing is
    // offered or when the script runs out at a real choice; answers the
    // offers of more than one action it met.
    std::vector<std::vector<std::string>> play(std::vector<std::string> script);

private:
    std::vector<calculation*> amounts_;
};
