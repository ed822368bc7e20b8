#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class zone;

// "Shackle X": when its owner is disrupted out of its cell, the opponent of
// the owner's controller may not strike in the owner's new cell this phase,
// and the owner's controller may pull up to X enemy creatures, one at a
// time, from the cell the owner left into its new cell, stopping whenever he
// likes.
//
// The ability counts its triggers within the turn: the 501st in one turn
// ends the game as a draw, so that two Shackles disrupting each other back
// and forth cannot run for ever, while a game that only disrupts a Shackle
// now and then, however often over its turns, goes on. A search counts on
// from the game's count and meets the same end.
class shackle : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SHACKLE;

    // The steps: bar the strike, offer the pulls, done.
    enum shackle_step { STEP_BAR_STRIKE = 1, STEP_PULL = 2, STEP_DONE = 3 };
    // The triggers of one ability in one turn after which the game is
    // drawn.
    static constexpr int trigger_limit = 500;

    int amount;
    // Enemies pulled in this resolution (journaled).
    int moved_count;
    // The cell the owner was disrupted out of (journaled).
    ::zone* removed_from;
    // desc followed by ": Finished moving targets".
    std::string done_text;
    // Triggers within the turn counted_turn (both journaled): the count
    // starts again at the first trigger of a later turn.
    int trigger_count;
    int counted_turn;

    shackle(piece* owner, int amount);
    ~shackle() override;

    // The disrupted piece is the owner; nothing else is asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the cell left, starts a new resolution and counts the trigger
    // within the turn.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

private:
    // A computer player outside combat does not pull a piece that would
    // charge; the test reads no further than the first six characters.
    bool passes_charge_test(game_state* game, piece* candidate);
    std::vector<triggered_ability*> candidate_abilities_;
};
