#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"
#include "journal/events/event_listener.h"

class calculation;

// A chain of special attacks by the owner, configured by the piece file:
// each activation offers one attack per piece of the game that passes the
// piece conditions, wherever it stands, with dice from the calculation
// evaluated against that piece. The chain goes on to the next targets only
// when the chosen attack deals its defender, in one assignment, at least
// the defender's defense; a piece is never attacked twice in one chain.
// When the chain ends the ability reports every piece it attacked.
//
// The target is recorded as soon as its attack has started, so that the
// damage listener hears the damage of that very attack.
//
// Steps (the state, journaled): 1 offer the next targets; 2 an attack has
// started (the listener puts the chain back to 1 when the attack's damage
// meets the defense). The conditions and the calculation are referred to,
// not owned.
class warpstrike_chain_x : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_WARPSTRIKE_CHAIN_X;

    condition_list piece_conditions;
    calculation* x_calculation;
    // The defenders attacked so far in the running chain (journaled).
    std::vector<piece*> chained_pieces;
    // The defender of the attack under way or finished last (journaled).
    piece* last_target;
    // on_damage_assigned bound to this ability; registered from the
    // activation to the end of the chain (journaled).
    event_listener damage_listener;

    warpstrike_chain_x(piece* owner, const condition_list& piece_conditions, calculation* x_calculation,
                       const std::string& desc, const std::string& desc_long, int activation_type,
                       int activation_cost);
    ~warpstrike_chain_x() override;

    // Reads the chosen attack: its start records the target, its end adds
    // the target to the chain and has damage handled before the next one.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // Step 1, an empty chain, and the listener registered.
    void reset(game_state* game) override;

    void on_damage_assigned(int event_id, game_state* game, const std::string& text, void* data);

private:
    // Stops listening and reports the chained pieces.
    void end_chain(game_state* game);
};
