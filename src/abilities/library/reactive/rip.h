#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

// "Rip": the player chooses an activated ability costing one blade on any
// piece that passes the piece conditions (its current abilities: granted
// ones included, taken-away ones not; never a Rip); the owner's copy of it
// is then activated without paying, and the owner has that copy among its
// activated abilities until the end of the phase.
//
// The copy is the one the game state keeps for the source and this owner
// (kept_clone): the same object at every use, freed with the game state,
// so that no use, in play or in a search, makes, leaks or frees one. The
// grant that lists it therefore does not own it.
class rip : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RIP;

    // The steps of a resolution.
    static constexpr int choose_step = 1;
    static constexpr int activate_step = 2;

    // A piece must pass every one for its abilities to be offered. The
    // ability keeps the pointers, never the conditions.
    condition_list piece_conditions;
    // The ability chosen in the first step; null until chosen (journaled).
    activated_ability* chosen_ability;

    rip(piece* owner, const condition_list& piece_conditions, int activation_type, int activation_cost,
        const std::string& desc, const std::string& desc_long);
    ~rip() override;

    // Back to the first step with nothing chosen (journaled). The context
    // piece and zone are left as they are.
    void reset(game_state* game) override;
    bool resolve(game_state* game) override;
    // A choice of ability leads to the second step; the copy's activation,
    // once executed, grants the copy until the end of the phase and reports
    // the resolution without targets.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

private:
    // Offers every qualifying ability of the matching pieces; answers how
    // many were offered.
    int offer_single_blade_abilities(game_state* game);
    void finish_without_targets(game_state* game);

    // One piece's current activated abilities; reused, so that a warm
    // resolution allocates nothing.
    std::vector<activated_ability*> listed_;
};
