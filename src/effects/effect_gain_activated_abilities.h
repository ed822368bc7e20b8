#pragma once

#include <vector>

#include "abilities/framework/activated_ability.h"
#include "effects/effect_gain_abilities.h"
#include "journal/hooks/hook_types.h"

// Gives a piece further activated abilities for a while: the game state
// offers them for activation, and the console lists them, like the piece's
// own. The grant follows the piece object, also after it has left play and
// come back.
class effect_gain_activated_abilities : public effect_gain_abilities<activated_ability> {
public:
    static const int class_type_id = EFFECT_TYPE_GAIN_ACTIVATED_ABILITIES;

    // The callable of the hook, named so that a walk over the hook list can
    // tell it from the others: it only ever adds to its piece's list.
    struct hook_call {
        effect_gain_activated_abilities* effect;
        bool operator()(std::vector<activated_ability*>& current, game_state* game, ::piece* p) const {
            return effect->hook(current, game, p);
        }
    };

    // Bound once to hook; layer 1 of the activated-ability list holds its
    // address while the effect is in force.
    activated_list_piece_hook hook_function;

    effect_gain_activated_abilities();

    // The piece gains the one ability; with owns, the effect deletes it at
    // its next init.
    void init(::player* controller, action* source_, activated_ability* ability, ::piece* piece_, bool owns);
    // The piece gains every ability of the list, in order.
    void init_list(::player* controller, action* source_, const std::vector<activated_ability*>& list,
                   ::piece* piece_, bool owns);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // For the piece, appends every granted ability and answers true; for
    // any other piece appends nothing and answers false.
    bool hook(std::vector<activated_ability*>& current, game_state* game, ::piece* p);
};
