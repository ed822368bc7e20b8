#pragma once

#include <vector>

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_DAMAGE_ASSIGNED: the damaged piece matches
// the piece conditions and the damage's source flags share a bit with one
// of the listed DAMAGE_TYPE_* flag values. When it passes, the damaged piece
// becomes the ability's context piece. An empty list, or the entry 0
// (DAMAGE_TYPE_UNKNOWN), never passes.
class trigger_piece_assigned_damage : public condition {
public:
    condition_list piece_conditions;
    // DAMAGE_TYPE_* flag values.
    std::vector<int> damage_types;

    trigger_piece_assigned_damage(const condition_list& piece_conditions, const std::vector<int>& damage_types);
    ~trigger_piece_assigned_damage() override;
    // The event data is the event's event_info_damage_assigned.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
