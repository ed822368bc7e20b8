#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is on the board, an ability whose piece passes the
// ability piece conditions cannot choose a selected piece as its target: a
// veto in the restrict layer of the can-be-targeted list. With no ability
// piece conditions it refuses every targeting ability, the abilities of its
// own side included.
class cant_be_target : public static_hook_ability<bool_piece_ability_hook> {
public:
    // Tested on the piece of the ability that wants to choose the target,
    // with this ability as context. Shared, never owned.
    condition_list ability_piece_conditions;

    cant_be_target(piece* owner, const condition_list& piece_conditions,
                   const condition_list& ability_piece_conditions, const std::string& desc,
                   const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers false for a selected piece when the targeting ability's piece
    // passes the ability piece conditions. Asked without a targeting
    // ability (a piece test made outside any ability), it does not answer:
    // there is no chooser to refuse. The targeting ability's piece is read
    // only when there are ability piece conditions to test.
    bool hook(bool* out, game_state* game, piece* subject, ability* targeting);
};
