#pragma once

#include <memory>
#include <string>

#include "abilities/framework/triggered_ability.h"

class calculation;
class effect_add_blades_to_combat;

// "Add N blades to combat": when the attackers of a strike are declared and
// one of them meets every condition (wherever the owner is), the ability is
// queued and, while the attack still runs, offers the calculation's value as
// extra blades through the blades effect it keeps and re-arms. Deathblows
// and special attacks never trigger it.
class add_blades_to_combat_triggered : public triggered_ability {
public:
    static const int class_type_id = 10038;

    // Referred to, not owned; an empty list lets every attacker through.
    condition_list piece_conditions;
    calculation* num_blades_calculation;
    std::unique_ptr<effect_add_blades_to_combat> blades_effect;

    add_blades_to_combat_triggered(piece* owner, const condition_list& piece_conditions,
                                   calculation* num_blades_calculation, const std::string& desc,
                                   const std::string& desc_long);
    ~add_blades_to_combat_triggered() override;

    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    bool resolve(game_state* game) override;
};
