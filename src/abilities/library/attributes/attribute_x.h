#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// "Matching pieces have their power, defense or life changed by X", where X
// is the multiplier times the number of pieces of the game, in any zone,
// that meet a second list of conditions (the piece being computed counts
// when it meets them). While the owner is in play each chosen attribute of
// a matching piece is set to X (replacement) or raised by it; the count is
// taken anew at every computation, never cached.
//
// The conditions are referred to, not owned.
class attribute_x : public static_ability {
public:
    static const int class_type_id = 10026;

    // All three bound to hook by bind.
    int_piece_hook power_hook_callback;
    int_piece_hook defense_hook_callback;
    int_piece_hook life_hook_callback;
    int multiplier;
    // Kept; no rule here reads it.
    int ability_category_type;
    bool replacement;
    std::vector<int> attribute_types;
    // All must accept the piece whose attribute is computed.
    condition_list piece_conditions;
    // A piece counts towards X when all accept it.
    condition_list calc_x_conditions;

    attribute_x(piece* owner, int multiplier, bool replacement, const condition_list& piece_conditions,
                const condition_list& calc_x_conditions, int ability_category_type,
                const std::vector<int>& attribute_types, const std::string& desc, const std::string& desc_long);
    ~attribute_x() override;

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // As attribute_modify's hook, with X as the value.
    bool hook(int* value, game_state* game, piece* p);
    // The multiplier times the pieces of the game that meet calc_x_conditions.
    int x_value(game_state* game);
};
