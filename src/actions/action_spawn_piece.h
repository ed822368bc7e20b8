#pragma once

#include <string>

#include "actions/action.h"

class piece;
class zone;

// Brings a piece from outside the board (as a rule its reserves) into a
// cell, paying its spawn cost from a spawn pool or not. The first step pays
// and announces the spawn (EVENT_ID_PIECE_SPAWNING); when listeners queue
// ability resolutions, they resolve before the piece moves, and a second
// step moves it. Otherwise one step does both.
class action_spawn_piece : public action {
public:
    static constexpr int class_type_id = 10;

    // The destination cell.
    ::zone* zone;
    // Whose spawn pool pays.
    ::player* paying_player;
    bool pay_cost;
    ::piece* piece;

    action_spawn_piece();
    // Sets the fields and state 1, and clears the parent (plain writes: the
    // action is being made or reused before it is offered).
    void init(::player* chooser, ::player* payer, ::piece* spawned, ::zone* destination, bool pay);
    // Same piece name, same destination zone id, then the action equality
    // (which compares the state); payer and payment are not compared.
    bool equals(const action& other) const override;
    // "Spawn <piece> in [<zone>]".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
