#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;
class zone;

// While in force, an attack's damage may spill from the attacker's cell
// into a second cell, the target cell:
// - the target cell's creatures of the damaged side join the damage
//   candidates of every attack that asks the damage-targets list, after the
//   attacked cell's own, each once;
// - regular-attack damage may go to a piece in the target cell only once
//   every enemy creature in the attacker's current cell carries damage that
//   reaches its defense or its life (with none there, at once). For such a
//   piece the answer replaces the default rule. Other kinds of damage get
//   no answer, and a restrict-layer hook still forbids what this allows.
// The attacker's cell and controller are read at each question.
class effect_trample : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_TRAMPLE;

    // Bound once to candidates_hook; the modify layer of the damage-targets
    // list holds its address while the effect is in force.
    piece_list_zone_player_hook candidates_hook_function;
    // Bound once to assign_hook; the replace layer of the can-assign-damage
    // list holds its address while the effect is in force.
    bool_piece_int_hook assign_hook_function;
    ::piece* attacker;  // borrowed
    zone* target_cell;  // borrowed

    // "Trample".
    effect_trample();

    void init(::player* controller, ability* source_, ::piece* attacker_, zone* target_cell_);

    // Registers the damage permission, then the candidates, on behalf of
    // this effect (journaled). Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes both, in the same order (journaled).
    void expire(game_state* game, int event_id) override;

    // Appends, in the target cell's order, each creature there of the
    // damaged player that the list does not hold yet. True when it appended
    // one. The attacked cell is not read.
    bool candidates_hook(piece_list& candidates, game_state* game, zone* attacked_cell, ::player* damaged);
    // For regular-attack damage to a piece in the target cell: answers
    // whether every enemy creature in the attacker's cell has damage at
    // least its defense or its life. Passes otherwise.
    bool assign_hook(bool* answer, game_state* game, ::piece* subject, int damage_source_flags);
};
