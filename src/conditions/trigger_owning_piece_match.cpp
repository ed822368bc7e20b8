/*
 * Trigger filter that tests the ability's own piece against the piece conditions, ignoring the
 * event data.
 */
#include "conditions/trigger_owning_piece_match.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"

trigger_owning_piece_match::trigger_owning_piece_match(const condition_list& piece_conditions_)
    : condition("trigger owning piece match"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH;
}

// The listed conditions belong to the program, not to this list.
trigger_owning_piece_match::~trigger_owning_piece_match() {}

bool trigger_owning_piece_match::test_trigger(game_state* game, ability* source, void*, bool*) {
    // No ability or no piece fails at once, so even an empty list needs an owner to pass.
    if (source == nullptr || source->owner == nullptr) return false;
    // The owner is both the piece behind the asking ability and the candidate tested.
    return piece_conditions_met(piece_conditions, game, source, source->owner);
}
