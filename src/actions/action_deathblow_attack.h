#pragma once

#include <string>
#include <vector>

#include "actions/action_attack.h"

// The small attack of a deathblow: it counts and rolls its dice, counts the
// damage of the faces as rolled and has the damage assigned, then ends.
// No shields, no blades; marking and resolving the damaged pieces is left
// to the combat, or to the handling of damage outside combat, that made the
// deathblow.
class action_deathblow_attack : public action_attack {
public:
    static constexpr int class_type_id = 23;

    action_deathblow_attack();

    // A deathblow attack of the declared attackers in the cell.
    void init(::player* chooser, ::player* attacking_player, zone* cell, zone* target_cell, int num_attack_dice,
              const std::vector<piece*>& attackers, std::vector<piece*> defenders);

    // What the attack is doing, by state, opened by the cell's name; empty
    // in a state it never enters.
    std::string to_string() const override;

    // Counts the attack dice through the dice-count rules.
    bool step_start(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // Rolls them, when there are any.
    bool step_roll_dice(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // The damage of the faces as rolled, before the face rules change them;
    // ends the attack when there is none.
    bool step_count_results(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // Offers the damage assignments, one choice at a time.
    bool step_assign_damage(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // A deathblow attack marks and resolves nothing itself.
    bool step_mark_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                       action_group_list& out) override;
    bool step_resolve_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                          action_group_list& out) override;
};
