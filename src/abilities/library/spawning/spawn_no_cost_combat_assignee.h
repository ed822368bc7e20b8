#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/spawning/spawn_no_cost.h"
#include "journal/hooks/hook_types.h"

class action_regular_attack;

// A spawn_no_cost ability that can be used in combat while its piece is off
// the board: a blade form lists its off-board owner among the blade
// assignees of every attack its controller makes, a shield form among the
// shield assignees of every attack against its controller. The listing is
// put in force when the warbands are bound and stays for the whole game;
// whether the ability may then be activated is decided by its activation
// conditions. Its resolution may take its cells from its own cell
// conditions. It reports its resolution only when it offers nothing.
class spawn_no_cost_combat_assignee : public activated_ability, public spawn_no_cost {
public:
    static const int class_type_id = 11837;

    // Both bound to hook at construction; the blade or the shield list
    // holds the one the activation type needs.
    piece_list_attack_hook blade_hook;
    piece_list_attack_hook shield_hook;

    spawn_no_cost_combat_assignee(piece* owner, int activation_type, int activation_cost,
                                  const condition_list& piece_conditions, const condition_list& cell_conditions,
                                  bool is_may_ability, const std::string& desc, const std::string& desc_long);
    ~spawn_no_cost_combat_assignee() override;

    // Registers the blade or the shield hook (journaled); nothing for a
    // spawn activation.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    bool resolve(game_state* game) override;

    // Appends the owner, once, while it is off the board and the attack is
    // made by the side that matters.
    bool hook(piece_list& pieces, game_state* game, action_regular_attack* attack);
};
