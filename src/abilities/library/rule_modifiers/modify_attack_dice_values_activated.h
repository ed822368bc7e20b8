#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

// Once, on the attack running when it resolves: every rolled die showing one
// face reads as another from then on. Resolved with no attack running, it
// changes nothing.
class modify_attack_dice_values_activated : public activated_ability {
public:
    char val_to_replace;
    char replacement_val;

    modify_attack_dice_values_activated(piece* owner, char val_to_replace, char replacement_val, int activation_type,
                                        int activation_cost, const std::string& desc, const std::string& desc_long);

    // One step without a choice: changes the faces (journaled, only when one
    // changes) and reports the resolution; always false.
    bool resolve(game_state* game) override;

private:
    // The changed copy of the faces, kept so that a warm search reuses it.
    std::string changed_faces;
};
