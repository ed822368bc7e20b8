#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "conditions/condition.h"

class calculation;

// The special attack against a matching piece of
// special_attack_single_activated, started by a trigger event instead of an
// activation: each trigger starts a new resolution.
class special_attack_single_triggered : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_TRIGGERED;

    calculation* power_calculation;
    int ability_category;
    condition_list piece_conditions;
    bool opponent_chooses;
    bool player_does_attack;
    // The piece the opponent named (journaled); null until then.
    piece* chosen_piece;
    // "Resolve <owner>'s ability 'desc'" as it was when the ability was
    // made: the text of every choice and attack.
    std::string ability_text;

    special_attack_single_triggered(piece* owner, calculation* power_calculation,
                                    const condition_list& piece_conditions, int trigger_event,
                                    const condition_list& trigger_conditions, int ability_category,
                                    bool opponent_chooses, bool player_does_attack, const std::string& desc,
                                    const std::string& desc_long);
    ~special_attack_single_triggered() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
