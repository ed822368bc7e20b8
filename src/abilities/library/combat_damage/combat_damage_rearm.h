#pragma once

// What the abilities that add to the running attack share: each keeps one
// damage (or blades) effect of its own, made with the ability, and sets it
// afresh at every use instead of taking a new one from the pool. Its amount,
// flags and text are plain writes; its player and parent are journaled.

class action;
class effect_add_to_combat_damage;
class game_state;
class piece;
class player;

// The effect's kind-of-owner bits follow the owner as it is now: both the
// creature and the location bit are cleared, then the one that fits is set,
// so an owner that has changed kind never carries both.
void mark_damage_owner_kind(effect_add_to_combat_damage* damage, const piece* owner);

// Re-arms the effect for this use: the amount and its text, the owner-kind
// bits, then the acting player and the parent (both journaled).
void rearm_combat_damage(game_state* game, effect_add_to_combat_damage* damage, const piece* owner, int amount,
                         player* acting, action* parent);

// The piece stands in a cell of the board.
bool piece_stands_in_cell(const piece* p);
