// The builders of Frightwave, Gloom, the four Insubordination abilities and
// Lead, from the argument record the loader read, in the constructor's
// order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/push_pull/frightwave.h"
#include "abilities/library/push_pull/gloom.h"
#include "abilities/library/push_pull/insubordination_assembly.h"
#include "abilities/library/push_pull/insubordination_energy.h"
#include "abilities/library/push_pull/insubordination_entry.h"
#include "abilities/library/push_pull/insubordination_reinforcement.h"
#include "abilities/library/push_pull/lead.h"

namespace push_pull_ability_builders {

// Each builder reads the record by fixed positions, in constructor order, and never writes the
// refusal text, so none of these builders refuses. Frightwave takes two integers, from positions 0
// and 1.
ability* build_frightwave(const ability_record& r, piece* owner, std::string&) {
    return new frightwave(owner, r.integer(0), r.integer(1));
}

// Gloom takes an integer, then a condition list, then two texts.
ability* build_gloom(const ability_record& r, piece* owner, std::string&) {
    return new gloom(owner, r.integer(0), r.conditions(1), r.text(2), r.text(3));
}

// The Insubordination builders share one layout: an integer at 0 and conditions at 1. For
// Reinforcement, these are its trigger event and trigger conditions.
ability* build_insubordination_entry(const ability_record& r, piece* owner, std::string&) {
    return new insubordination_entry(owner, r.integer(0), r.conditions(1));
}

ability* build_insubordination_assembly(const ability_record& r, piece* owner, std::string&) {
    return new insubordination_assembly(owner, r.integer(0), r.conditions(1));
}

ability* build_insubordination_reinforcement(const ability_record& r, piece* owner, std::string&) {
    return new insubordination_reinforcement(owner, r.integer(0), r.conditions(1));
}

// Energy reads one more integer than the other three, so its conditions sit at position 2.
ability* build_insubordination_energy(const ability_record& r, piece* owner, std::string&) {
    return new insubordination_energy(owner, r.integer(0), r.integer(1), r.conditions(2));
}

// Lead reads a single condition at 0, not a list, followed by its activation type, its cost and
// the two texts.
ability* build_lead(const ability_record& r, piece* owner, std::string&) {
    return new lead(owner, r.single_condition(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
}

}  // namespace push_pull_ability_builders

// Each of the seven ability type ids is bound to its builder.
void register_push_pull_abilities(ability_builder_registrar& registrar) {
    using namespace push_pull_ability_builders;
    registrar.add(ABILITY_TYPE_FRIGHTWAVE, build_frightwave);
    registrar.add(ABILITY_TYPE_GLOOM, build_gloom);
    registrar.add(ABILITY_TYPE_INSUBORDINATION_ENTRY, build_insubordination_entry);
    registrar.add(ABILITY_TYPE_INSUBORDINATION_ASSEMBLY, build_insubordination_assembly);
    registrar.add(ABILITY_TYPE_INSUBORDINATION_REINFORCEMENT, build_insubordination_reinforcement);
    registrar.add(ABILITY_TYPE_INSUBORDINATION_ENERGY, build_insubordination_energy);
    registrar.add(ABILITY_TYPE_LEAD, build_lead);
}
