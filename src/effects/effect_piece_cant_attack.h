#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, one piece may not be declared as an attacker: every set of
// attackers that holds it, for a strike or a deathblow, is illegal. The hook
// sits in the restrict layer of the legal-attackers list, so no other hook
// lifts the ban. It follows the piece object: a piece that leaves play and
// comes back while the effect lasts is still barred.
class effect_piece_cant_attack : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECE_CANT_ATTACK;

    // Bound once to hook; the restrict layer of the legal-attackers list
    // holds its address while the effect is in force.
    bool_pieces_int_hook hook_function;
    ::piece* piece;  // borrowed

    // "Piece cannot attack".
    effect_piece_cant_attack();

    void init(::player* controller, ability* source_, ::piece* target);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false when the attackers hold the piece; passes otherwise.
    // The attack kind is not consulted.
    bool hook(bool* answer, game_state* game, const piece_list& attackers, int attack_type);
};
