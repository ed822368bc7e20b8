#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"

class calculation;
class discrete_value;

// "Pieces with power (defense, life, spawn cost) X or less cannot be spawned
// this turn": when it resolves, X is computed and written (journaled) into
// the threshold condition the ability made for its attribute, which ends
// its piece conditions; an effect forbidding the spawn of every piece that
// passes them all is offered and filed to end with the turn. The effects of
// earlier resolutions share the threshold, so a later X retunes them too.
//
// The calculation and the piece file's conditions are referred to, not
// owned; the threshold condition (and its amount for a spawn cost) is the
// ability's own.
class cant_spawn_match_attribute_x : public activated_ability {
public:
    static const int class_type_id = 10232;

    // A PIECE_ATTRIBUTE_* value.
    int attribute_type;
    // Null for an attribute outside power, defense, life and spawn cost.
    condition* threshold_condition;
    // The piece file's conditions, then the threshold condition.
    condition_list piece_conditions;
    calculation* x_calculation;

    cant_spawn_match_attribute_x(piece* owner, const condition_list& piece_conditions, int attribute_type,
                                 calculation* x_calculation, int activation_type, int activation_cost,
                                 const std::string& desc, const std::string& desc_long);
    ~cant_spawn_match_attribute_x() override;

    bool resolve(game_state* game) override;

private:
    std::unique_ptr<condition> owned_threshold_;
    // The spawn cost threshold's amount.
    std::unique_ptr<discrete_value> spawn_cost_amount_;
    // Where the threshold's number lives.
    int* threshold_value_;
};
