// The builders of the abilities that change power, defense and life: each
// makes its class from the argument record the loader read, in the
// constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/attributes/attribute_modify.h"
#include "abilities/library/attributes/attribute_modify_activated.h"
#include "abilities/library/attributes/attribute_x.h"
#include "abilities/library/expiry_event_check.h"

namespace attribute_builders {

// Slots in order: replacement flag, value calculation, piece conditions, category, attribute list,
// short and long text. This builder never refuses.
ability* build_attribute_modify(const ability_record& r, piece* owner, std::string&) {
    return new attribute_modify(owner, r.flag(0), r.calc(1), r.conditions(2), r.integer(3), r.integers(4), r.text(5),
                                r.text(6));
}

// Slots in order: multiplier, replacement flag, piece conditions, counting conditions, category,
// attribute list, then the two texts.
ability* build_attribute_x(const ability_record& r, piece* owner, std::string&) {
    return new attribute_x(owner, r.integer(0), r.flag(1), r.conditions(2), r.conditions(3), r.integer(4),
                           r.integers(5), r.text(6), r.text(7));
}

ability* build_attribute_modify_activated(const ability_record& r, piece* owner, std::string& refusal) {
    // The expiry event in slot 3 is checked before anything is allocated. A refusal returns
    // nullptr, so no ability is made.
    if (!accept_expiry_event(r.integer(3), refusal)) return nullptr;
    // Slots 4 and 5 are the activation type and cost, in the constructor's order.
    return new attribute_modify_activated(owner, r.calc(0), r.conditions(1), r.integers(2), r.integer(3),
                                          r.integer(4), r.integer(5), r.text(6), r.text(7));
}

}  // namespace attribute_builders

// Maps each of the three attribute ability type codes to its builder.
void register_attribute_abilities(ability_builder_registrar& registrar) {
    using namespace attribute_builders;
    registrar.add(ABILITY_TYPE_ATTRIBUTE_MODIFY, build_attribute_modify);
    registrar.add(ABILITY_TYPE_ATTRIBUTE_X, build_attribute_x);
    registrar.add(ABILITY_TYPE_ATTRIBUTE_MODIFY_ACTIVATED, build_attribute_modify_activated);
}
