#pragma once

#include <vector>

#include "abilities/framework/static_ability.h"
#include "effects/effect_gain_abilities.h"
#include "journal/hooks/hook_types.h"

// Gives a piece further static abilities for a while. Executing the effect
// applies each granted ability (which puts its own rule hook in force) and
// lists the abilities among the piece's current static abilities; a static
// ability's hook answers only while it is listed there, so the grant is what
// makes the rule hold. A static ability must be granted to the piece that
// owns it, since it asks about its own owner.
//
// The grant covers the stay in play during which the effect was made: once
// the piece has entered play again, it no longer lists the abilities, while
// it keeps them through a stay in a graveyard or other off-board zone.
// While listed, the abilities act for the piece's controller of the moment.
class effect_gain_static_abilities : public effect_gain_abilities<static_ability> {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_STATIC_ABILITIES;

    // Bound once to hook; layer 1 of the static-ability list holds its
    // address while the effect is in force.
    static_list_piece_hook hook_function;
    // The piece's incarnation when init ran.
    int incarnation;
    // Whether execute has applied the abilities and registered the hook;
    // journaled, so that after an undo it agrees with the registration.
    bool applied;

    effect_gain_static_abilities();

    // The piece gains the one ability; with owns, the effect deletes it at
    // its next init.
    void init(::player* controller, action* source_, static_ability* ability, ::piece* piece_, bool owns);
    // The piece gains every ability of the list, in order.
    void init_list(::player* controller, action* source_, const std::vector<static_ability*>& list,
                   ::piece* piece_, bool owns);

    // Applies each granted ability that is not persistent, in order, then
    // registers the hook on behalf of this effect and sets applied. Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Takes back what execute did, when it did it: removes the hook, clears
    // applied and unapplies the abilities that execute applied.
    void expire(game_state* game, int event_id) override;

    // For the piece during the remembered stay: each granted ability takes
    // the piece's controller as its player (journaled, when it changes) and
    // is appended; answers true, also with an empty list. For any other
    // piece, or another stay, appends nothing and answers false.
    bool hook(std::vector<static_ability*>& current, game_state* game, ::piece* p);
};
