#pragma once

// The one-step choice of an ability: its resolve step offers one ready-made
// action per candidate (each taken from the game's pool, initialised, and
// given the ability as its parent through offer_alternative), adds a pass
// only beside at least one of them when the ability is optional, and ends
// (answers false). The engine lets the acting player pick one; the ability's
// on_sub_action_done then reports the outcome once the picked action has
// finished.

class ability;
class action;
class game_state;
class piece;
class player;

// When the ability is optional (is_may) and its running step offers at least
// one alternative, appends a pass: the chooser picks it, the passing player
// is named as the one who declined the owner's ability (labelled by the
// ability's desc).
void offer_pass_beside_alternatives(game_state* game, ability* self, bool is_may, player* chooser,
                                    player* passing);

// Whether the finished action is a pass on a "may" ability.
bool is_pass_on_may(const action* chosen);

// Reports the resolution after the pick: untargeted after a pass, otherwise
// for the piece the picked action acted on.
void report_one_step_choice(game_state* game, ability* self, const action* chosen, piece* chosen_piece);
