#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// Its piece's spawn cost changes by a calculated amount once enough pieces
// of the game (either side, any zone, the piece itself included) meet the
// synergy conditions; the amount is evaluated only then. The modifier holds
// for the whole game, or, with only_when_owner_in_play, while the piece is
// in play.
class synergy_x : public static_hook_ability<int_piece_zone_hook> {
public:
    static const int class_type_id = 11801;

    // Never owned.
    calculation* num_spawn_calculation;
    calculation* x_amount_calculation;
    condition_list synergy_x_conditions;

    synergy_x(piece* owner, calculation* num_spawn_calculation, calculation* x_amount_calculation,
              const condition_list& synergy_x_conditions, bool only_when_owner_in_play, const std::string& desc,
              const std::string& desc_long);

    // Binds the hook, and puts it in force at once for the whole game.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    bool hook(int* cost, game_state* game, piece* spawning, zone* target);
};
