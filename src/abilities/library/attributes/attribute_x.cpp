/*
 * A static ability that sets or raises power, defense or life of matching pieces by X. It
 * registers through the same attribute-hook helpers as attribute_modify. hook checks the asked
 * piece, and x_value recounts the pieces meeting calc_x_conditions and multiplies the count by the
 * multiplier.
 */
#include "abilities/library/attributes/attribute_x.h"

#include "abilities/library/attributes/static_attribute_hooks.h"
#include "foundation/saturating.h"
#include "game/game_state.h"

attribute_x::attribute_x(piece* owner_, int multiplier_, bool replacement_, const condition_list& piece_conditions_,
                         const condition_list& calc_x_conditions_, int ability_category_type_,
                         const std::vector<int>& attribute_types_, const std::string& desc_,
                         const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      multiplier(multiplier_),
      ability_category_type(ability_category_type_),
      replacement(replacement_),
      attribute_types(attribute_types_),
      piece_conditions(piece_conditions_),
      calc_x_conditions(calc_x_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

attribute_x::~attribute_x() {}

void attribute_x::bind(game_state*, const std::vector<piece*>&) {
    power_hook_callback = [this](int* value, game_state* game, piece* p) { return hook(value, game, p); };
    // Copies of one lambda, so all three attributes get the same X.
    defense_hook_callback = power_hook_callback;
    life_hook_callback = power_hook_callback;
}

void attribute_x::apply(game_state* game) {
    add_static_attribute_hooks(game, attribute_types, replacement,
                               {&power_hook_callback, &defense_hook_callback, &life_hook_callback, type_id});
}

void attribute_x::unapply(game_state* game) {
    remove_static_attribute_hooks(game, attribute_types, replacement,
                                  {&power_hook_callback, &defense_hook_callback, &life_hook_callback, type_id});
}

// Example: four pieces meet the conditions and the multiplier is 2, so X is 8. With no piece
// meeting them X is 0, and a replacement then sets the attribute to 0.
int attribute_x::x_value(game_state* game) {
    int count = 0;
    // Every piece of both warbands, in load order, whatever its zone.
    for (piece* candidate : game->all_pieces) {
        // Each candidate is the piece the conditions judge, so zone or controller conditions
        // decide what counts.
        if (piece_conditions_met(calc_x_conditions, game, this, candidate)) ++count;
    }
    // The multiplier comes from a piece file: clamped rather than overflowing.
    return multiply_clamped(count, multiplier);
}

bool attribute_x::hook(int* value, game_state* game, piece* p) {
    if (!is_active(game)) return false;
    if (!can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, p)) return false;
    // x_value does not take p, so X is the same for every matching piece at the same moment.
    const int x = x_value(game);
    // Example: with defense 4 and X 3, replacement gives 3; otherwise the result is 7.
    if (replacement) {
        *value = x;
    } else {
        *value = add_clamped(*value, x);
    }
    return true;
}
