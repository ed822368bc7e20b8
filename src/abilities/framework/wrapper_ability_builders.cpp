// The builders of the wrappers that hold other abilities, registered for
// the loader and for copying: the wrappers that give their piece a static or
// a triggered ability until an event, and the combined ability of several
// activated abilities.

#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_combined_ability.h"
#include "abilities/framework/activated_static_ability.h"
#include "abilities/framework/activated_triggered_ability.h"
#include "abilities/library/expiry_event_check.h"
#include "foundation/enumerations.h"

namespace {

// (static_ability, gaining, expire_id, act_type, act_cost). The nested
// ability (the loader's or, for a copy, its copy for the new owner) gives
// the wrapper its texts; one of another kind is refused. So is an event
// under which no grant can be filed: the wrapper would be paid for and
// grant nothing.
ability* build_activated_static_ability(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(2), refusal)) return nullptr;
    ability* nested = r.nested(0);
    if (nested == nullptr || nested->style != ABILITY_STYLE_STATIC) {
        refusal = "static_ability missing or unusable";
        return nullptr;
    }
    return new activated_static_ability(owner, static_cast<static_ability*>(nested), r.flag(1), r.integer(2),
                                        r.integer(3), r.integer(4));
}

// (triggered_ability, gaining, expire_id, act_type, act_cost), as above.
ability* build_activated_triggered_ability(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(2), refusal)) return nullptr;
    ability* nested = r.nested(0);
    if (nested == nullptr || nested->style != ABILITY_STYLE_TRIGGERED) {
        refusal = "triggered_ability missing or unusable";
        return nullptr;
    }
    return new activated_triggered_ability(owner, static_cast<triggered_ability*>(nested), r.flag(1), r.integer(2),
                                           r.integer(3), r.integer(4));
}

// (abilities, any_order, desc, desc_long, act_type, act_cost). The list
// holds activated abilities only: the loader leaves out items of another
// kind, and a copy of a part is of the part's class.
ability* build_activated_combined_ability(const ability_record& r, piece* owner, std::string&) {
    std::vector<activated_ability*> parts;
    for (ability* part : r.nested_list(0)) {
        if (part != nullptr && part->style == ABILITY_STYLE_ACTIVATED) parts.push_back(static_cast<activated_ability*>(part));
    }
    return new activated_combined_ability(owner, parts, r.flag(1), r.text(2), r.text(3), r.integer(4), r.integer(5));
}

}  // namespace

void register_wrapper_abilities(ability_builder_registrar& registrar) {
    registrar.add(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, build_activated_static_ability);
    registrar.add(ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, build_activated_triggered_ability);
    registrar.add(ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY, build_activated_combined_ability);
}
