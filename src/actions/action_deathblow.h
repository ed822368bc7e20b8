#pragma once

#include <string>
#include <vector>

#include "actions/action_battle.h"

class piece;

// The last blow of pieces about to be destroyed: their controller declares
// some of their pieces in the cell that are marked for destruction as the
// attackers of a small attack of their own, the deathblow attack. Made by
// the combat that marked the pieces, or by the handling of damage outside
// combat (then its parent), for one player and one cell.
class action_deathblow : public action_battle {
public:
    static constexpr int class_type_id = 6;

    action_deathblow();

    // "Deathblow in [C3]" while it waits for its declaration, "Continue
    // deathblow in [C3] done declaring attackers" once declared.
    std::string to_string() const override;
    // Records the attackers of the chosen declaration (and, during a
    // combat, in the combat's list of pieces that made their deathblow),
    // then moves on to the attack.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Gives up the cell's deathblow entry and offers the declarations; ends
    // at once when there is none.
    bool step_begin(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // Hands over to the deathblow attack with the attackers' total power as
    // its dice; the deathblow ends.
    bool step_start_attack(game_state* game, bool* state_changed, int* next_state,
                           action_group_list& out) override;

    // The declarations, into out (emptied first): one per set of the
    // player's pieces in the cell that are marked for destruction and may
    // make a deathblow, whole set first, each set allowed by the
    // legal-attackers rules.
    void make_declare_attackers_choices(game_state* game, std::vector<action*>& out);

private:
    // Scratch lists, rebuilt at each use.
    std::vector<piece*> eligible;
    std::vector<piece*> subset;
    std::vector<action*> choices;
};
