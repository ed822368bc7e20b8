#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// Matching pieces may be spawned only while every allow-spawn condition
// holds (tested as situations with this ability): for a matching piece the
// hook answers whether they all hold, and gives no answer for any other.
// When enable_when_not_in_play is set the ability is persistent: bind puts
// its hook on the list for the whole game, wherever the piece is; otherwise
// the hook is listed while the piece is on the board.
//
// The conditions are referred to, not owned.
class cant_spawn_unless_conditions : public static_hook_ability<bool_piece_hook> {
public:
    static const int class_type_id = 10231;

    condition_list allow_spawn_conditions;

    cant_spawn_unless_conditions(piece* owner, const condition_list& piece_conditions,
                                 const condition_list& allow_spawn_conditions, bool enable_when_not_in_play,
                                 const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    bool hook(bool* out, game_state* game, piece* candidate);
};
