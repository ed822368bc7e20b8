#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// While the owner is in play, the spawn-point cost of the activated
// abilities of matching pieces is their usual cost (X included) plus a
// calculated amount. It sets the cost rather than adding to the running
// value, so of two such abilities the one registered later decides. It is
// stackable: a piece may be granted another one.
class modify_spawn_ability_cost : public static_ability {
public:
    // The hook as registered in the activation cost list; filled by bind.
    int_activated_int_hook hook_function;
    // Tested on the owner of the ability whose cost is asked.
    condition_list piece_conditions;
    // The amount; without one the ability never answers.
    calculation* amount_calculation;

    modify_spawn_ability_cost(piece* owner, calculation* amount_calculation, const condition_list& piece_conditions,
                              const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    bool hook(int* cost, game_state* game, activated_ability* asked, int x);
};
