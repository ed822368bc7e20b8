#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While its owner is in play, the pieces that pass its conditions lose, by
// the ability styles listed, all their static abilities, all their
// triggered abilities, and their activated abilities of the listed
// activation types. The hooks sit in the final layer of the three lists of
// a piece's current abilities, so granted abilities go too; the pieces' own
// lists are never changed, and the loss is worked out afresh at every
// question.
class lose_abilities : public static_ability {
public:
    static const int class_type_id = 11108;

    // The callable of the activated-ability hook, named so that a walk over
    // the hook list can tell it from the others: it only ever takes
    // abilities out.
    struct activated_call {
        lose_abilities* loss;
        bool operator()(std::vector<activated_ability*>& list, game_state* game, piece* p) const {
            return loss->lose_activated_hook(list, game, p);
        }
    };

    // The callable of the triggered-ability hook, named likewise: for a
    // piece that passes the conditions it empties the list, whatever the
    // list holds, and otherwise leaves it as it is.
    struct triggered_call {
        lose_abilities* loss;
        bool operator()(std::vector<triggered_ability*>& list, game_state* game, piece* p) const {
            return loss->lose_triggered_hook(list, game, p);
        }
    };

    // Filled by bind; each kept in layer 3 of its list while a style lists it.
    activated_list_piece_hook activated_hook;
    static_list_piece_hook static_hook;
    triggered_list_piece_hook triggered_hook;
    // ABILITY_STYLE_* values: which lists get a hook (a value listed twice
    // registers twice; any other value registers nothing).
    std::vector<int> ability_styles;
    // The activation types of the activated abilities taken away.
    std::vector<int> activation_types;
    // All must hold for a piece to lose abilities; empty: every piece.
    condition_list piece_conditions;

    lose_abilities(piece* owner, const std::vector<int>& ability_styles, const std::vector<int>& activation_types,
                   const condition_list& piece_conditions, const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // The piece passes every condition, in order.
    bool piece_matches(game_state* game, piece* candidate);

    // Empty the list of a matching piece; true when the piece matched.
    bool lose_static_hook(std::vector<static_ability*>& abilities, game_state* game, piece* candidate);
    bool lose_triggered_hook(std::vector<triggered_ability*>& abilities, game_state* game, piece* candidate);
    // Takes out the abilities of the listed activation types; true when it
    // took any.
    bool lose_activated_hook(std::vector<activated_ability*>& abilities, game_state* game, piece* candidate);

    // None of the hooks asks whether this ability is itself in force: once
    // registered, they act until unapplied, even after they have taken the
    // owner's own static abilities, this one included.

private:
    void register_hooks(game_state* game, bool adding);
};
