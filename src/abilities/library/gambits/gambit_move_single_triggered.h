#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/gambits/gambit_move_single.h"

// The triggered single-move gambit: its trigger makes the owner's
// controller its player, who makes both choices.
class gambit_move_single_triggered final : public triggered_ability, public gambit_move_single {
public:
    event_listener award_listener;

    gambit_move_single_triggered(piece* owner, const condition_list& piece_conditions,
                                 const condition_list& dest_zone_conditions, int trigger_event,
                                 const condition_list& trigger_conditions, const std::string& desc,
                                 const std::string& desc_long);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Step 1, journaled.
    void reset(game_state* game, void* event_data) override;

    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);

protected:
    // Its test changes nothing whatever it answers: a refusal by quiet
    // trigger conditions ends the listener early.
    bool rules_out(game_state* game, void* event_data) override;
};
