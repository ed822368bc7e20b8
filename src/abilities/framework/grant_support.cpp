/*
 * Holds the grant helpers that are not inline: building a wrapper's texts from the granted
 * ability, and putting a persistent static ability's rule in force exactly once.
 */
#include "abilities/framework/grant_support.h"

#include "abilities/framework/static_ability.h"
#include "foundation/logging.h"
#include "journal/state_change.h"

void compose_grant_texts(ability* wrapper, const ability* granted, bool gaining, int expire_id) {
    if (!gaining) {
        wrapper->desc = granted->desc;
        wrapper->desc_long = granted->desc_long;
        return;
    }
    // For example, a granted desc of "Fly" gives the wrapper the desc "Gain Fly".
    wrapper->desc = "Gain " + granted->desc;
    wrapper->desc_long = "Until " + event_end_phrase(expire_id) + ", this " + "miniature has '" + granted->desc +
                         " - " + granted->desc_long + "'";
}

void put_persistent_rule_in_force(game_state* game, static_ability* granted, std::size_t mark_before_bind) {
    if (!granted->persistent) return;
    for (std::size_t i = mark_before_bind; i < game->changes.size(); ++i) {
        // A hook-list record after the mark means the bind itself registered the hook; applying
        // again would register it a second time.
        if (game->changes[i]->type == STATE_CHANGE_HOOK_LIST) return;  // its bind applied it
    }
    granted->apply(game);
}
