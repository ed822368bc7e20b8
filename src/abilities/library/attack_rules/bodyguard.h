#pragma once

#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// Bodyguard: while the owner has taken too little damage to be disrupted or
// destroyed, no damage may be assigned to the other creatures its
// controller has in its cell, unless they are bodyguards themselves. A veto
// in the replace layer of the can-assign-damage list, so that a false
// answer outweighs the default rule.
class bodyguard : public static_hook_ability<bool_piece_int_hook> {
public:
    explicit bodyguard(piece* owner);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers for another creature of the owner's controller in the owner's
    // zone that carries no static ability named "Bodyguard": false while the
    // damage on the owner is below both its life and its defense, true
    // after. The int argument (damage source flags) is not read.
    bool hook(bool* out, game_state* game, piece* candidate, int flags);

private:
    // Scratch list of the candidate's current static abilities, and whether
    // it is in use (a nested question gets a list of its own).
    std::vector<static_ability*> candidate_abilities;
    bool asking_candidate;
};
