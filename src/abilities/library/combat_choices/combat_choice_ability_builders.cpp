// The builders of Dicestrike, Deathboon, Death Cycle, Blackmail and Daze
// from the argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_choices/blackmail.h"
#include "abilities/library/combat_choices/daze.h"
#include "abilities/library/combat_choices/death_cycle.h"
#include "abilities/library/combat_choices/deathboon.h"
#include "abilities/library/combat_choices/dicestrike.h"

namespace combat_choice_builders {

// (dice, damage, blades, desc, desc_long).
ability* build_dicestrike(const ability_record& r, piece* owner, std::string&) {
    return new dicestrike(owner, r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
}

// (act_type, act_cost): the classes give their own texts.
template <typename Choice>
ability* build_activated_choice(const ability_record& r, piece* owner, std::string&) {
    return new Choice(owner, r.integer(0), r.integer(1));
}

}  // namespace combat_choice_builders

void register_combat_choice_abilities(ability_builder_registrar& registrar) {
    using namespace combat_choice_builders;
    registrar.add(ABILITY_TYPE_DICESTRIKE, build_dicestrike);
    registrar.add(ABILITY_TYPE_DEATHBOON, build_activated_choice<deathboon>);
    registrar.add(ABILITY_TYPE_DEATH_CYCLE, build_activated_choice<death_cycle>);
    registrar.add(ABILITY_TYPE_BLACKMAIL, build_activated_choice<blackmail>);
    registrar.add(ABILITY_TYPE_DAZE, build_activated_choice<daze>);
}
