#pragma once

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"

// When its trigger fires, every piece of the game that passes the piece
// conditions cannot be disrupted until expire_id. It resolves within the
// event that triggered it, so it never waits among the legal actions and
// offers no choice.
class cant_be_disrupted_triggered : public triggered_ability {
public:
    // The pieces to protect.
    condition_list piece_conditions;
    // The EVENT_ID_* value at which the protection ends.
    int expire_id;

    cant_be_disrupted_triggered(piece* owner, const condition_list& piece_conditions, int trigger_event,
                                const condition_list& trigger_conditions, int expire_id, const std::string& desc,
                                const std::string& desc_long);

    // Binds the trigger listener (journaled) and makes room for the
    // protected pieces.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Grants the protection; there is no further step. Always false.
    bool resolve(game_state* game) override;

private:
    // The pieces a resolution protects, gathered anew each time.
    std::vector<piece*> kept_scratch_;
};
