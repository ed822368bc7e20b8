#pragma once

#include <string>

#include "foundation/enumerations.h"
#include "support/combat_board.h"

class piece;
class player;

// A combat board for the pieces of one family's fixture folder: the play is
// settled in a phase with both sides typing their choices, and every test is
// undone to the settled frame, its state dump compared, when it ends.
struct undone_ability_board : combat_board {
    explicit undone_ability_board(const std::string& family_folder);

    // Seats the family's fixture piece for the side in the cell, as a
    // creature; null when the file does not give one.
    piece* seat(const std::string& file, player* side, const std::string& cell = "ZONE_C3");
    // A plain creature of power 1 with the given defense, life and cost.
    piece* plain_creature(player* side, const std::string& name, const std::string& cell, int defense, int life,
                          int cost);
    // Starts play in the phase with Silver first and both sides typing, lets
    // the fixture add its listeners, and commits the frame the test is
    // undone to.
    void settle(int phase_id = PHASE_ID_ACTION1_P1);
    void TearDown() override;

    std::string before;
    // The settled frame; -1 before settling, or to skip the undo check.
    int frame = -1;

protected:
    // Called by settle before the settled frame is committed.
    virtual void listen() {}
    // Set by fixtures whose tests set the turn's players or phase by hand
    // (the journal does not hold them): the settled turn is set again
    // before the undo.
    bool turn_set_by_hand = false;

private:
    std::string family;
    int settled_phase = PHASE_ID_ACTION1_P1;
};
