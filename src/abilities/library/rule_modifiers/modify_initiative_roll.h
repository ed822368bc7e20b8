#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// While the owner is in play, its controller's initiative value counts a
// calculated amount more, once that player has rolled. The stored roll does
// not change; every user of initiative values sees the changed value.
class modify_initiative_roll : public static_ability {
public:
    // The hook as registered in the initiative value list; filled by bind.
    int_player_hook hook_function;
    // The amount to add; without one the ability never answers.
    calculation* amount_calculation;

    modify_initiative_roll(piece* owner, calculation* amount_calculation, const std::string& desc,
                           const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    bool hook(int* value, game_state* game, ::player* asked);
};
