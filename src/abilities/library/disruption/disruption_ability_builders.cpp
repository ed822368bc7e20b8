// The builders of the disruption immunities, from the argument record the
// loader read, in the constructor's order. An ability whose protection
// would be filed until an event that cannot end it is refused.

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/disruption/cant_be_disrupted.h"
#include "abilities/library/disruption/cant_be_disrupted_triggered.h"
#include "abilities/library/expiry_event_check.h"

namespace disruption_builders {

// (piece_conditions, do_effect_if_disrupted_or_destroyed,
// do_effect_piece_conditions, effect_piece_conditions, expire_id, desc,
// desc_long). The event matters only with the follow-up on.
ability* build_cant_be_disrupted(const ability_record& r, piece* owner, std::string& refusal) {
    const bool follow_up = r.flag(1);
    if (follow_up && !accept_expiry_event(r.integer(4), refusal)) return nullptr;
    return new cant_be_disrupted(owner, r.conditions(0), follow_up, r.conditions(2), r.conditions(3), r.integer(4),
                                 r.text(5), r.text(6));
}

// (piece_conditions, trigger_id, trigger_conditions, expire_id, desc,
// desc_long).
ability* build_cant_be_disrupted_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(3), refusal)) return nullptr;
    return new cant_be_disrupted_triggered(owner, r.conditions(0), r.integer(1), r.conditions(2), r.integer(3),
                                           r.text(4), r.text(5));
}

}  // namespace disruption_builders

void register_disruption_abilities(ability_builder_registrar& registrar) {
    using namespace disruption_builders;
    registrar.add(ABILITY_TYPE_CANT_BE_DISRUPTED, build_cant_be_disrupted);
    registrar.add(ABILITY_TYPE_CANT_BE_DISRUPTED_TRIGGERED, build_cant_be_disrupted_triggered);
}
