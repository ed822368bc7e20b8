#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// "Matching pieces have their power, defense or life changed by a value":
// while the owner is in play, every piece that meets the piece conditions
// has each chosen attribute set to the calculation's value (replacement) or
// raised by it. The value is calculated anew, for the piece concerned,
// whenever one of its attributes is computed. One hook serves the three
// attribute lists, so the value does not depend on the attribute asked.
//
// The calculation and conditions are referred to, not owned.
class attribute_modify : public static_ability {
public:
    static const int class_type_id = 10027;

    // The value replaces the attribute (replace layer) instead of being
    // added to it (modify layer).
    bool replacement;
    // All three bound to hook by bind; each goes into its attribute's list.
    int_piece_hook power_hook_callback;
    int_piece_hook defense_hook_callback;
    int_piece_hook life_hook_callback;
    ::calculation* calculation;
    // Kept for copies; no rule here reads it.
    int ability_category_type;
    // PIECE_ATTRIBUTE_* values in piece-file order.
    std::vector<int> attribute_types;
    // All must accept the piece whose attribute is computed.
    condition_list piece_conditions;

    attribute_modify(piece* owner, bool replacement, ::calculation* calculation,
                     const condition_list& piece_conditions, int ability_category_type,
                     const std::vector<int>& attribute_types, const std::string& desc,
                     const std::string& desc_long);
    ~attribute_modify() override;

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Answers for a piece while the ability is current and usable and the
    // piece meets the conditions: the value written or added, also when it
    // is 0.
    bool hook(int* value, game_state* game, piece* p);
};
