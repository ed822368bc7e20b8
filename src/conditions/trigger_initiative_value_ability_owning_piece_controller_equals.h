#pragma once

#include "conditions/condition.h"

class calculation;

// A trigger filter on the initiative, whatever the event: the initiative
// value of the controller of the ability's piece, as the initiative-value
// rules give it, equals the calculation's value, evaluated first on every
// test. Without a calculation it never passes.
class trigger_initiative_value_ability_owning_piece_controller_equals : public condition {
public:
    // Borrowed: the calculation belongs to the program, not to the condition.
    calculation* value_calculation;

    explicit trigger_initiative_value_ability_owning_piece_controller_equals(calculation* value_calculation);
    ~trigger_initiative_value_ability_owning_piece_controller_equals() override;
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
