// The builders of disarm, exile and ferocity from the argument record the
// loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_riders/disarm.h"
#include "abilities/library/combat_riders/exile.h"
#include "abilities/library/combat_riders/ferocity.h"

namespace combat_rider_builders {

// The record's first integer is the spawn-cost bound, so a bound of 2 makes "Disarm 2".
ability* build_disarm(const ability_record& r, piece* owner, std::string&) { return new disarm(owner, r.integer(0)); }

// Integers 0 and 1 are the activation type and cost, in the order the constructor takes them.
ability* build_exile(const ability_record& r, piece* owner, std::string&) {
    return new exile(owner, r.integer(0), r.integer(1));
}

// The same two integers as exile: the type, then the cost.
ability* build_ferocity(const ability_record& r, piece* owner, std::string&) {
    return new ferocity(owner, r.integer(0), r.integer(1));
}

}  // namespace combat_rider_builders

// Files each builder under its ability type id, so a record of that type is built by it.
void register_combat_rider_abilities(ability_builder_registrar& registrar) {
    using namespace combat_rider_builders;
    registrar.add(ABILITY_TYPE_DISARM, build_disarm);
    registrar.add(ABILITY_TYPE_EXILE, build_exile);
    registrar.add(ABILITY_TYPE_FEROCITY, build_ferocity);
}
