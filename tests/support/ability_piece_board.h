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
class action_special_attack;
class activated_ability;
class piece;

// An event heard as a line: the id, the text when there is one and, for an
// ability report, the reported ability's type id and the display names of
// its targets, joined by commas.
std::string ability_report_line(int id, const std::string& text, void* data);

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
    // One search step through each of the loaded piece's activated
    // abilities in turn: activated as above and played to its end, the
    // first or the last alternative of each offer taken, then undone. With
    // counts, the allocations of each use are added to its count.
    void search_each_ability(bool take_last, std::vector<long>* counts = nullptr);
    // Search steps through each ability, the first and the last alternative
    // taken by turns, leave the game as it was, and once warm allocate
    // nothing (skipped where allocations cannot be counted): the test fails
    // where one does not.
    void expect_ability_searches_undone_and_allocation_free();
    // Plays on while a single action is offered; answers the texts of the
    // next offer of several actions (empty when nothing is offered).
    std::vector<std::string> next_offer();
    // Executes the offered action with the text (the test fails when none
    // has it); answers the frame.
    int take(const std::string& text);
    // The offered action with the text, or null.
    action* offered_action(const std::string& text) const;
    // The offered special attacks, in order.
    std::vector<action_special_attack*> offered_attacks() const;
    // The ids of the events recorded, in order.
    std::vector<int> heard_ids() const;
};
