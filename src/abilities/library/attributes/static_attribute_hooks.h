#pragma once

// The registration shared by the static abilities that change power,
// defense and life: one hook per chosen attribute, in the attribute's own
// hook list, in the layer that replaces the printed value or in the one that
// modifies it. Attributes are PIECE_ATTRIBUTE_* values; only power (0),
// defense (1) and life (2) have a hook list, so every other value (the
// spawn cost among them) is skipped. An attribute chosen twice is registered
// twice. Abilities are never pooled, so nothing holds the ability.

#include <vector>

#include "journal/hooks/hook_types.h"

class game_state;

// The three callables of one static attribute ability.
struct static_attribute_hook_set {
    int_piece_hook* power;
    int_piece_hook* defense;
    int_piece_hook* life;
    // The ability's type, for the game's ability-use tally.
    int type_id;
};

// Appends the callable of each chosen attribute to the replace layer
// (replacement) or the modify layer of that attribute's list, journaled, in
// the order of attribute_types.
void add_static_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, bool replacement,
                                const static_attribute_hook_set& hooks);

// Removes one registration per chosen attribute the same way, journaled.
void remove_static_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, bool replacement,
                                   const static_attribute_hook_set& hooks);
