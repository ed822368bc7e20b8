// The builders of the restrictions: Provoke, Shackle, and no damage
// assignment in a chosen cell.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/expiry_event_check.h"
#include "abilities/library/restrictions/no_damage_assign_in_cell_activated.h"
#include "abilities/library/restrictions/no_damage_assign_in_cell_triggered.h"
#include "abilities/library/restrictions/provoke.h"
#include "abilities/library/restrictions/shackle.h"

namespace restriction_builders {

ability* build_provoke(const ability_record& r, piece* owner, std::string&) {
    // Record slots: activation type 0, cost 1; the text is fixed in the constructor.
    return new provoke(owner, r.integer(0), r.integer(1));
}

// Only the amount X is read. Trigger event, desc and done text are all built inside shackle.
ability* build_shackle(const ability_record& r, piece* owner, std::string&) { return new shackle(owner, r.integer(0)); }

ability* build_no_damage_assign_in_cell_activated(const ability_record& r, piece* owner, std::string& refusal) {
    // An expire id that accept_expiry_event turns down makes the builder return nullptr, with the
    // refusal string handed to that check.
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    // The activated record stores the expire id at slot 1, before activation type 2 and cost 3.
    return new no_damage_assign_in_cell_activated(owner, r.conditions(0), r.integer(1), r.integer(2), r.integer(3),
                                                  r.text(4), r.text(5));
}

ability* build_no_damage_assign_in_cell_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    // For the triggered record the expire id sits at slot 3, after cell conditions 0, trigger
    // event 1 and trigger conditions 2, so the check must read that slot.
    if (!accept_expiry_event(r.integer(3), refusal)) return nullptr;
    return new no_damage_assign_in_cell_triggered(owner, r.conditions(0), r.integer(1), r.conditions(2),
                                                  r.integer(3), r.text(4), r.text(5));
}

}  // namespace restriction_builders

void register_restriction_abilities(ability_builder_registrar& registrar) {
    using namespace restriction_builders;
    // Four ids; only the two cell-protection builders can refuse a record.
    registrar.add(ABILITY_TYPE_PROVOKE, build_provoke);
    registrar.add(ABILITY_TYPE_SHACKLE, build_shackle);
    registrar.add(ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_ACTIVATED, build_no_damage_assign_in_cell_activated);
    registrar.add(ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_TRIGGERED, build_no_damage_assign_in_cell_triggered);
}
