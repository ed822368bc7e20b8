/*
 * Implements Regenerate as two hooks in the replace layer: a destruction replacement that banishes
 * the owner instead, and a deathblow check that answers no. bind fills the two std::function
 * members, and apply and unapply register and remove those same member addresses. Both hooks
 * answer only for the owner while it is active and usable.
 */
#include "abilities/library/destruction_replacement/regenerate.h"

#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

regenerate::regenerate(piece* owner_) : static_ability(class_type_id, owner_) {
    desc = "Regenerate";
    desc_long =
        "If this creature would be destroyed, banish it instead. This creature cannot make deathblow attacks.";
}

regenerate::~regenerate() {}

void regenerate::bind(game_state*, const std::vector<piece*>&) {
    destruction_hook = [this](game_state* game, bool query, piece* p, ::player* destroyer, action_destroy* destroy,
                              ability** out) { return replace_destruction(game, query, p, destroyer, destroy, out); };
    deathblow_hook = [this](bool* answer, game_state* game, piece* p) { return can_deathblow(answer, game, p); };
}

void regenerate::apply(game_state* game) {
    add_hook(game, game->destruction_replacements, HOOK_LAYER_REPLACE, &destruction_hook);
    add_hook(game, game->can_deathblow_checks, HOOK_LAYER_REPLACE, &deathblow_hook);
}

void regenerate::unapply(game_state* game) {
    remove_hook(game, game->destruction_replacements, HOOK_LAYER_REPLACE, &destruction_hook);
    remove_hook(game, game->can_deathblow_checks, HOOK_LAYER_REPLACE, &deathblow_hook);
}

bool regenerate::answers_for_owner(game_state* game, piece* p) {
    return p == owner && is_active(game) && can_use(game);
}

bool regenerate::replace_destruction(game_state* game, bool query, piece* p, ::player*, action_destroy*,
                                     ability** out) {
    // A false return means this hook gives no answer for p.
    if (!answers_for_owner(game, p)) return false;
    // In query mode it only names itself through out and banishes nothing, so a caller can learn
    // which ability would replace the destruction.
    if (query) {
        if (out != nullptr) *out = this;
        return true;
    }
    // The owner is banished rather than p; the two are the same piece here, as answers_for_owner
    // checked.
    game->banish_piece(owner, desc);
    return true;
}

bool regenerate::can_deathblow(bool* answer, game_state* game, piece* p) {
    // The answer is written only when the hook claims the check by returning true.
    if (!answers_for_owner(game, p)) return false;
    *answer = false;
    return true;
}
