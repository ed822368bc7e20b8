// The builders of the venom abilities: each makes its class from the
// argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/library/venom/venom.h"
#include "abilities/library/venom/venom_cloud.h"
#include "abilities/library/venom/venom_multiple.h"
#include "abilities/library/venom/modify_venom_clear_event.h"
#include "abilities/library/expiry_event_check.h"

namespace venom_builders {

ability* build_venom(const ability_record& r, piece* owner, std::string&) {
    return new venom(owner, r.calc(0), r.conditions(1), r.text(2), r.integer(3), r.integer(4), r.text(5), r.text(6));
}

ability* build_venom_cloud(const ability_record& r, piece* owner, std::string&) {
    return new venom_cloud(owner, r.integer(0), r.integer(1), r.integer(2));
}

ability* build_venom_multiple(const ability_record& r, piece* owner, std::string&) {
    return new venom_multiple(owner, r.calc(0), r.integer(1), r.conditions(2), r.text(3), r.integer(4), r.integer(5),
                              r.text(6), r.text(7));
}

// The change of the clear event is filed until expire_id, so an event the
// game keeps no expiry list for refuses the element.
ability* build_modify_venom_clear_event(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    return new modify_venom_clear_event(owner, r.integer(0), r.integer(1), r.integer(2), r.integer(3), r.text(4),
                                        r.text(5));
}

}  // namespace venom_builders

void register_venom_abilities(ability_builder_registrar& registrar) {
    using namespace venom_builders;
    registrar.add(venom::class_type_id, build_venom);
    registrar.add(venom_cloud::class_type_id, build_venom_cloud);
    registrar.add(venom_multiple::class_type_id, build_venom_multiple);
    registrar.add(modify_venom_clear_event::class_type_id, build_modify_venom_clear_event);
}
