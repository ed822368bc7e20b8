#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is on the board, the selected pieces may make a
// deathblow in any of the four action phases: its yes in the replace layer
// of the can-deathblow list stands instead of the default rule (the first
// player's action phases, for the second player's pieces). Outside the
// action phases it leaves the question to the default rule.
class deathblow_any_action_phase : public static_hook_ability<bool_piece_hook> {
public:
    deathblow_any_action_phase(piece* owner, const condition_list& piece_conditions, const std::string& desc,
                               const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers true for a selected piece while an action phase runs.
    bool hook(bool* out, game_state* game, piece* subject);
};
