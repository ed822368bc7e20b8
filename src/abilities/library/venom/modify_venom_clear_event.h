#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Moves the event at which every venom counter clears (the game's venom
// clear event, normally the end of each phase) to clear_id until the event
// expire_id ends the change; the change then sets the clear event back to
// the end of each phase, whatever it was before.
class modify_venom_clear_event : public activated_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_MODIFY_VENOM_CLEAR_EVENT;

    // The event venom clears at while the change lasts; any event id.
    int clear_id;
    // The event that ends the change; one the game keeps an expiry list for.
    int expire_id;

    modify_venom_clear_event(piece* owner, int clear_id, int expire_id, int activation_type, int activation_cost,
                             const std::string& desc, const std::string& desc_long);

    // Offers the change of the clear event as the one outcome, files it to
    // end at expire_id and reports the resolution. Always false.
    bool resolve(game_state* game) override;
};
