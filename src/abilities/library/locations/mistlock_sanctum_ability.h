#pragma once

#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "journal/hooks/hook_types.h"

// The rule of the location Mistlock Sanctum. While the Sanctum is being
// spawned it may enter a cell whatever the location stacking limit says:
// its answer in the replace layer of the enter-zone list takes the place of
// the default rule for that spawn only (a shift, a move or any other entry
// meets the default rule). When it comes into play, in whatever way, its
// controller destroys one location of its cell, the Sanctum itself among
// the candidates; a location that may not be targeted by this ability or
// may not be destroyed is not offered, and with none left nothing happens.
//
// The enter-zone answer is registered at binding and stays for the whole
// game, wherever the piece is; it asks nothing but who is entering and how.
class mistlock_sanctum_ability : public triggered_ability {
public:
    // The answer as registered in the enter-zone list; filled by bind.
    can_enter_zone_hook enter_zone_hook;

    explicit mistlock_sanctum_ability(piece* owner);
    ~mistlock_sanctum_ability() override;

    // Registers the enter-zone answer (journaled), then the trigger
    // listener.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Offers the destruction of each location of the owner's cell that may
    // be targeted and destroyed, as alternatives without a pass. One step.
    bool resolve(game_state* game) override;

    // "May enter" for the owner while it is being spawned; otherwise no
    // answer.
    bool hook(bool* out, game_state* game, zone* destination, piece* entering, ::player* entering_for,
              bool ignore_stacking, bool spawning);
};
