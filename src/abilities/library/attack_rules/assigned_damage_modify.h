#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// Every piece that passes the piece conditions takes amount more (or, when
// negative, fewer) damage points each time damage is assigned to it,
// whatever the source. A change in the final layer of the assigned-damage
// list, so it is added after every change of the earlier layers; the list
// never lets an assignment fall below 0.
class assigned_damage_modify : public static_hook_ability<int_assigned_damage_hook> {
public:
    int amount;

    assigned_damage_modify(piece* owner, int amount, const condition_list& piece_conditions,
                           const std::string& desc, const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // The requested amount, the flags and the source are not read.
    bool hook(int* out, game_state* game, piece* damaged, int requested, int flags, void* source);
};
