#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is on the board, the selected pieces may shift even with
// an enemy creature in their cell: its yes in the replace layer of the
// can-shift list stands instead of the default rule (which also asks for a
// creature), and a veto of the restrict layer still refuses.
class can_move_when_shifting_if_engaged : public static_hook_ability<bool_player_piece_hook> {
public:
    can_move_when_shifting_if_engaged(piece* owner, const condition_list& piece_conditions,
                                      const std::string& desc, const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers true for a selected piece; the player is not read.
    bool hook(bool* out, game_state* game, ::player* asking, piece* subject);
};
