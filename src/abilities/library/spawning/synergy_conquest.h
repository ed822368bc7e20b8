#pragma once

#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// Conquest Synergy X/Y: its piece costs Y less to spawn while the piece's
// controller has other creatures in at least X of its scoring cells (a cell
// counts once, however many of them stand there). The modifier is put in
// force when the warband is bound and stays for the whole game; entering or
// leaving play changes nothing.
class synergy_conquest : public static_hook_ability<int_piece_zone_hook> {
public:
    static const int class_type_id = 11802;

    int spawn;     // Y, the reduction
    int conquest;  // X, the scoring cells needed

    synergy_conquest(piece* owner, int spawn, int conquest);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void enable(game_state* game, ::zone* from, ::zone* to, bool spawned) override;
    void disable(game_state* game, ::zone* from) override;

    bool hook(int* cost, game_state* game, piece* spawning, zone* target);
};
