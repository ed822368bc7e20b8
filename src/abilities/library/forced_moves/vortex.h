#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class zone;

// Vortex (or, counter-clockwise, Reverse Vortex): at one stroke every
// creature in the eight cells around C3 that the owner's controller may
// move goes one cell on along that ring, B2 to B3 to B4 to C4 to D4 to D3
// to D2 to C2 and back to B2 clockwise. No choice and no entry test
// (stacking limits do not hold); C3 is never entered or left. The movers
// raise their zone events once all have moved, but no move report.
class vortex : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_VORTEX;

    bool clockwise;

    vortex(piece* owner, bool clockwise, int activation_type, int activation_cost);
    ~vortex() override;

    // Turns the ring and reports; always false.
    bool resolve(game_state* game) override;

private:
    // Scratch lists of the running turn: each mover and the cell it left.
    std::vector<piece*> movers_;
    std::vector<zone*> left_cells_;
};
