/*
 * Declares the activated form of the single-move gambit, which joins activated_ability with the
 * shared gambit_move_single steps and keeps its own award listener for the victory-point event.
 */
#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/gambits/gambit_move_single.h"

// The activated single-move gambit.
class gambit_move_single_activated : public activated_ability, public gambit_move_single {
public:
    event_listener award_listener;

    // Unlike the Haunt and Whisper gambits, it takes both descriptions ready-made instead of
    // building them from an amount.
    gambit_move_single_activated(piece* owner, const condition_list& piece_conditions,
                                 const condition_list& dest_zone_conditions, int activation_type, int activation_cost,
                                 const std::string& desc, const std::string& desc_long);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Step 1, journaled.
    void reset(game_state* game) override;

    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);
};
