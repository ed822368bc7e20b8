#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// Adds a fixed amount to chosen attributes (power, defense, life) of one
// piece for a while: one hook per chosen attribute in layer 1 of that
// attribute's list adds the amount whenever the piece is asked about while
// it stands in a cell. The runners then keep power at 0 or more and defense
// and life at 1 or more. A piece off the board gets nothing; one that comes
// back before the effect ends gets the amount again.
class effect_attribute_modify : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ATTRIBUTE_MODIFY;

    // All three bound once to hook; each is registered in its own list.
    int_piece_hook power_hook_function;
    int_piece_hook defense_hook_function;
    int_piece_hook life_hook_function;
    // PIECE_ATTRIBUTE_* values in the order given; others are ignored.
    std::vector<int> attribute_types;
    // The piece whose attributes change; borrowed.
    ::piece* piece;
    // Added to each chosen attribute; may be negative.
    int amount;
    // " Power", " Defense", " Life" for the chosen attributes, in order.
    std::string attribute_text;

    effect_attribute_modify();

    void init(::player* controller, ability* source_, ::piece* piece_, const std::vector<int>& attribute_types_,
              int amount_);

    // Same class: same piece name and amount, then the effect equality.
    bool equals(const action& other) const override;
    // "Modify attribute(s) Power Life 2 for Orc"; the description alone
    // without a piece.
    std::string to_string() const override;
    // Registers one hook per chosen attribute, on behalf of this effect.
    // Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes them.
    void expire(game_state* game, int event_id) override;

    // Adds the amount when the queried piece is the piece and stands in a
    // cell; otherwise leaves the value and answers false.
    bool hook(int* value, game_state* game, ::piece* queried);
};
