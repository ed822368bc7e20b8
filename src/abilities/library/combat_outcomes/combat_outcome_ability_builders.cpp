// The builders of the combat-outcome abilities from the argument record the
// loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_outcomes/basin_of_echoes_ability.h"
#include "abilities/library/combat_outcomes/energize_carnage.h"
#include "abilities/library/combat_outcomes/fade.h"
#include "abilities/library/combat_outcomes/fracture.h"
#include "abilities/library/combat_outcomes/glory_bloody.h"
#include "abilities/library/combat_outcomes/grand_melee.h"
#include "abilities/library/combat_outcomes/glory_lethal.h"
#include "abilities/library/combat_outcomes/inter.h"
#include "abilities/library/combat_outcomes/mimic.h"

namespace combat_outcome_builders {

// The record is unused; fade is built from its owner alone, as are grand melee, mimic and the
// basin ability below.
ability* build_fade(const ability_record&, piece* owner, std::string&) { return new fade(owner); }

ability* build_energize_carnage(const ability_record& r, piece* owner, std::string&) {
    // Positions 0 and 1 are the activation type and the activation cost of the energize ability.
    return new energize_carnage(owner, r.integer(0), r.integer(1));
}

ability* build_fracture(const ability_record& r, piece* owner, std::string&) {
    // Three integers are read in order, positions 0 to 2, and passed after the owner; glory lethal
    // below reads the same three.
    return new fracture(owner, r.integer(0), r.integer(1), r.integer(2));
}

ability* build_glory_bloody(const ability_record& r, piece* owner, std::string&) {
    // Two integers, positions 0 and 1, are passed after the owner; inter below does the same.
    return new glory_bloody(owner, r.integer(0), r.integer(1));
}

ability* build_glory_lethal(const ability_record& r, piece* owner, std::string&) {
    return new glory_lethal(owner, r.integer(0), r.integer(1), r.integer(2));
}

ability* build_inter(const ability_record& r, piece* owner, std::string&) {
    return new inter(owner, r.integer(0), r.integer(1));
}

// The basin's type constant is also its class type id, so the registered type and the built
// ability's class id agree.
ability* build_basin_of_echoes_ability(const ability_record&, piece* owner, std::string&) {
    return new basin_of_echoes_ability(owner);
}

ability* build_grand_melee(const ability_record&, piece* owner, std::string&) { return new grand_melee(owner); }

ability* build_mimic(const ability_record&, piece* owner, std::string&) { return new mimic(owner); }

}  // namespace combat_outcome_builders

// The registration order does not follow the builder order above; each type is added once, keyed
// by its ABILITY_TYPE value.
void register_combat_outcome_abilities(ability_builder_registrar& registrar) {
    using namespace combat_outcome_builders;
    registrar.add(ABILITY_TYPE_FADE, build_fade);
    registrar.add(ABILITY_TYPE_ENERGIZE_CARNAGE, build_energize_carnage);
    registrar.add(ABILITY_TYPE_FRACTURE, build_fracture);
    registrar.add(ABILITY_TYPE_GLORY_BLOODY, build_glory_bloody);
    registrar.add(ABILITY_TYPE_GLORY_LETHAL, build_glory_lethal);
    registrar.add(ABILITY_TYPE_INTER, build_inter);
    registrar.add(ABILITY_TYPE_MIMIC, build_mimic);
    registrar.add(ABILITY_TYPE_GRAND_MELEE, build_grand_melee);
    registrar.add(ABILITY_TYPE_BASIN_OF_ECHOES_ABILITY, build_basin_of_echoes_ability);
}
