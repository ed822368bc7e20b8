#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"

class calculation;
class triggered_ability;

// "Set off a comes-into-play ability": an activated ability whose one step
// offers its player the activation of the comes-into-play ability of every
// matching piece whose printed spawn cost equals the cost calculation for
// that piece, one offer per such ability. With a variable cost and a
// calculation of the paid X, paying X picks the pieces that cost X.
class activate_cip_ability : public activated_ability {
public:
    static constexpr int class_type_id = 10032;

    // Evaluated for each candidate; the candidate qualifies when the value
    // equals its printed spawn cost. Shared, not owned; may be none, and
    // then no piece qualifies.
    calculation* cost_calculation;
    // Every one must accept a piece before it is considered. The ability
    // keeps the pointers, never the conditions.
    condition_list piece_conditions;

    activate_cip_ability(piece* owner, const condition_list& piece_conditions, calculation* cost_calculation,
                         int activation_type, int activation_cost, const std::string& desc,
                         const std::string& desc_long);
    ~activate_cip_ability() override;

    // A candidate qualifies and has a usable comes-into-play ability. With
    // a calculation of the paid X, nothing is evaluated: a candidate whose
    // printed cost the owner's controller could pay from its spawn points
    // is enough.
    bool has_valid_target(game_state* game) override;
    // Offers the activations, reports the resolution and is done.
    bool resolve(game_state* game) override;
    // The distinct printed spawn costs of the candidates that have a usable
    // comes-into-play ability, in the order met; none for a human player
    // outside a search. X = 0 is not allowed. Answers whether the cost is
    // variable.
    bool get_x_payment_options(game_state* game, std::vector<int>& options, bool* allow_zero) override;

private:
    // Calls visit with each matching piece, in the order of the game's
    // pieces, and a callable that lists the piece's usable comes-into-play
    // abilities, until visit answers false.
    template <typename Visit>
    void visit_candidates(game_state* game, Visit visit);
    // Whether the calculation's value for the piece is its printed cost.
    bool cost_matches(game_state* game, piece* p);

    // Scratch lists of a piece's triggered abilities, and whether a walk
    // uses them.
    std::vector<triggered_ability*> triggered_scratch;
    std::vector<triggered_ability*> cip_scratch;
    bool walking;
};
