#pragma once

// What the abilities that grant another ability until an event share: the
// texts of a granting wrapper, the test whether a grant can end at its
// event, the start of a grant, and putting a persistent granted static
// ability's rule in force exactly once.

#include <cstddef>

#include "game/expiry_events.h"
#include "game/game_state.h"

class ability;
class piece;
class player;
class static_ability;

// A grant can be filed to end at the event. Filed under any other event it
// would never end, so an ability whose grant cannot be filed starts none.
inline bool grant_can_end_at(int expire_id) { return is_expiry_event_id(expire_id); }

// The texts of a wrapper that grants the ability: with gaining, "Gain "
// and the granted name, and "Until <end of the event>, this miniature has
// '<granted name> - <granted rules text>'"; otherwise the granted texts.
void compose_grant_texts(ability* wrapper, const ability* granted, bool gaining, int expire_id);

// Starts one grant: a gain effect of class Grant from the game's pool,
// initialised for the piece with the granted ability (which the effect does
// not own), run at once and filed to end at the event. The caller has made
// sure the event can be filed under.
template <typename Grant, typename Granted>
Grant* start_grant(game_state* game, ::player* controller, ability* source, Granted* granted, piece* to,
                   int expire_id) {
    Grant* grant = game->take_pooled<Grant>();
    grant->init(controller, source, granted, to, false);
    grant->apply(game);
    game->add_effect_until(expire_id, grant);
    return grant;
}

// How many records the game's open change list holds now: a mark to pass to
// put_persistent_rule_in_force after binding.
inline std::size_t open_records_mark(const game_state* game) { return game->open_change_count(); }

// A persistent static ability is not applied by entering play nor by the
// grants that list it: its rule hook is put in force once, for the whole
// game, and answers only while a grant lists it. Some persistent abilities
// put it there themselves when bound; for any other this applies it. The
// mark is taken before the binding, which recorded its registrations after
// it. Nothing is done for an ability that is not persistent.
void put_persistent_rule_in_force(game_state* game, static_ability* granted, std::size_t mark_before_bind);
