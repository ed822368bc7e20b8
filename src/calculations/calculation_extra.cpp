/*
 * Stores an untyped pointer together with its kind and checks that kind again on every read, so
 * each as_ reader casts back only to the type the pointer was stored as. of_action and of_event
 * look at their input, so an attack or a damage-assigned record keeps its own kind. as_action and
 * as_event_data also accept those narrower kinds.
 */
#include "calculations/calculation_extra.h"

#include "actions/action.h"
#include "actions/action_attack.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"

calculation_extra::calculation_extra() : kind_(NONE), pointer_(nullptr) {}

calculation_extra::calculation_extra(extra_kind kind, void* pointer)
    : kind_(pointer == nullptr ? NONE : kind), pointer_(pointer) {}

calculation_extra calculation_extra::none() { return calculation_extra(); }

calculation_extra calculation_extra::of_piece(piece* p) { return calculation_extra(PIECE, p); }

calculation_extra calculation_extra::of_attack(action_attack* attack) {
    // Stored as the attack's own type, so that reading it back is exact.
    return calculation_extra(ATTACK, static_cast<void*>(attack));
}

calculation_extra calculation_extra::of_damage_assigned(event_info_damage_assigned* info) {
    return calculation_extra(DAMAGE_ASSIGNED, static_cast<void*>(info));
}

calculation_extra calculation_extra::of_action(action* a) {
    // dynamic_cast looks at the dynamic type, so an attack passed as a plain action still becomes
    // kind ATTACK and as_attack finds it.
    if (action_attack* attack = dynamic_cast<action_attack*>(a)) return of_attack(attack);
    return calculation_extra(ACTION, static_cast<void*>(a));
}

calculation_extra calculation_extra::of_event(int event_id, void* data) {
    // The kind follows the event id alone; for EVENT_ID_DAMAGE_ASSIGNED the data pointer is taken
    // to be that event's own record type.
    if (event_id == EVENT_ID_DAMAGE_ASSIGNED) return calculation_extra(DAMAGE_ASSIGNED, data);
    return calculation_extra(EVENT_DATA, data);
}

piece* calculation_extra::as_piece() const { return kind_ == PIECE ? static_cast<piece*>(pointer_) : nullptr; }

action_attack* calculation_extra::as_attack() const {
    return kind_ == ATTACK ? static_cast<action_attack*>(pointer_) : nullptr;
}

event_info_damage_assigned* calculation_extra::as_damage_assigned() const {
    return kind_ == DAMAGE_ASSIGNED ? static_cast<event_info_damage_assigned*>(pointer_) : nullptr;
}

action* calculation_extra::as_action() const {
    // An attack was stored as an action_attack pointer, so it is cast back to that type first and
    // only then converted up to action. This keeps any base-class pointer adjustment correct.
    if (kind_ == ATTACK) return static_cast<action_attack*>(pointer_);
    return kind_ == ACTION ? static_cast<action*>(pointer_) : nullptr;
}

void* calculation_extra::as_event_data() const {
    return kind_ == EVENT_DATA || kind_ == DAMAGE_ASSIGNED ? pointer_ : nullptr;
}
