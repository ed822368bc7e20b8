#pragma once

#include <string>
#include <vector>

class ability;
class action;
class game_state;
class piece;
class zone;

// Rush: the player picks a cell holding allies of the ability's owner (its
// controller's other creatures; never the owner, never a location) and
// moves those allies one cell each, one at a time, until he is done or no
// ally can move. The rule that the activated and the triggered Rush share.
//
// Steps (the ability's state): 1 choose the cell, 2 move its allies, 3
// done. The step, the chosen cell and the allies moved change only through
// the journal, so that a search takes a whole use back exactly.
class rush {
public:
    // "Rush: Done moving allies in cell".
    std::string done_text;
    // The cell chosen in step 1; null before.
    zone* cell;
    // The allies moved in this use, in order.
    std::vector<piece*> moved;

    explicit rush(const std::string& desc);

    // One step of the machine; true while the ability waits for a choice.
    bool resolve(ability* self, game_state* game);
    // Reads the chosen cell, move or done choice.
    void on_sub_action_done(ability* self, game_state* game, action* child);
    // A new use: step 1, no cell, nobody moved.
    void reset(ability* self, game_state* game);

private:
    bool choose_cell(ability* self, game_state* game);
    bool move_allies(ability* self, game_state* game);
    bool was_moved(const piece* p) const;
};
