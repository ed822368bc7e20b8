/*
 * An effect that counts events. execute registers the listener for event_id, so init must set it
 * first; expire unregisters that same event and function. The count goes to heard only when it is
 * not null.
 */
#include "support/test_listener_effect.h"

#include "journal/events/listener_registration.h"

test_listener_effect::test_listener_effect() : event_id(0), heard(nullptr) {
    type_id = class_type_id;
    description = "Listens";
    listener_function = [this](int, game_state*, const std::string&, void*) {
        if (heard != nullptr) ++*heard;
    };
}

void test_listener_effect::init(::player* controller, action* source_, int listened_event, int* heard_count) {
    init_base(controller, source_);
    event_id = listened_event;
    heard = heard_count;
}

bool test_listener_effect::execute(game_state* game, action_group_list&) {
    register_listener(game, event_id, &listener_function, this);
    return false;
}

void test_listener_effect::expire(game_state* game, int) { unregister_listener(game, event_id, &listener_function, this); }
