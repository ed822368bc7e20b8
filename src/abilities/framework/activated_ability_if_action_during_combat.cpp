/*
 * Offers a nested activated ability after a combat in which a watched action took place. The
 * ability triggers on the declaration of attackers, though not on special attacks, and its first
 * resolve step registers combat_listener for the end of combat and for the events of action_type.
 * on_combat_event marks happened when an acted-on piece meets piece_conditions. At the end of
 * combat it removes every registration and, when happened or invert_condition holds, sets
 * watch_offer_due and queues this ability, whose next resolve offers the nested ability.
 */
#include "abilities/framework/activated_ability_if_action_during_combat.h"

#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_piece_banished.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "journal/events/listener_registration.h"

namespace {

// First step: start a watch. reset also returns the ability to this step.
const int watch_start = 1;
// The combat is over and an offer is owed, so the next resolve offers the nested ability.
const int watch_offer_due = 2;

}  // namespace

// Triggers on the declaration of attackers. The action events to watch are picked from action_type
// only when a watch starts.
activated_ability_if_action_during_combat::activated_ability_if_action_during_combat(
    piece* owner_, const condition_list& piece_conditions_, int action_type_, bool invert_condition_,
    const condition_list& trigger_conditions_, activated_ability* nested_ability_, const std::string& desc_,
    const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS, trigger_conditions_),
      happened(false),
      invert_condition(invert_condition_),
      action_type(action_type_),
      piece_conditions(piece_conditions_),
      nested_ability(nested_ability_) {
    // One callable serves every watched event. Its address identifies the registration, so adding,
    // removing and checking must all pass &combat_listener.
    combat_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_combat_event(event_id, game, text, data);
    };
    desc = desc_;
    desc_long = desc_long_;
    // Links the nested ability back to this one as its parent.
    if (nested_ability != nullptr) nested_ability->parent_ability = this;
    queue_on_trigger = false;
    state = watch_start;
}

// The listener is registered only while a combat is watched; abilities live
// as long as their game state.
activated_ability_if_action_during_combat::~activated_ability_if_action_during_combat() {
    combat_listener = nullptr;
}

// Fills out with the events that mean action_type happened and answers their count, so out needs
// room for two. For example, ACTION_DISRUPT gives both disruption events and 2. Any other action
// type gives 0, so only the end of combat is heard.
int activated_ability_if_action_during_combat::watched_events(int* out) const {
    switch (action_type) {
    case ACTION_SACRIFICE:
        out[0] = EVENT_ID_PIECE_SACRIFICED;
        return 1;
    case ACTION_BANISH:
        out[0] = EVENT_ID_PIECE_BANISHED;
        return 1;
    case ACTION_DISRUPT:
        out[0] = EVENT_ID_PIECE_DISRUPTED_MOVED;
        out[1] = EVENT_ID_PIECE_DISRUPTED_NO_MOVE;
        return 2;
    case ACTION_DESTROY:
        out[0] = EVENT_ID_PIECE_DESTROYED;
        return 1;
    default:
        return 0;
    }
}

// The event id decides which info type data holds. Null data or an unwatched id gives null, which
// on_combat_event ignores.
piece* activated_ability_if_action_during_combat::piece_of_event(int event_id, void* data) {
    if (data == nullptr) return nullptr;
    switch (event_id) {
    case EVENT_ID_PIECE_SACRIFICED:
        return static_cast<event_info_piece_sacrificed*>(data)->piece;
    case EVENT_ID_PIECE_BANISHED:
        return static_cast<event_info_piece_banished*>(data)->piece;
    case EVENT_ID_PIECE_DISRUPTED_MOVED:
    case EVENT_ID_PIECE_DISRUPTED_NO_MOVE:
        return static_cast<event_info_piece_disrupted*>(data)->piece;
    case EVENT_ID_PIECE_DESTROYED:
        return static_cast<event_info_piece_destroyed*>(data)->piece;
    default:
        return nullptr;
    }
}

// A watch runs exactly while the listener is registered for the end of combat. resolve and
// on_combat_event add and remove that registration together with the action events.
bool activated_ability_if_action_during_combat::is_watching(const game_state* game) const {
    return is_listener_registered(game, EVENT_ID_COMBAT_ENDED, &combat_listener);
}

namespace {

// Missing event data counts as a regular attack.
int attack_type_of(void* event_data) {
    return event_data != nullptr ? static_cast<const event_info_declared_attackers*>(event_data)->attack_type
                                 : ATTACK_TYPE_REGULAR;
}

}  // namespace

bool activated_ability_if_action_during_combat::should_trigger(game_state* game, void* event_data, bool* resolve) {
    // A special attack is no combat: it ends without the end of a combat,
    // which alone ends a watch.
    if (attack_type_of(event_data) == ATTACK_TYPE_SPECIAL) return false;
    return triggered_ability::should_trigger(game, event_data, resolve);
}

void activated_ability_if_action_during_combat::reset(game_state* game, void* event_data) {
    // A deathblow attack declared during a running watch keeps the watch, its step and its
    // happened mark. That way an action taken earlier in the same combat still counts.
    if (attack_type_of(event_data) == ATTACK_TYPE_DEATHBLOW && is_watching(game)) return;
    // Starts a fresh watch: no action seen yet, and back to the first step.
    game->journal_set_bool(&happened, false);
    game->journal_set_int(&state, watch_start);
}

bool activated_ability_if_action_during_combat::resolve(game_state* game) {
    // The watch is started only once, so a trigger while one already runs does nothing more.
    if (state == watch_start) {
        if (is_watching(game)) return false;
        // Registers for the end of combat plus up to two action events. For example, ACTION_BANISH
        // adds one registration for EVENT_ID_PIECE_BANISHED. The rest happens in on_combat_event.
        event_entity::add_event_listener(game, EVENT_ID_COMBAT_ENDED, &combat_listener);
        int events[2];
        const int count = watched_events(events);
        for (int i = 0; i < count; ++i) event_entity::add_event_listener(game, events[i], &combat_listener);
        return false;
    }
    // Reached after on_combat_event has queued this ability with the offer due.
    if (state == watch_offer_due && nested_ability != nullptr) {
        // Offered without an activation: nothing is paid or recorded, and no
        // activation is announced.
        nested_ability->set_player(game, player);
        // The nested ability acts for this ability's player, from the owner's current zone, with
        // no activating action, and starts a new resolution.
        nested_ability->set_activation_zone(game, owner->zone);
        nested_ability->set_activating_action(game, nullptr);
        nested_ability->reset(game);
        pending_actions.push_back(nested_ability);
    }
    // In any other state, or with no nested ability, the step ends with nothing offered.
    return false;
}

void activated_ability_if_action_during_combat::on_combat_event(int event_id, game_state* game,
                                                                const std::string&, void* data) {
    // The end of combat ends the watch: every registration made in resolve is removed before the
    // offer is decided.
    if (event_id == EVENT_ID_COMBAT_ENDED) {
        event_entity::remove_event_listener(game, EVENT_ID_COMBAT_ENDED, &combat_listener);
        int events[2];
        const int count = watched_events(events);
        for (int i = 0; i < count; ++i) event_entity::remove_event_listener(game, events[i], &combat_listener);
        // For example, a sacrifice of a matching piece under ACTION_SACRIFICE set happened, so the
        // offer is made. With no nested ability, nothing is queued and state is left as it is.
        if ((happened || invert_condition) && nested_ability != nullptr) {
            game->journal_set_int(&state, watch_offer_due);
            // Queued as a group of its own so that the ability resolves again, now in
            // watch_offer_due.
            game->queue_action_group(game->make_single_action_group(this));
        }
        return;
    }
    // One matching action is enough, so later events are not examined.
    if (happened) return;
    piece* acted_on = piece_of_event(event_id, data);
    if (acted_on == nullptr) return;
    // Only an acted-on piece that piece_conditions accept marks the action as happened.
    if (piece_conditions_met(piece_conditions, game, this, acted_on)) game->journal_set_bool(&happened, true);
}
