// The builders of the abilities whose trigger makes their owner attack
// outside the strikes: each makes its class from the argument record the
// loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/triggered_attacks/ambush.h"
#include "abilities/library/triggered_attacks/charge.h"
#include "abilities/library/triggered_attacks/deathblast.h"

namespace triggered_attack_builders {

ability* build_ambush(const ability_record& r, piece* owner, std::string&) {
    return new ambush(owner, r.calc(0), r.conditions(1), r.text(2), r.text(3));
}

ability* build_charge(const ability_record& r, piece* owner, std::string&) { return new charge(owner, r.integer(0)); }

ability* build_deathblast(const ability_record& r, piece* owner, std::string&) {
    return new deathblast(owner, r.calc(0), r.text(1), r.text(2));
}

}  // namespace triggered_attack_builders

void register_triggered_attack_abilities(ability_builder_registrar& registrar) {
    using namespace triggered_attack_builders;
    registrar.add(ABILITY_TYPE_AMBUSH, build_ambush);
    registrar.add(ABILITY_TYPE_CHARGE, build_charge);
    registrar.add(ABILITY_TYPE_DEATHBLAST, build_deathblast);
}
