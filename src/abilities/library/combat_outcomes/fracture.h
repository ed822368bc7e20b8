#pragma once

#include <memory>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class effect_add_blades_to_combat;

// Fracture X: during a combat, marks its own creature for disruption (when
// it may be disrupted) and adds X blades to the running combat. Outside a
// combat it does nothing.
class fracture : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_FRACTURE;

    int amount;
    // Made once and offered again at every use, so a use creates nothing.
    std::unique_ptr<effect_add_blades_to_combat> blades_effect;

    fracture(piece* owner, int amount, int activation_type, int activation_cost);
    ~fracture() override;

    // Always false.
    bool resolve(game_state* game) override;
};
