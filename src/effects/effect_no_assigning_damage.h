#pragma once

#include "conditions/condition.h"
#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;

// While in force, no damage may be assigned to a piece that meets the
// effect's conditions. The conditions are asked each time damage is about to
// be assigned, not when the effect begins: a piece that comes to meet them
// later is protected, one that stops meeting them is not. The zone
// conditions test the subject's current zone as seen from the piece that
// carries the source ability and that piece's controller (not the effect's
// acting player). With both lists empty every piece is protected. The hook
// sits in the restrict layer of the can-assign-damage list, so no earlier
// layer lifts it.
class effect_no_assigning_damage : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_NO_ASSIGNING_DAMAGE;

    // Bound once to hook; the restrict layer of the can-assign-damage list
    // holds its address while the effect is in force.
    bool_piece_int_hook hook_function;
    // Copies of the creator's lists; the conditions stay the creator's.
    condition_list piece_conditions;
    condition_list zone_conditions;

    // "Damage cannot be assigned this combat".
    effect_no_assigning_damage();

    // The lists are copied into the storage the object already has.
    void init(::player* controller, ability* source_, const condition_list& piece_conditions_,
              const condition_list& zone_conditions_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false when the subject passes every piece condition and its
    // zone every zone condition, asked in list order and stopping at the
    // first that fails; passes otherwise. The damage flags are not
    // consulted.
    bool hook(bool* answer, game_state* game, piece* subject, int damage_source_flags);
};
