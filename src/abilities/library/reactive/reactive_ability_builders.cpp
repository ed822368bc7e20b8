// The builders of the reactive abilities and Rip. A reactive ability's
// record holds its nested ability; one of the wrong kind, or none, is
// refused rather than linked, and so is an expire event that no effect can
// be filed under.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/catalogue/nested_of_kind.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/library/expiry_event_check.h"
#include "abilities/library/reactive/reactive_activated_ability.h"
#include "abilities/library/reactive/reactive_static_ability.h"
#include "abilities/library/reactive/rip.h"

namespace reactive_builders {

// desc, reactive_ids, activated_ability.
ability* build_reactive_activated_ability(const ability_record& r, piece* owner, std::string& refusal) {
    activated_ability* nested =
        nested_of_kind<activated_ability>(r, 2, ABILITY_STYLE_ACTIVATED, "activated_ability", refusal);
    if (nested == nullptr) return nullptr;
    return new reactive_activated_ability(owner, r.text(0), r.integers(1), nested);
}

// desc, reactive_ids, expire_id, static_ability.
ability* build_reactive_static_ability(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(2), refusal)) return nullptr;
    static_ability* nested =
        nested_of_kind<static_ability>(r, 3, ABILITY_STYLE_STATIC, "static_ability", refusal);
    if (nested == nullptr) return nullptr;
    return new reactive_static_ability(owner, r.text(0), r.integers(1), r.integer(2), nested);
}

// piece_conditions, act_type, act_cost, desc, desc_long; also the copy of a
// Rip for another owner.
ability* build_rip(const ability_record& r, piece* owner, std::string&) {
    return new rip(owner, r.conditions(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
}

}  // namespace reactive_builders

void register_reactive_abilities(ability_builder_registrar& registrar) {
    using namespace reactive_builders;
    registrar.add(ABILITY_TYPE_REACTIVE_ACTIVATED_ABILITY, build_reactive_activated_ability);
    registrar.add(ABILITY_TYPE_REACTIVE_STATIC_ABILITY, build_reactive_static_ability);
    registrar.add(ABILITY_TYPE_RIP, build_rip);
}
