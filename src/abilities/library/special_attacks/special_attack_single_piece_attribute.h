#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

// "Make a special attack with dice equal to a piece's power (defense,
// life)": an activated ability that piece files configure. The owner
// attacks one target, a piece that passes the piece conditions, with as
// many dice as the current attribute of an attribute piece, a piece that
// passes the attribute-piece conditions (one piece may be both). Both are
// picked in one choice: the resolution offers one ready-made attack for
// each target and each different attribute value, and raises the resolved
// event at once, before any attack runs. The attacks start in the owner's
// cell, strike only the target and never report back to the ability.
//
// The conditions are referred to, not owned.
class special_attack_single_piece_attribute : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_PIECE_ATTRIBUTE;

    condition_list piece_conditions;
    condition_list attribute_piece_conditions;
    // The ABILITY_TYPE id this generic ability stands for; kept for copies.
    int ability_category;
    // PIECE_ATTRIBUTE_POWER, _DEFENSE or _LIFE; any other value gives 0 dice.
    int attribute_type;
    // "power", "defense", "life", or empty for any other attribute_type.
    std::string attribute_name;

    special_attack_single_piece_attribute(piece* owner, const condition_list& piece_conditions,
                                          const condition_list& attribute_piece_conditions, int attribute_type,
                                          int ability_category, const std::string& desc,
                                          const std::string& desc_long, int activation_type, int activation_cost);
    ~special_attack_single_piece_attribute() override;

    // Some target and some attribute piece exist.
    bool has_valid_target(game_state* game) override;
    // Offers the attacks and reports; always false.
    bool resolve(game_state* game) override;

    // The attribute of the piece as the rules have it now.
    int attribute_value(game_state* game, piece* p) const;

private:
    // Scratch of resolve, kept with their storage: the values offered for
    // the running target, and the attack's text.
    std::vector<int> offered_values;
    std::string attack_text;
};
