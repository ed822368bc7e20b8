#pragma once

// What the effects that add a fixed amount to chosen attributes share: the
// names of the attributes in their texts, and the registration of one hook
// per chosen attribute in that attribute's hook list. Attributes are
// PIECE_ATTRIBUTE_* values; only power (0), defense (1) and life (2) have
// hook lists here, so every other value is skipped.

#include <string>
#include <vector>

#include "journal/hooks/hook_types.h"

class action;
class game_state;

// Appends " Power", " Defense" or " Life" for each chosen attribute, in
// order; nothing for any other value.
void append_attribute_names(std::string& text, const std::vector<int>& attribute_types);

// Appends, in order, the power, defense or life hook to the layer of the
// game's power, defense or life list for each chosen attribute, on behalf of
// the owner (journaled). An attribute chosen twice registers its hook twice.
void register_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, int layer,
                              int_piece_hook* power, int_piece_hook* defense, int_piece_hook* life, action* owner);

// Removes them again the same way: one registration per chosen attribute.
void unregister_attribute_hooks(game_state* game, const std::vector<int>& attribute_types, int layer,
                                int_piece_hook* power, int_piece_hook* defense, int_piece_hook* life, action* owner);
