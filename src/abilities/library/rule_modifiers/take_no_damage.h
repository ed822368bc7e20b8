#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its owner is in play, the selected pieces cannot be assigned damage
// of the listed kinds: a veto in the restrict layer of the can-assign-damage
// list. A kind matches damage whose source flags share a bit with it, so
// DAMAGE_TYPE_ANY matches every damage that carries a flag, and a kind of 0
// (DAMAGE_TYPE_UNKNOWN, or a name the loader did not know) never matches.
// The protected pieces are chosen by the piece conditions alone, not by
// their relation to the owner; with none, every piece is protected.
class take_no_damage : public static_hook_ability<bool_piece_int_hook> {
public:
    // DAMAGE_TYPE_* flag values, in file order.
    std::vector<int> damage_types;

    take_no_damage(piece* owner, const condition_list& piece_conditions, const std::vector<int>& damage_types,
                   const std::string& desc, const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Refuses the damage when a listed kind matches its flags and the
    // target is selected; otherwise no answer.
    bool hook(bool* allowed, game_state* game, piece* target, int damage_flags);
};
