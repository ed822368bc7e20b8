#pragma once

// What the venom abilities share: the offer of one venom assignment.

#include <string>

class ability;
class effect_assign_venom;
class game_state;
class piece;

// Offers the assignment of amount venom points to the target, labelled
// with the counter name, as an alternative of the ability's running resolve
// step: a pooled effect_assign_venom for the ability's player, with the
// ability as its source and its parent.
effect_assign_venom* offer_venom_assignment(game_state* game, ability* source, piece* target, int amount,
                                            const std::string& counter_name);
