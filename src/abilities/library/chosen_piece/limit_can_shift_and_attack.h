#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

// Activated: matching pieces cannot be declared as attackers, cannot shift,
// or both, until the expiry event. When the player chooses, one matching
// piece of the game is chosen (optionally with a pass) and the resolution
// is reported for it; otherwise every matching piece is limited at once,
// with no choice and no report. Candidates are taken whether or not other
// rules forbid targeting them. One step.
class limit_can_shift_and_attack : public activated_ability {
public:
    condition_list piece_conditions;
    bool limit_attack;
    bool limit_shift;
    bool is_may_ability;
    bool player_chooses;
    // The EVENT_ID_* value at which the limits end.
    int expire_id;

    limit_can_shift_and_attack(piece* owner, const condition_list& piece_conditions, bool limit_attack,
                               bool limit_shift, bool is_may_ability, bool player_chooses, int expire_id,
                               const std::string& desc, const std::string& desc_long, int activation_type,
                               int activation_cost);

    // Limits every candidate, or offers them; always false.
    bool resolve(game_state* game) override;
    // Limits the chosen piece and reports it; a pass is reported without a
    // target.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

    // Puts the configured limits on the piece, each filed to end at the
    // expiry event. Nothing when that event has no expiry list (the limits
    // would never end).
    void apply_limits(game_state* game, piece* target);
};
