// The builders of the abilities that give pieces more aspects, another
// ability or another lineage, or take abilities away: each makes its class
// from the argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/grants/gain_aspects.h"
#include "abilities/library/grants/gain_aspects_fixed.h"
#include "abilities/library/grants/grant_ability.h"
#include "abilities/library/grants/grant_lineage.h"
#include "abilities/library/grants/lose_abilities.h"

namespace grant_builders {

// (piece_conditions, aspect_piece_conditions, desc, desc_long).
ability* build_gain_aspects(const ability_record& r, piece* owner, std::string&) {
    return new gain_aspects(owner, r.conditions(0), r.conditions(1), r.text(2), r.text(3));
}

// (aspect_piece_conditions, aspects, desc, desc_long).
ability* build_gain_aspects_fixed(const ability_record& r, piece* owner, std::string&) {
    return new gain_aspects_fixed(owner, r.conditions(0), r.integers(1), r.text(2), r.text(3));
}

// (lineage, piece_conditions, desc, desc_long).
ability* build_grant_lineage(const ability_record& r, piece* owner, std::string&) {
    return new grant_lineage(owner, r.integer(0), r.conditions(1), r.text(2), r.text(3));
}

// (ability, owner_conditions, piece_conditions, desc, desc_long). The grant
// hands out copies of its nested ability, so one that cannot be copied is
// as good as none: the grant is refused rather than left to hand out
// nothing.
ability* build_grant_ability(const ability_record& r, piece* owner, std::string& refusal) {
    ability* granted = r.nested(0);
    if (granted == nullptr || !ability_can_be_cloned(nullptr, granted)) {
        refusal = "nested ability missing or unusable";
        return nullptr;
    }
    return new grant_ability(owner, granted, r.conditions(1), r.conditions(2), r.text(3), r.text(4));
}

// (ability_styles, activation_types, piece_conditions, desc, desc_long).
ability* build_lose_abilities(const ability_record& r, piece* owner, std::string&) {
    return new lose_abilities(owner, r.integers(0), r.integers(1), r.conditions(2), r.text(3), r.text(4));
}

}  // namespace grant_builders

void register_grant_abilities(ability_builder_registrar& registrar) {
    using namespace grant_builders;
    registrar.add(ABILITY_TYPE_GAIN_ASPECTS_STATIC, build_gain_aspects);
    registrar.add(ABILITY_TYPE_GAIN_ASPECTS_FIXED, build_gain_aspects_fixed);
    registrar.add(ABILITY_TYPE_GRANT_LINEAGE, build_grant_lineage);
    registrar.add(ABILITY_TYPE_GRANT_ABILITY, build_grant_ability);
    registrar.add(ABILITY_TYPE_LOSE_ABILITIES, build_lose_abilities);
}
