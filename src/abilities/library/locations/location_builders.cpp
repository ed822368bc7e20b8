// The builders of the rules of named location pieces: each makes its class
// from the argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/locations/hollow_gate_arch_ability.h"
#include "abilities/library/locations/mistlock_sanctum_ability.h"
#include "abilities/library/locations/spire_of_restless_cinders_ability.h"

namespace location_builders {

ability* build_mistlock_sanctum(const ability_record&, piece* owner, std::string&) {
    return new mistlock_sanctum_ability(owner);
}

ability* build_spire_of_restless_cinders(const ability_record&, piece* owner, std::string&) {
    return new spire_of_restless_cinders_ability(owner);
}

ability* build_hollow_gate_arch(const ability_record& r, piece* owner, std::string&) {
    return new hollow_gate_arch_ability(owner, r.integer(0));
}

}  // namespace location_builders

void register_location_abilities(ability_builder_registrar& registrar) {
    using namespace location_builders;
    registrar.add(ABILITY_TYPE_MISTLOCK_SANCTUM_ABILITY, build_mistlock_sanctum);
    registrar.add(ABILITY_TYPE_SPIRE_OF_RESTLESS_CINDERS_ABILITY, build_spire_of_restless_cinders);
    registrar.add(ABILITY_TYPE_HOLLOW_GATE_ARCH_ABILITY, build_hollow_gate_arch);
}
