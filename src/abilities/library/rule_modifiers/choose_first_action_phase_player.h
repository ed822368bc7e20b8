#pragma once

class ability;
class action;
class game_state;
class piece;

// "Choose who acts first in the action phases": the rule shared by an
// activated and a triggered form. In a spawn phase the ability's player is
// offered to have the owner's controller do the action phases first and,
// with choice, second; the spawn order is left alone. The new order takes
// effect when the next action phase is entered, and lasts for the turn.
// Outside a spawn phase nothing is offered.
//
// The forms hand their own ability to the operations here.
class choose_first_action_phase_player {
public:
    // The owner piece, as the constructor got it (named apart from the
    // ability's own owner, which the operations read).
    piece* owner_piece;
    // Offer to act second as well as to act first.
    bool choice;

    choose_first_action_phase_player(piece* owner_piece, bool choice);

    // The one step: offers the alternatives; always false.
    bool resolve(game_state* game, ability* self);
    // After the pick: when the picked spawn-phase player is not the owner's
    // controller, swaps the action-phase order (journaled).
    void on_sub_action_done(game_state* game, action* child, ability* self);
};
