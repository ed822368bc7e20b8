#pragma once

#include <functional>

class ability;
class game_state;
class piece;

// How the abilities of one type are copied for another piece: a new object
// of the source's class holding every value the source's constructor took,
// owned by the new owner. The copier only builds it; clone_ability adds
// what every copy shares and binds it.
typedef std::function<ability*(const ability& source, piece* new_owner)> ability_copier;

// Makes the copier the one of the type id, in place of any before it; an
// empty copier leaves the type without one. Answers the copier it replaced
// (empty when there was none), so that a caller can put it back. Types are
// given their copiers before any game is set up; the copiers are only read
// afterwards.
ability_copier set_ability_copier(int type_id, ability_copier copier);

// A new ability of the source's type with the source's values, owned by the
// new owner, or null when the type cannot be copied. The copy shares the
// source's conditions (the same objects) and, for an activated ability, its
// activation conditions; it is marked as a copy, acts for the source's
// player with no previous player, and is bound with the game and its list of
// all pieces. An activated ability that grants a static ability is copied
// with a copy of the granted ability made for the new owner alongside, bound
// once with it. For a type it cannot copy, the main game prints "No ability
// matches up to ID <type id> for <desc>" and the answer is null. The caller
// owns the copy.
ability* clone_ability(game_state* game, ability* source, piece* new_owner);
