#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is on the board, the selected pieces cannot be destroyed:
// a veto in the restrict layer of the can-be-destroyed list.
class cant_be_destroyed : public static_hook_ability<bool_piece_hook> {
public:
    cant_be_destroyed(piece* owner, const condition_list& piece_conditions, const std::string& desc,
                      const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers false for a selected piece.
    bool hook(bool* out, game_state* game, piece* subject);
};
