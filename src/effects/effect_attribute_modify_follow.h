#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class condition;
class piece;

// Adds a fixed amount to chosen attributes (power, defense, life) of every
// piece that meets a list of piece conditions at the moment it is asked
// about: one hook per chosen attribute in layer 1 of that attribute's list.
// The conditions are asked afresh at every query, with the effect's source
// ability as their context, so the effect follows whatever they describe (a
// condition about the source's piece follows that piece as it moves). It
// looks neither at the board nor at the side: an empty list gives the amount
// to every piece asked about, in any zone.
class effect_attribute_modify_follow : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ATTRIBUTE_MODIFY_FOLLOW;

    // All three bound once to hook; each is registered in its own list.
    int_piece_hook power_hook_function;
    int_piece_hook defense_hook_function;
    int_piece_hook life_hook_function;
    // A copy of the creator's list; the conditions stay the creator's.
    std::vector<condition*> piece_conditions;
    // PIECE_ATTRIBUTE_* values in the order given; others are ignored.
    std::vector<int> attribute_types;
    // The followed piece; named in the text and compared, never asked.
    ::piece* piece;
    int amount;
    // " Power", " Defense", " Life" for the chosen attributes, in order.
    std::string attribute_text;

    effect_attribute_modify_follow();

    void init(::player* controller, ability* source_, ::piece* piece_,
              const std::vector<condition*>& piece_conditions_, const std::vector<int>& attribute_types_,
              int amount_);

    // Same class: same piece name and amount, then the effect equality.
    bool equals(const action& other) const override;
    // The description, the attribute names, the amount and " for " and the
    // followed piece's name; the description alone without a piece.
    std::string to_string() const override;
    // Registers one hook per chosen attribute, on behalf of this effect.
    // Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes them.
    void expire(game_state* game, int event_id) override;

    // Adds the amount when every condition accepts the queried piece (the
    // first refusal ends the test); otherwise answers false.
    bool hook(int* value, game_state* game, ::piece* queried);

private:
    // The source as the ability the conditions are asked with.
    ability* context_;
};
