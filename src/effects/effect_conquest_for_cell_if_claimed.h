#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class zone;

// Sets what one cell is worth to one player at conquest: a hook in layer 0
// of the cell-conquest list replaces the configured value (the layer-1
// modifiers still apply on top; of two such effects the one registered
// later decides). Without claim it answers only while the cell is a scoring
// cell of the player. With claim the cell also counts as one of the player's
// scoring cells while the effect lasts: its bit is set in the player's
// scoring-cell mask. When such an effect ends the bit stays only where the
// rules make the cell a scoring cell of that player or another claim on the
// cell for that player is still in force.
class effect_conquest_for_cell_if_claimed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_CONQUEST_FOR_CELL_IF_CLAIMED;

    // Bound once to hook; layer 0 of the list holds its address while the
    // effect is in force.
    int_zone_player_hook hook_function;
    int value;
    ::zone* cell;               // borrowed
    ::player* scoring_player;   // borrowed
    bool claim;

    effect_conquest_for_cell_if_claimed();

    // The description becomes "Gold scores 2 for cell C3 this turn".
    void init(::player* controller, ability* source_, ::player* scoring_player_, int value_, ::zone* cell_,
              bool claim_);

    // With claim, makes the cell a scoring cell of the player; then
    // registers the hook on behalf of this effect. Journaled. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook; with claim, leaves the cell's scoring bit as the
    // rules and the other claims in force make it (journaled).
    void expire(game_state* game, int event_id) override;

    // For the cell and the scoring player, writes the value and answers true
    // (without claim only while the cell is the player's scoring cell);
    // gives no answer otherwise.
    bool hook(int* out_value, game_state* game, ::zone* asked_cell, ::player* asker);

private:
    // Whether another effect of this class with claim, for the same cell
    // and side, has its hook in the list.
    bool other_claim_in_force(const game_state* game) const;
};
