/*
 * Delays an action until a named ability resolves: execute registers a listener for the
 * ability-resolved event. When a report names the awaited ability, the listener queues the held
 * source action as its own group and finishes. Finish unregisters the listener and journals
 * finished as true, and expire calls it only while unfinished, so the listener is unregistered
 * once.
 */
#include "effects/effect_resolve_when_triggering_ability_resolves.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/events/listener_registration.h"

effect_resolve_when_triggering_ability_resolves::effect_resolve_when_triggering_ability_resolves()
    : triggering_ability(nullptr), finished(false) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_ability_resolved(event_id, game, text, data);
    };
}

void effect_resolve_when_triggering_ability_resolves::init(::player* controller, action* source_,
                                                           ability* triggering_ability_) {
    init_base(controller, source_);
    triggering_ability = triggering_ability_;
    // Resetting the flag lets a reused object start a new wait open.
    finished = false;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Resolve ");
    description.append(source_text.text_of(source_));
    description.append(" when ");
    description.append(triggering_text.text_of(triggering_ability_));
    description.append(" resolves");
}

bool effect_resolve_when_triggering_ability_resolves::execute(game_state* game, action_group_list&) {
    register_listener(game, EVENT_ID_ABILITY_RESOLVED, &listener_function, this);
    // Written through the journal, as finish writes true, so every change of the flag after init
    // goes through it.
    game->journal_set_bool(&finished, false);
    return false;
}

void effect_resolve_when_triggering_ability_resolves::expire(game_state* game, int) {
    if (!finished) finish(game);
}

void effect_resolve_when_triggering_ability_resolves::on_ability_resolved(int, game_state* game, const std::string&,
                                                                         void* data) {
    // A report without data cannot be matched and is ignored.
    if (data == nullptr) return;
    if (static_cast<const event_info_ability_resolved*>(data)->source != triggering_ability) return;
    // The held action is taken after the running one, never inside the event.
    game->queue_action_group(game->make_single_action_group(source));
    // The check keeps finish from running a second time once the wait is already over.
    if (!finished) finish(game);
}

void effect_resolve_when_triggering_ability_resolves::finish(game_state* game) {
    unregister_listener(game, EVENT_ID_ABILITY_RESOLVED, &listener_function, this);
    game->journal_set_bool(&finished, true);
}
