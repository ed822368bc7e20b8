/*
 * A static ability that changes power, defense or life of matching pieces. bind points all three
 * callbacks at hook. apply and unapply add or remove them in the chosen attributes' lists through
 * the shared static attribute helpers. hook evaluates the calculation for the asked piece and
 * writes the result or adds it. apply and unapply read the same attribute_types and replacement
 * fields, so those must not change between the two calls, or removal searches other lists or
 * layers.
 */
#include "abilities/library/attributes/attribute_modify.h"

#include "abilities/framework/action_and.h"
#include "abilities/library/attributes/static_attribute_hooks.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"

attribute_modify::attribute_modify(piece* owner_, bool replacement_, ::calculation* calculation_,
                                   const condition_list& piece_conditions_, int ability_category_type_,
                                   const std::vector<int>& attribute_types_, const std::string& desc_,
                                   const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      replacement(replacement_),
      calculation(calculation_),
      ability_category_type(ability_category_type_),
      attribute_types(attribute_types_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
    // Granted twice, it counts twice.
    stackable = true;
}

attribute_modify::~attribute_modify() {}

void attribute_modify::bind(game_state*, const std::vector<piece*>&) {
    power_hook_callback = [this](int* value, game_state* game, piece* p) { return hook(value, game, p); };
    // Each list gets its own copy of the callable, but every copy calls hook on this ability.
    defense_hook_callback = power_hook_callback;
    life_hook_callback = power_hook_callback;
}

void attribute_modify::apply(game_state* game) {
    // The callbacks are passed by address together with type_id, which the helpers record as the
    // hook's owner.
    add_static_attribute_hooks(game, attribute_types, replacement,
                               {&power_hook_callback, &defense_hook_callback, &life_hook_callback, type_id});
}

void attribute_modify::unapply(game_state* game) {
    remove_static_attribute_hooks(game, attribute_types, replacement,
                                  {&power_hook_callback, &defense_hook_callback, &life_hook_callback, type_id});
}

bool attribute_modify::hook(int* value, game_state* game, piece* p) {
    if (!is_active(game)) return false;
    if (!can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, p)) return false;
    // The calculation is evaluated with the asked piece as context, so a value that reads the
    // piece differs from piece to piece.
    const int v = calculation_value(calculation, game, this, calculation_extra::of_piece(p));
    // Example: with printed power 3 and a value of 2, replacement gives 2; otherwise the result is
    // 5.
    if (replacement) {
        *value = v;
    } else {
        *value = add_clamped(*value, v);
    }
    return true;
}
