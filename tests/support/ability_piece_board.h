#pragma once

// A piece of an ability fixture file, loaded by the real loader and set on
// the combat board for Silver, with the test's own pieces around it. Its
// abilities act for Silver, whose first action phase it is in a started
// game. The position is committed by start().

#include <memory>
#include <string>
#include <vector>

#include "support/combat_board.h"
#include "support/event_recorder.h"

class action;
class activated_ability;
class piece;

struct ability_piece_board : combat_board {
    std::unique_ptr<piece> loaded;
    piece* owner = nullptr;
    event_recorder events;

    // Reads the file (under the test data's ability_pieces directory, e.g.
    // "venom/viper.qpd"); the reading prints nothing.
    explicit ability_piece_board(const std::string& file);

    // Sets the loaded piece first in the cell (and first of all pieces) for
    // Silver, makes every piece a creature unless it is named in locations,
    // numbers the pieces, binds the loaded piece's abilities when asked,
    // starts Silver's action phase, records the events of the ids and
    // commits the position.
    void start(const std::string& cell, const std::vector<piece*>& locations, bool bind,
               std::initializer_list<int> recorded_ids);

    // The loaded piece's activated ability at the position, as the class.
    template <typename X>
    X* ability_at(std::size_t position) const {
        return dynamic_cast<X*>(activated_at(position));
    }
    activated_ability* activated_at(std::size_t position) const;

    // Activates the ability for Silver without paying (for a blade ability,
    // the attack pays nothing); answers the frame.
    int activate(activated_ability* ability);
    // Plays on while a single action is offered; answers the texts of the
    // next offer of several actions (empty when nothing is offered).
    std::vector<std::string> next_offer();
    // Executes the offered action with the text (the test fails when none
    // has it); answers the frame.
    int take(const std::string& text);
    // The offered action with the text, or null.
    action* offered_action(const std::string& text) const;
};
