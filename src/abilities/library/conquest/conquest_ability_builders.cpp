// The builders of the abilities that change the conquest scored for
// claiming cells: each makes its class from the argument record the loader
// read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/conquest/additional_conquest_if_claimed.h"
#include "abilities/library/conquest/additional_conquest_if_claimed_activated.h"
#include "abilities/library/conquest/bloodtax.h"
#include "abilities/library/conquest/colonize.h"

namespace conquest_builders {

// Reads the record as calc at 0, conditions at 1 and texts at 2 and 3. The refusal string is never
// written, so this builder always returns a new object.
ability* build_additional_conquest_if_claimed(const ability_record& r, piece* owner, std::string&) {
    return new additional_conquest_if_claimed(owner, r.calc(0), r.conditions(1), r.text(2), r.text(3));
}

// Reads seven fields: calc at 0, conditions at 1, integers at 2 and 3, then texts at 4 and 5.
ability* build_additional_conquest_if_claimed_activated(const ability_record& r, piece* owner, std::string&) {
    return new additional_conquest_if_claimed_activated(owner, r.calc(0), r.conditions(1), r.integer(2),
                                                        r.integer(3), r.text(4), r.text(5));
}

// Reads only three integers, at 0, 1 and 2. No conditions or texts are taken from the record.
ability* build_colonize(const ability_record& r, piece* owner, std::string&) {
    return new colonize(owner, r.integer(0), r.integer(1), r.integer(2));
}

// Reads an integer at 0 and conditions at 1. Like the others, it never refuses.
ability* build_bloodtax(const ability_record& r, piece* owner, std::string&) {
    return new bloodtax(owner, r.integer(0), r.conditions(1));
}

}  // namespace conquest_builders

// Each add pairs one conquest type id with its builder, so a record of that type is built by that
// function; four types are registered here.
void register_conquest_abilities(ability_builder_registrar& registrar) {
    using namespace conquest_builders;
    registrar.add(ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED, build_additional_conquest_if_claimed);
    registrar.add(ABILITY_TYPE_ADDITIONAL_CONQUEST_IF_CLAIMED_ACTIVATED,
                  build_additional_conquest_if_claimed_activated);
    registrar.add(ABILITY_TYPE_COLONIZE, build_colonize);
    registrar.add(ABILITY_TYPE_BLOODTAX, build_bloodtax);
}
