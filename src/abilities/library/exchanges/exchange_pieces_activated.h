#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/exchanges/piece_exchange_choices.h"

// Activated: two pieces, one matching each condition list, swap their
// zones; the player picks the pair (or, with is_may_ability, passes). The
// resolution is reported under ability_category_type.
class exchange_pieces_activated : public activated_ability {
public:
    bool is_may_ability;
    condition_list piece_one_conditions;
    condition_list piece_two_conditions;
    int ability_category_type;

    exchange_pieces_activated(piece* owner, int activation_type, int activation_cost,
                              const condition_list& piece_one_conditions, const condition_list& piece_two_conditions,
                              int ability_category_type, bool is_may_ability, const std::string& desc,
                              const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Some piece matches the first list and some piece the second. Filed
    // as a twin, a further draw of the game's generator must give 500, so
    // that computer players almost never use it.
    bool has_valid_target(game_state* game) override;
    // Offers the pairs; one step, always false.
    bool resolve(game_state* game) override;

private:
    piece_exchange_scratch scratch;
};
