/*
 * Behaviour shared by every effect: equality and text built from the source and the description, a
 * default expiry that does nothing and accepts every event, and apply, which runs execute at once.
 */
#include "effects/effect.h"

#include "game/action_group_list.h"

effect::effect() : source(nullptr), description("Unknown effect") { type_id = class_type_id; }

bool effect::equals(const action& other) const {
    const effect* that = dynamic_cast<const effect*>(&other);
    if (that == nullptr) return action::equals(other);
    bool same_source;
    // Sources are compared by pointer first, so two effects with the same source object, or both
    // without one, match without calling the source's equals; one null and one set never match.
    if (source == that->source) {
        same_source = true;
    } else if (source == nullptr || that->source == nullptr) {
        same_source = false;
    } else {
        same_source = source->equals(*that->source);
    }
    if (!same_source || description != that->description) return false;
    return action::equals(other);
}

std::string effect::to_string() const {
    if (source == nullptr) return description;
    return source->to_string() + ": " + description;
}

void effect::expire(game_state*, int) {}

bool effect::can_expire(game_state*, int, void*) { return true; }

bool effect::apply(game_state* game) {
    // The group list lives only for this call, so any groups execute offers are dropped when apply
    // returns.
    action_group_list offered;
    execute(game, offered);
    return false;
}

void effect::init_base(::player* controller, action* source_) {
    player = controller;
    parent = nullptr;
    source = source_;
}
