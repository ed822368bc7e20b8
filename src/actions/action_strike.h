#pragma once

#include <string>
#include <vector>

#include "actions/action_battle.h"

class action_regular_attack;

// The combat move of an action phase: the striking player's creatures in a
// cell attack the opponent's creatures there. The strike records the cell
// as struck and makes its regular attack the running battle, offers the
// sets of attackers to declare, and then hands over to the regular attack
// with the attackers' summed power as its dice.
class action_strike : public action_battle {
public:
    static constexpr int class_type_id = 13;

    // The regular attack this strike prepares: a pooled temporary of the
    // game state, taken in the first step.
    action_regular_attack* attack;
    // The declarations offered in state 2 (pooled temporaries).
    std::vector<action*> choices;
    // Working lists: the striking player's creatures in the cell, sorted by
    // name, and the opponent's creatures there.
    std::vector<piece*> own_pieces;
    std::vector<piece*> enemy_pieces;

    action_strike();

    // Appends the declarations to offer to out. A person outside a search
    // gets one per legal non-empty subset of the striking player's
    // creatures, the whole set first and the first creature alone last; a
    // computer, and anyone during a search, only the first legal one.
    void make_declare_attackers_choices(game_state* game, std::vector<action*>& out);

    // A declaration moves the strike to its last state, its attackers
    // recorded; any other child is ignored.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // "[C3]: Declare strike" and the texts of the later states.
    std::string to_string() const override;

    bool step_begin(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    bool step_declare_attackers(game_state* game, bool* state_changed, int* next_state,
                                action_group_list& out) override;
    bool step_start_attack(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;

private:
    // One set of attackers being tried; reused, so that a computer's
    // declaration costs no allocation once warm.
    std::vector<piece*> subset_scratch;

    // Appends a pooled declaration of the subset, with this strike as its
    // parent, to out.
    void offer_declaration(game_state* game, const std::vector<piece*>& subset, std::vector<action*>& out);
};
