#pragma once

#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "effects/effect_gain_abilities.h"
#include "journal/hooks/hook_types.h"

// Gives a piece further triggered abilities for a while. The effect
// registers no listener of its own: a granted ability listens for its
// trigger from the time its creator bound it, and triggers only while it is
// listed among its owner's current triggered abilities, which this effect's
// hook makes it. A triggered ability must be granted to the piece that owns
// it, since it asks about its own owner.
//
// As with static grants, the grant covers the stay in play during which the
// effect was made, and the abilities act for the piece's controller of the
// moment.
class effect_gain_triggered_abilities : public effect_gain_abilities<triggered_ability> {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_TRIGGERED_ABILITIES;

    // The callable of the hook, named so that a walk over the hook list can
    // tell it from the others: it answers only for the effect's piece.
    struct hook_call {
        effect_gain_triggered_abilities* grant;
        bool operator()(std::vector<triggered_ability*>& current, game_state* game, ::piece* p) const {
            return grant->hook(current, game, p);
        }
    };

    // Bound once to hook; layer 1 of the triggered-ability list holds its
    // address while the effect is in force.
    triggered_list_piece_hook hook_function;
    // The piece's incarnation when init ran.
    int incarnation;
    // Whether execute has registered the hook; journaled, so that after an
    // undo it agrees with the registration.
    bool applied;

    effect_gain_triggered_abilities();

    // The piece gains the one ability; with owns, the effect deletes it at
    // its next init.
    void init(::player* controller, action* source_, triggered_ability* ability, ::piece* piece_, bool owns);
    // The piece gains every ability of the list, in order.
    void init_list(::player* controller, action* source_, const std::vector<triggered_ability*>& list,
                   ::piece* piece_, bool owns);

    // Registers the hook on behalf of this effect and sets applied. Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // When applied: removes the hook and clears applied.
    void expire(game_state* game, int event_id) override;

    // For the piece during the remembered stay: each granted ability takes
    // the piece's controller as its player (journaled, when it changes) and
    // is appended; answers true, also with an empty list. For any other
    // piece, or another stay, appends nothing and answers false.
    bool hook(std::vector<triggered_ability*>& current, game_state* game, ::piece* p);
};
