// The builders of the abilities that end things: a piece becoming a creature
// for a while, winning the game by an ability, and Deathswarm, from the
// argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/endings/alternate_win.h"
#include "abilities/library/endings/become_creature.h"
#include "abilities/library/endings/deathswarm.h"
#include "abilities/library/expiry_event_check.h"

namespace ending_builders {

// (piece_conditions, power_calculation, defense_calculation,
// life_calculation, expire_id, act_type, act_cost, desc, desc_long); the
// change must end at an event that has an expiry list.
ability* build_become_creature(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(4), refusal)) return nullptr;
    return new become_creature(owner, r.conditions(0), r.calc(1), r.calc(2), r.calc(3), r.integer(4), r.integer(5),
                               r.integer(6), r.text(7), r.text(8));
}

// (trigger_id, trigger_conditions, desc, desc_long).
ability* build_alternate_win(const ability_record& r, piece* owner, std::string&) {
    return new alternate_win(owner, r.integer(0), r.conditions(1), r.text(2), r.text(3));
}

// (amount, piece_condition, act_type, act_cost, desc, desc_long).
ability* build_deathswarm(const ability_record& r, piece* owner, std::string&) {
    return new deathswarm(owner, r.integer(0), r.single_condition(1), r.integer(2), r.integer(3), r.text(4),
                          r.text(5));
}

}  // namespace ending_builders

void register_ending_abilities(ability_builder_registrar& registrar) {
    using namespace ending_builders;
    registrar.add(ABILITY_TYPE_BECOME_CREATURE, build_become_creature);
    registrar.add(ABILITY_TYPE_ALTERNATE_WIN, build_alternate_win);
    registrar.add(ABILITY_TYPE_DEATHSWARM, build_deathswarm);
}
