#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// The spawn cost of every piece that meets the spawning-piece conditions,
// of either side, is raised by a calculated amount (lowered with
// negate_cost), evaluated anew at each question; the total never drops
// below 0. The modifier holds from the warband's binding on, or, with
// in_play_only, only while the owner is in play. It is stackable.
class spawn_cost_modify : public static_hook_ability<int_piece_zone_hook> {
public:
    static const int class_type_id = 11840;

    // The amount, never owned.
    calculation* spawn_points_calculation;
    bool negate_cost;

    spawn_cost_modify(piece* owner, const condition_list& spawning_piece_conditions,
                      calculation* spawn_points_calculation, bool in_play_only, bool negate_cost,
                      const std::string& desc, const std::string& desc_long);

    // Binds the hook, and puts it in force at once unless in_play_only.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    bool hook(int* cost, game_state* game, piece* spawning, zone* target);
};
