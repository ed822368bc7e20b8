/*
 * Gives one piece a temporary change to chosen attributes. The constructor binds one callable to
 * hook and copies it into all three slots. init records the piece, the attributes, the amount and
 * their names. execute registers the slots for the chosen attributes, and expire removes the same
 * slots. Between the two calls, every attribute query for any piece passes through hook, which
 * acts only on the stored piece.
 */
#include "effects/effect_attribute_modify.h"

#include "abilities/framework/ability.h"
#include "effects/attribute_effect_hooks.h"
#include "foundation/saturating.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"

effect_attribute_modify::effect_attribute_modify() : piece(nullptr), amount(0) {
    type_id = class_type_id;
    description = "Modify attribute(s)";
    power_hook_function = [this](int* value, game_state* game, ::piece* queried) {
        return hook(value, game, queried);
    };
    // Copies of one callable, yet three distinct objects, so each attribute list holds its own
    // address to remove later.
    defense_hook_function = power_hook_function;
    life_hook_function = power_hook_function;
}

void effect_attribute_modify::init(::player* controller, ability* source_, ::piece* piece_,
                                   const std::vector<int>& attribute_types_, int amount_) {
    init_base(controller, source_);
    piece = piece_;
    attribute_types.assign(attribute_types_.begin(), attribute_types_.end());
    amount = amount_;
    // Cleared first so that a reused object does not keep the previous attribute names.
    attribute_text.clear();
    append_attribute_names(attribute_text, attribute_types);
}

bool effect_attribute_modify::equals(const action& other) const {
    const effect_attribute_modify* that = dynamic_cast<const effect_attribute_modify*>(&other);
    if (that == nullptr) return effect::equals(other);
    // Two null pieces count as equal, while one null and one set do not; otherwise pieces are
    // compared by display name, so two different pieces with the same name match.
    if (piece == nullptr || that->piece == nullptr) {
        if (piece != that->piece) return false;
    } else if (piece->display_name != that->piece->display_name) {
        return false;
    }
    if (amount != that->amount) return false;
    return effect::equals(other);
}

std::string effect_attribute_modify::to_string() const {
    if (piece == nullptr) return description;
    return description + attribute_text + " " + std::to_string(amount) + " for " + piece->display_name;
}

bool effect_attribute_modify::execute(game_state* game, action_group_list&) {
    register_attribute_hooks(game, attribute_types, HOOK_LAYER_MODIFY, &power_hook_function, &defense_hook_function,
                             &life_hook_function, this);
    return false;
}

void effect_attribute_modify::expire(game_state* game, int) {
    unregister_attribute_hooks(game, attribute_types, HOOK_LAYER_MODIFY, &power_hook_function,
                               &defense_hook_function, &life_hook_function, this);
}

bool effect_attribute_modify::hook(int* value, game_state*, ::piece* queried) {
    if (queried != piece || !is_board_cell(queried->zone)) return false;
    *value = add_clamped(*value, amount);
    return true;
}
