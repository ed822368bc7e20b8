// The builders of the abilities that take control of a piece: each makes its
// class from the argument record the loader read, in the constructor's
// order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/control/take_control_if_disrupted.h"
#include "abilities/library/control/take_control_of_piece_activated.h"
#include "abilities/library/control/take_control_of_piece_triggered.h"
#include "abilities/library/expiry_event_check.h"
#include "journal/events/event_ids.h"

namespace control_builders {

// A change of control lasts for good, or until an event that has an expiry
// list: any other event would never end it.
bool accept_control_expiry(int expire_id, std::string& refusal) {
    return expire_id == EVENT_ID_INDEFINITE || accept_expiry_event(expire_id, refusal);
}

// (piece_conditions, is_may_ability, desc, desc_long, act_type, act_cost).
ability* build_take_control_if_disrupted(const ability_record& r, piece* owner, std::string&) {
    return new take_control_if_disrupted(owner, r.conditions(0), r.flag(1), r.text(2), r.text(3), r.integer(4),
                                         r.integer(5));
}

// (piece_conditions, expire_id, change_owner, is_may_ability, act_type,
// act_cost, desc, desc_long).
ability* build_take_control_of_piece_activated(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_control_expiry(r.integer(1), refusal)) return nullptr;
    return new take_control_of_piece_activated(owner, r.conditions(0), r.integer(1), r.flag(2), r.flag(3),
                                               r.integer(4), r.integer(5), r.text(6), r.text(7));
}

// (piece_conditions, is_may_ability, change_owner, expire_id, trigger_id,
// trigger_conditions, desc, desc_long).
ability* build_take_control_of_piece_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_control_expiry(r.integer(3), refusal)) return nullptr;
    return new take_control_of_piece_triggered(owner, r.conditions(0), r.flag(1), r.flag(2), r.integer(3),
                                               r.integer(4), r.conditions(5), r.text(6), r.text(7));
}

}  // namespace control_builders

void register_control_abilities(ability_builder_registrar& registrar) {
    using namespace control_builders;
    registrar.add(ABILITY_TYPE_TAKE_CONTROL_IF_DISRUPTED, build_take_control_if_disrupted);
    registrar.add(ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_ACTIVATED, build_take_control_of_piece_activated);
    registrar.add(ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_TRIGGERED, build_take_control_of_piece_triggered);
}
