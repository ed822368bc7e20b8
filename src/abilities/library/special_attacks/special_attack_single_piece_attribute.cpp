/*
 * Implements an activated special attack whose dice equal a chosen piece's power, defense or life.
 * The attribute is read through the game's modifier chains at resolve time. resolve loops over
 * every target and, for each, over every attribute piece. It offers one owner attack per distinct
 * value and then raises the resolved event at once.
 */
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"

#include <algorithm>

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/number_format.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

// Room for the values of every piece of two full warbands.
const std::size_t attribute_values_room = 64;

// Gives the word used in each attack's text; any other type yields an empty word.
const char* attribute_word(int attribute_type) {
    switch (attribute_type) {
    case PIECE_ATTRIBUTE_POWER:
        return "power";
    case PIECE_ATTRIBUTE_DEFENSE:
        return "defense";
    case PIECE_ATTRIBUTE_LIFE:
        return "life";
    default:
        return "";
    }
}

}  // namespace

special_attack_single_piece_attribute::special_attack_single_piece_attribute(
    piece* owner_, const condition_list& piece_conditions_, const condition_list& attribute_piece_conditions_,
    int attribute_type_, int ability_category_, const std::string& desc_, const std::string& desc_long_,
    int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      attribute_piece_conditions(attribute_piece_conditions_),
      ability_category(ability_category_),
      attribute_type(attribute_type_),
      attribute_name(attribute_word(attribute_type_)) {
    desc = desc_;
    desc_long = desc_long_;
    offered_values.reserve(attribute_values_room);
}

special_attack_single_piece_attribute::~special_attack_single_piece_attribute() {}

// The value comes from running the game's modifier chain for that attribute on the piece; unknown
// types give 0.
int special_attack_single_piece_attribute::attribute_value(game_state* game, piece* p) const {
    switch (attribute_type) {
    case PIECE_ATTRIBUTE_POWER:
        return run_power_modifiers(game->power_modifiers, game, p);
    case PIECE_ATTRIBUTE_DEFENSE:
        return run_defense_modifiers(game->defense_modifiers, game, p);
    case PIECE_ATTRIBUTE_LIFE:
        return run_life_modifiers(game->life_modifiers, game, p);
    default:
        return 0;
    }
}

// One pass over the pieces checks both condition lists. A single piece may satisfy both, and the
// loop stops as soon as both have been found.
bool special_attack_single_piece_attribute::has_valid_target(game_state* game) {
    bool target = false;
    bool attribute_piece = false;
    for (piece* p : game->all_pieces) {
        if (!target && piece_conditions_met(piece_conditions, game, this, p)) target = true;
        if (!attribute_piece && piece_conditions_met(attribute_piece_conditions, game, this, p)) {
            attribute_piece = true;
        }
        if (target && attribute_piece) return true;
    }
    return false;
}

bool special_attack_single_piece_attribute::resolve(game_state* game) {
    for (piece* target : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, target)) continue;
        // Values repeat only within one target. Example: attribute pieces with power 3, 3 and 5
        // give this target two attacks, "=3" and "=5".
        offered_values.clear();
        for (piece* source : game->all_pieces) {
            if (!piece_conditions_met(attribute_piece_conditions, game, this, source)) continue;
            const int value = attribute_value(game, source);
            if (std::find(offered_values.begin(), offered_values.end(), value) != offered_values.end()) continue;
            offered_values.push_back(value);
            // Example: desc "Smite" with power 4 gives "Smite: power=4", the number formatted with
            // format_long.
            attack_text.assign(desc).append(": ").append(attribute_name).append("=").append(format_long(game, value));
            // The attack starts in the owner's own cell and strikes only
            // the target.
            offer_owner_attack(game, this, attack_text, owner->zone, value, target, false);
        }
    }
    // Raised as soon as the attacks are offered, not after they run; resolve always returns false.
    raise_resolved(game, resolved_targets);
    return false;
}
