#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "journal/journal_maps.h"

// An activated ability made of several activated abilities, its parts, which
// one use resolves one after another: in their listed order, or, with
// any_order, in the order the player chooses. The combined ability carries
// the activation type and cost; its parts are never activated on their own
// account. Each part knows the combined ability as its parent ability, which
// is how a part's conditions reach the other parts.
//
// The parts belong to the piece file's abilities, not to this list: they
// are not destroyed with it.
class activated_combined_ability : public activated_ability {
public:
    // The player chooses the order of the parts.
    bool any_order;
    // The parts, in their listed order.
    std::vector<activated_ability*> parts;
    // Per part, whether it has run in this use.
    ptr_bool_map used;
    // The part being run, or null while the player is to choose.
    activated_ability* current;

    // Keeps a copy of the parts in their order, becomes the parent ability of
    // each and marks each as not yet run. An empty list is accepted.
    activated_combined_ability(piece* owner, const std::vector<activated_ability*>& parts, bool any_order,
                               const std::string& desc, const std::string& desc_long, int activation_type,
                               int activation_cost);
    ~activated_combined_ability() override;

    // Runs no part yet: a use ends at once.
    bool resolve(game_state* game) override;
};
