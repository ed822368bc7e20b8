#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class condition;

// "Deathswarm": swaps its piece for a group of creatures from its owner's
// graveyard. The candidates are the graveyard's creatures, in zone order,
// whose own spawn cost is at most amount and that the piece condition
// accepts. Every non-empty group of candidates whose spawn costs add up to
// at most amount and that may enter the piece's cell together is offered,
// beside a pass; the groups come in the order of the binary numbers whose
// bits pick them (with candidates P, Q, R: {P}, {Q}, {P, Q}, {R}, {P, R},
// ...). Choosing one moves the piece to the graveyard and the group into its
// cell: moves, not destructions. Nothing is offered while the piece is
// controlled by someone other than its owner.
//
// Only groups that fit the room the stacking rule leaves in the cell are
// built (the others would be refused anyway), so the work is bounded by that
// room rather than by two to the number of candidates, and any number of
// candidates is handled.
class deathswarm : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_DEATHSWARM;

    // Bound on each candidate's spawn cost and on a group's total.
    int amount;
    // Asked of every candidate; shared, not owned.
    condition* piece_condition;

    deathswarm(piece* owner, int amount, condition* piece_condition, int activation_type, int activation_cost,
               const std::string& desc, const std::string& desc_long);

    // Reports the resolution: untargeted after a pass.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // The one step: the exchanges and the pass; always false.
    bool resolve(game_state* game) override;

private:
    // Visits, in binary-number order, the groups made of chosen_ and of at
    // most budget candidates below limit, offering each one that passes.
    void offer_groups_below(game_state* game, std::size_t limit, int budget);
    // Offers the group chosen_ names when it may enter and fits the amount.
    void offer_group(game_state* game);

    // The resolution's scratch lists, reused so that a warm resolution
    // allocates nothing: the candidates, the indices of the group being
    // built (highest first), and that group in candidate order.
    std::vector<piece*> candidates_;
    std::vector<std::size_t> chosen_;
    std::vector<piece*> group_;
};
