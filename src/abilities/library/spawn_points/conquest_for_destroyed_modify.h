#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While the owner is in play, the conquest points that destroying a matching
// piece earns the opponent of its owner are raised by a fixed amount (which
// may be negative). Stackable: a further one of its kind may be granted to a
// piece that carries it.
class conquest_for_destroyed_modify : public static_hook_ability<int_piece_hook> {
public:
    static const int class_type_id = 10221;

    int amount;

    conquest_for_destroyed_modify(piece* owner, int amount, const condition_list& piece_conditions,
                                  const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    bool hook(int* out, game_state* game, piece* destroyed);
};
