#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// While the owner is in play, the spawn points that the destruction of a
// matching piece grants its owner are replaced by (on the replace layer) or
// increased by (on the modify layer) the value of the calculation, asked
// anew at every destruction. A replacing one thus sets the amount before any
// adding one changes it.
//
// The calculation and conditions are referred to, not owned.
class bonus_spawn_for_destroyed_modify : public static_hook_ability<int_piece_hook> {
public:
    static const int class_type_id = 10121;

    ::calculation* calculation;
    bool replacement;

    bonus_spawn_for_destroyed_modify(piece* owner, const condition_list& piece_conditions,
                                     ::calculation* calculation, bool replacement, const std::string& desc,
                                     const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    bool hook(int* out, game_state* game, piece* destroyed);
};
