#pragma once

#include <string>

#include "effects/effect.h"

class ability;
class piece;

// Gives a player control of a piece at once, or, with change_owner, its
// ownership too. A piece off the board that lies in its previous
// controller's graveyard, reserves or out-of-play zone moves to the new
// controller's zone of the same kind; a piece on the board stays where it
// is. The change is announced on event 1502, outside a search with the line
// "<ability>: Taking control of 'Name (a)'" ("of (and moving)" whenever the
// piece is off the board, "ownership" for a change of owner), in a search
// with the empty text.
//
// At its expiry a piece still on the board goes back under its owner's
// control (and a unique piece is checked against its owner's pieces); a
// piece off the board keeps its controller, and a change of owner is never
// taken back.
class effect_change_controller : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_CHANGE_CONTROLLER;
    // The event that carries the announcement to the console.
    static const int control_changed_event = 1502;

    ::player* new_controller;  // borrowed
    ::piece* target;           // borrowed
    bool change_owner;

    effect_change_controller();

    void init(::player* controller, ability* source_, ::piece* target_, ::player* new_controller_,
              bool change_owner_);

    // Same class: same target display name, then the effect equality; the
    // new controller and change_owner are not compared.
    bool equals(const action& other) const override;
    // "Take control of piece 'Name (a)'"; the description alone without a
    // target. The source is not shown.
    std::string to_string() const override;
    // Changes the owner (with change_owner) and the controller, moves an
    // off-board piece and announces the change, all journaled. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Hands a piece on the board back to its owner's control.
    void expire(game_state* game, int event_id) override;
};
