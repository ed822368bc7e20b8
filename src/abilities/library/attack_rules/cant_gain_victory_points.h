#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// Cancels a gain of victory points (sets it to 0) while some piece that
// passes the piece conditions is controlled by the awarded player, or, with
// opponent_cant_gain, by another player. A veto in the restrict layer of the
// victory-point award list; losses and awards of 0 pass unchanged.
class cant_gain_victory_points : public static_hook_ability<int_player_ability_hook> {
public:
    // The rule speaks against the players who do not control the matching
    // piece instead of the one who does.
    bool opponent_cant_gain;

    cant_gain_victory_points(piece* owner, const condition_list& piece_conditions, bool opponent_cant_gain,
                             const std::string& desc, const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Walks every piece of the game in list order and stops at the first
    // that cancels the award. The awarding ability is not read.
    bool hook(int* out, game_state* game, ::player* awarded, ability* source);
};
