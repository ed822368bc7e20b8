#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// "Relentless": when its owner attacks in a combat, every piece that attack
// damages cannot be disrupted until the combat ends. From the declaration
// to the end of the combat the ability listens to the damage assignments;
// each one of its attack protects the damaged piece with an effect of its
// own.
class relentless : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RELENTLESS;

    // The origin of the last declaration the owner attacked in: the attack
    // action, or for a deathblow the deathblow that declared it
    // (journaled); null before the first.
    void* attack;
    // That declaration was a deathblow's (journaled).
    bool deathblow_declared;
    // The listener is registered for the running combat (journaled).
    bool listening;
    // on_combat_event bound to this ability.
    event_listener combat_listener;

    explicit relentless(piece* owner);
    ~relentless() override;

    // A combat runs and the owner is among the declared attackers, of any
    // kind of attack; the trigger conditions are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the declaration's origin.
    void reset(game_state* game, void* event_data) override;
    // Starts listening for the rest of the combat (once per combat).
    bool resolve(game_state* game) override;

    // Damage of the kept attack: the damaged piece cannot be disrupted
    // until the combat ends. The end of the combat: stops listening.
    void on_combat_event(int event_id, game_state* game, const std::string& text, void* data);

private:
    // The one-piece list handed to each effect, kept to be reused.
    std::vector<piece*> damaged_;
    // Whether the damage came from the attack kept at the declaration.
    bool from_kept_attack(const void* damage_data) const;
};
