#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class piece;
class zone;

// Does, after damage dealt while no attack runs, what an attack's last steps
// would do: marks the damaged pieces (state 1), offers the deathblows of the
// pieces about to be destroyed (state 2) and has the players resolve every
// disruption and destruction, one piece at a time (state 3). It goes back to
// state 1 for as long as the resolution leaves something new.
class action_handle_damage_outside_of_combat : public action {
public:
    static constexpr int class_type_id = 31;

    // Cells from which the acting player may still make a deathblow.
    std::vector<zone*> deathblow_cells;
    // The same for the acting player's opponent.
    std::vector<zone*> opponent_deathblow_cells;
    // The damaged pieces whose fate this handling has already decided.
    std::vector<piece*> handled_pieces;

    action_handle_damage_outside_of_combat();
    // Fresh or reused from the pool: plain writes, state 1.
    void init(::player* acting);
    // What the current state does, "Invalid state" outside 1 to 3.
    std::string to_string() const override;
    // One step of the current state; true while the handling goes on.
    bool execute(game_state* game, action_group_list& out) override;
    // A "Continue on" in state 2: its player makes no further deathblows.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Journaled: the cell leaves the acting player's deathblow cells when
    // the player is the acting player, else the opponent's.
    void remove_deathblow_cell(game_state* game, ::player* p, zone* cell);

private:
    // Scratch list of the alternatives of a step, rebuilt at each use.
    std::vector<action*> alternatives;

    bool step_mark(game_state* game, action_group_list& out);
    bool step_deathblows(game_state* game, action_group_list& out);
    bool step_resolve(game_state* game, action_group_list& out);
    // Appends, journaled, the cell of every piece controlled by the player
    // on a destruction list that may make a deathblow, each cell once.
    void collect_deathblow_cells(game_state* game, ::player* p, std::vector<zone*>* cells);
    // Appends to alternatives one deathblow per cell, for the player.
    void offer_deathblows(game_state* game, ::player* p, const std::vector<zone*>& cells);
    // Appends to alternatives the chooser's disruptions, then destructions,
    // of the marked pieces the owner controls.
    void offer_resolutions(game_state* game, ::player* chooser, ::player* owner);
    // Some piece on a destruction list may still make a deathblow.
    bool has_possible_deathblow(game_state* game);
};
