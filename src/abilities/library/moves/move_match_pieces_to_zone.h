#pragma once

#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class game_state;
class piece;
class zone;

// "Every matching piece into the chosen zone": the rule that the activated
// and the triggered forms share. The player chooses one zone among those
// the zone conditions accept (all 31 zones in creation order; a pass comes
// last for a "may" ability). Then every piece of the game that the piece
// conditions accept and that may enter the zone is moved there at once, in
// one step, without a further choice: only the can-enter hooks can keep a
// piece out (the stacking limits are waived), and, for a move from one cell
// to another, the can-move hooks. All movers are picked against the board
// before any moves; then each is taken out of its zone's list and put at
// the end of the destination's (a piece already there too), and only then
// are the zone events of each raised, in the same order. No move line is
// logged. The report names the movers under ability_category_type.
//
// Nothing is kept between uses; the moves are journal records. The
// conditions are not owned.
class move_match_pieces_to_zone {
public:
    // A pass is offered beside the zones.
    bool is_may_ability;
    // Every one must accept a piece for it to be moved.
    condition_list piece_conditions;
    // Every one must accept a zone for it to be offered.
    condition_list zone_conditions;
    // The id the ability's resolution reports are made under.
    int ability_category_type;

    move_match_pieces_to_zone(const condition_list& piece_conditions, const condition_list& zone_conditions,
                              int ability_category_type, bool is_may_ability);

    // Offers the zones (and the pass); the use ends with the choice.
    void resolve(ability* self, game_state* game);
    // The chosen zone draws the movers; the pass reports an untargeted use.
    void on_sub_action_done(ability* self, game_state* game, action* child);

private:
    // Working lists of one move, refilled each time and never journaled:
    // the movers and the zone each stood in.
    std::vector<piece*> movers_;
    std::vector<zone*> left_;
};
