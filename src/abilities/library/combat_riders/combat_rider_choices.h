#pragma once

class ability;
class action;
class effect;
class game_state;
class piece;

// The choice that disarm, exile and ferocity share: one pooled
// action_choose_piece per local enemy creature (a creature in the owner's
// zone that another player controls), in the zone's order, that the
// can-be-targeted list lets the ability target and whose printed spawn cost
// (-1 for a variable cost) is at most max_spawn_cost. No pass. Answers how
// many were offered.
int offer_local_enemy_choices(game_state* game, ability* self, int max_spawn_cost);

// The piece of a finished choice, or null when the action is no choice of a
// piece.
piece* chosen_local_enemy(const action* done);

// Puts the initialised effect in force now and files it to end with the
// combat.
void apply_until_combat_ends(game_state* game, effect* e);
