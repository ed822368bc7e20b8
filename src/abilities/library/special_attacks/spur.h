#pragma once

#include <string>

class ability;
class action;
class game_state;
class piece;

// The rule Spur, shared by its activated and its triggered form: the player
// chooses an ally of the owner that stands in a cell with an enemy creature
// the ability may target; then the owner attacks one enemy creature of that
// cell with as many dice as the ally's current power.
//
// Steps (the holding ability's state, journaled): 1 choose an ally, 2
// attack. A cell with a targetable enemy but no ally offers one choice of no
// piece, shown as "Spur targetting <enemy>", which ends the resolution
// without an attack. Each cell is offered once, for the first qualifying
// enemy of the opponent's pieces, and each of its allies once.
//
// The resolved event is raised when the resolution ends, so it comes before
// the chosen attack runs; the attacks do not report back.
class spur {
public:
    // The ally chosen in step 1, or null (journaled).
    piece* chosen_ally;

    spur();

    // One resolve step of the ability self, which holds this rule; true
    // while it waits for the choice of an ally.
    bool resolve(ability* self, game_state* game);
    // Step 1 and no ally (journaled).
    void reset(ability* self, game_state* game);
    // The finished choice of step 1: step 2, and its piece as the ally
    // (journaled).
    void choice_done(ability* self, game_state* game, action* child);

    // The name and rules text of both forms.
    static const char* const name_text;
    static const char* const rules_text;

private:
    // Scratch text of the no-ally choice, its storage kept between uses.
    std::string no_ally_text;
};
