// The builders of the abilities that add damage or blades to the running
// attack, sacrifice their owner when a combat ends, or deal damage to every
// matching piece: each makes its class from the argument record the loader
// read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_damage/add_blades_to_combat_triggered.h"
#include "abilities/library/combat_damage/add_to_combat_damage.h"
#include "abilities/library/combat_damage/add_to_combat_damage_triggered.h"
#include "abilities/library/combat_damage/add_to_combat_damage_x.h"
#include "abilities/library/combat_damage/add_to_combat_damage_x_target.h"
#include "abilities/library/combat_damage/bloodthirsty.h"
#include "abilities/library/combat_damage/bloodthirsty_lineage.h"
#include "abilities/library/combat_damage/crit_berzerk.h"
#include "abilities/library/combat_damage/deal_damage_activated.h"
#include "abilities/library/combat_damage/deal_damage_triggered.h"
#include "abilities/library/combat_damage/detonate.h"

namespace combat_damage_builders {

// Each builder reads the record by position with the accessor that fits the argument (calc,
// conditions, text, integer, flag) and ignores the trailing string argument; the position order
// must match the constructor's parameters after the owner.
ability* build_add_to_combat_damage(const ability_record& r, piece* owner, std::string&) {
    return new add_to_combat_damage(owner, r.calc(0), r.text(1), r.text(2), r.integer(3), r.integer(4));
}

ability* build_add_to_combat_damage_triggered(const ability_record& r, piece* owner, std::string&) {
    return new add_to_combat_damage_triggered(owner, r.calc(0), r.integer(1), r.conditions(2), r.text(3), r.text(4));
}

ability* build_add_to_combat_damage_x(const ability_record& r, piece* owner, std::string&) {
    return new add_to_combat_damage_x(owner, r.conditions(0), r.flag(1), r.text(2), r.text(3), r.integer(4),
                                      r.integer(5));
}

ability* build_add_to_combat_damage_x_target(const ability_record& r, piece* owner, std::string&) {
    return new add_to_combat_damage_x_target(owner, r.conditions(0), r.text(1), r.text(2), r.integer(3),
                                             r.integer(4));
}

ability* build_add_blades_to_combat_triggered(const ability_record& r, piece* owner, std::string&) {
    return new add_blades_to_combat_triggered(owner, r.conditions(0), r.calc(1), r.text(2), r.text(3));
}

// Bloodthirsty takes nothing from the record; only the owner is passed.
ability* build_bloodthirsty(const ability_record&, piece* owner, std::string&) { return new bloodthirsty(owner); }

// Position 0 is the lineage value and position 1 the rules text.
ability* build_bloodthirsty_lineage(const ability_record& r, piece* owner, std::string&) {
    return new bloodthirsty_lineage(owner, r.integer(0), r.text(1));
}

// Detonate sets its own text and trigger event in its constructor, so the record is unused.
ability* build_detonate(const ability_record&, piece* owner, std::string&) { return new detonate(owner); }

// Positions 0 and 1 are the activation type and the activation cost.
ability* build_crit_berzerk(const ability_record& r, piece* owner, std::string&) {
    return new crit_berzerk(owner, r.integer(0), r.integer(1));
}

// The positions follow the constructor: activation type, activation cost, amount calculation,
// ability category, piece conditions, target count, short text and long text.
ability* build_deal_damage_activated(const ability_record& r, piece* owner, std::string&) {
    return new deal_damage_activated(owner, r.integer(0), r.integer(1), r.calc(2), r.integer(3), r.conditions(4),
                                     r.integer(5), r.text(6), r.text(7));
}

// This is the same layout as the activated form, except that positions 0 and 1 are the trigger
// event and the trigger conditions instead of the activation type and cost.
ability* build_deal_damage_triggered(const ability_record& r, piece* owner, std::string&) {
    return new deal_damage_triggered(owner, r.integer(0), r.conditions(1), r.calc(2), r.integer(3), r.conditions(4),
                                     r.integer(5), r.text(6), r.text(7));
}

}  // namespace combat_damage_builders

// The activated add-to-damage types map to builders whose names drop the word activated, so a
// search by type name finds them under the shorter builder name.
void register_combat_damage_abilities(ability_builder_registrar& registrar) {
    using namespace combat_damage_builders;
    registrar.add(ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_ACTIVATED, build_add_to_combat_damage);
    registrar.add(ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_TRIGGERED, build_add_to_combat_damage_triggered);
    registrar.add(ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_ACTIVATED, build_add_to_combat_damage_x);
    registrar.add(ABILITY_TYPE_ADD_TO_COMBAT_DAMAGE_X_TARGET_ACTIVATED, build_add_to_combat_damage_x_target);
    registrar.add(ABILITY_TYPE_ADD_BLADES_TO_COMBAT_TRIGGERED, build_add_blades_to_combat_triggered);
    registrar.add(ABILITY_TYPE_BLOODTHIRSTY, build_bloodthirsty);
    registrar.add(ABILITY_TYPE_BLOODTHIRSTY_LINEAGE, build_bloodthirsty_lineage);
    registrar.add(ABILITY_TYPE_DETONATE, build_detonate);
    registrar.add(ABILITY_TYPE_CRIT_BERZERK, build_crit_berzerk);
    registrar.add(ABILITY_TYPE_DEAL_DAMAGE_ACTIVATED, build_deal_damage_activated);
    registrar.add(ABILITY_TYPE_DEAL_DAMAGE_TRIGGERED, build_deal_damage_triggered);
}
