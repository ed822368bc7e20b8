#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Activated: its player sacrifices one piece, of his choice among those
// that match the piece conditions. There is no declining when one matches.
// After the sacrifice the ability's context piece and zone name the piece
// and the zone it left, and its resolution names the piece.
class sacrifice_piece_activated : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SACRIFICE_PIECE_ACTIVATED;

    // Referred to, not owned.
    condition_list piece_conditions;
    // Always false here: the ability's player chooses.
    bool piece_controller_chooses;

    sacrifice_piece_activated(piece* owner, const condition_list& piece_conditions, int activation_type,
                              int activation_cost, const std::string& desc, const std::string& desc_long);
    ~sacrifice_piece_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
