#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// Bloody Glory X-Y: when its owner is declared as an attacker in a combat,
// it counts the damage its controller assigns until the combat ends; a
// total of at least X then gives the controller Y bonus conquest points.
//
// It resolves at once inside the trigger handling and arms its listener
// once per combat: a second declaration in the same combat neither clears
// the count nor registers the listener again.
class glory_bloody : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_GLORY_BLOODY;

    // on_combat_event bound to this ability.
    event_listener listener;
    int damage_threshold;
    int conquest_amount;
    // Damage assigned by the controller in the running combat (journaled).
    int damage_count;
    // The listener is registered for the running combat (journaled).
    bool armed;

    glory_bloody(piece* owner, int damage_threshold, int conquest_amount);
    ~glory_bloody() override;

    // A running combat whose declared attackers include the owner.
    bool should_trigger(game_state* game, void* event_data, bool* execute_now) override;
    // Clears the count, unless already armed in this combat.
    void reset(game_state* game, void* event_data) override;
    // Arms the listener for the end of the combat and the damage assigned.
    bool resolve(game_state* game) override;

    void on_combat_event(int event_id, game_state* game, const std::string& text, void* data);
};
