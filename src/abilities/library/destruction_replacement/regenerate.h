#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// "Regenerate": while its creature is on the board, a destruction of it is
// replaced by banishment to its owner's reserves (so the destruction earns
// nothing and sends nothing to the graveyard), and it makes no deathblow.
// Both rules are hooks registered while the creature is in play.
class regenerate : public static_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REGENERATE;

    // Bound by bind; the destruction replacement and the deathblow veto.
    destruction_replacement_hook destruction_hook;
    bool_piece_hook deathblow_hook;

    explicit regenerate(piece* owner);
    ~regenerate() override;

    // Binds both hooks to this ability; registers nothing.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Registers the destruction hook in the replace layer, then the
    // deathblow hook (both journaled).
    void apply(game_state* game) override;
    // Removes both, in the same order.
    void unapply(game_state* game) override;

    // For the owner, while the ability is active and usable: asked, names
    // this ability; told to act, banishes the owner. Silent otherwise.
    bool replace_destruction(game_state* game, bool query, piece* p, ::player* destroyer, action_destroy* destroy,
                             ability** out);
    // For the owner, while the ability is active and usable: no deathblow.
    bool can_deathblow(bool* answer, game_state* game, piece* p);

private:
    bool answers_for_owner(game_state* game, piece* p);
};
