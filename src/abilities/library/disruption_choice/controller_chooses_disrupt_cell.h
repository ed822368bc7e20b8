#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is in play, the player who controls that piece (at the
// time of the question, so it follows a change of control) chooses where a
// disrupted piece that meets the piece conditions goes, instead of the
// opponent of the disrupted piece's controller.
class controller_chooses_disrupt_cell : public static_hook_ability<player_piece_hook> {
public:
    static const int class_type_id = ABILITY_TYPE_CONTROLLER_CHOOSES_DISRUPT_CELL;

    controller_chooses_disrupt_cell(piece* owner, const condition_list& piece_conditions, const std::string& desc,
                                    const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    // Names the owner's controller as the chooser for a selected piece.
    bool hook(::player** chooser, game_state* game, piece* disrupted);
};
