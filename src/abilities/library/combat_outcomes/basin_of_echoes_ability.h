#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// The rule of the location Basin of Echoes: when its controller sacrifices a
// creature in the location's cell or next to it, the location makes an
// attack with as many dice as the creature's power against one enemy
// creature, chosen among those in its cell or next to it.
//
// The power is kept from the latest trigger: resolutions still pending when
// another sacrifice triggers it use the later power.
class basin_of_echoes_ability : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_BASIN_OF_ECHOES_ABILITY;

    // The power of the last creature sacrificed that triggered it (journaled).
    int attack_power;

    explicit basin_of_echoes_ability(piece* owner);

    // A sacrifice by the owner's controller of a creature in the owner's
    // cell or a cell next to it, the location in play.
    bool should_trigger(game_state* game, void* event_data, bool* execute_now) override;
    // Keeps the sacrificed creature's power.
    void reset(game_state* game, void* event_data) override;
    // Offers one attack per enemy creature it may target in or next to its
    // cell. Always false.
    bool resolve(game_state* game) override;
};
