// The builders of the spawning abilities: each makes its class from the
// argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/spawning/spark.h"
#include "abilities/library/spawning/spawn_cost_modify.h"
#include "abilities/library/spawning/spawn_cost_modify_triggered.h"
#include "abilities/library/spawning/spawn_no_cost_activated.h"
#include "abilities/library/spawning/spawn_no_cost_combat_assignee.h"
#include "abilities/library/spawning/spawn_no_cost_triggered.h"
#include "abilities/library/spawning/spawnable_cells_modify.h"
#include "abilities/library/spawning/splinter.h"
#include "abilities/library/spawning/synergy_conquest.h"
#include "abilities/library/spawning/synergy_x.h"

namespace spawning_builders {

// Each builder reads record fields by index in the constructor's argument order and ignores the
// trailing string parameter. Here 0 and 1 are the activation type and cost, 2 the piece
// conditions, 3 the may flag, and 4 and 5 the short and long descriptions.
ability* build_spawn_no_cost_activated(const ability_record& r, piece* owner, std::string&) {
    return new spawn_no_cost_activated(owner, r.integer(0), r.integer(1), r.conditions(2), r.flag(3), r.text(4),
                                       r.text(5));
}

// The triggered form puts the piece conditions first, then the trigger event at 1 and the trigger
// conditions at 2.
ability* build_spawn_no_cost_triggered(const ability_record& r, piece* owner, std::string&) {
    return new spawn_no_cost_triggered(owner, r.conditions(0), r.integer(1), r.conditions(2), r.flag(3), r.text(4),
                                       r.text(5));
}

// The only spawn form with two condition lists: piece conditions at 2 and cell conditions at 3,
// which shifts the may flag to 4 and the descriptions to 5 and 6.
ability* build_spawn_no_cost_combat_assignee(const ability_record& r, piece* owner, std::string&) {
    return new spawn_no_cost_combat_assignee(owner, r.integer(0), r.integer(1), r.conditions(2), r.conditions(3),
                                             r.flag(4), r.text(5), r.text(6));
}

ability* build_spawn_cost_modify(const ability_record& r, piece* owner, std::string&) {
    return new spawn_cost_modify(owner, r.conditions(0), r.calc(1), r.flag(2), r.flag(3), r.text(4), r.text(5));
}

ability* build_spawn_cost_modify_triggered(const ability_record& r, piece* owner, std::string&) {
    return new spawn_cost_modify_triggered(owner, r.conditions(0), r.calc(1), r.integer(2), r.conditions(3),
                                           r.text(4), r.text(5));
}

// Field 2 is disallow and field 3 is always_on, which the constructor writes into persistent.
ability* build_spawnable_cells_modify(const ability_record& r, piece* owner, std::string&) {
    return new spawnable_cells_modify(owner, r.conditions(0), r.conditions(1), r.flag(2), r.flag(3), r.text(4),
                                      r.text(5));
}

// Splinter reads nothing from the record; its constructor builds its own descriptions.
ability* build_splinter(const ability_record&, piece* owner, std::string&) { return new splinter(owner); }

ability* build_spark(const ability_record& r, piece* owner, std::string&) {
    return new spark(owner, r.integer(0), r.integer(1), r.integer(2));
}

// Field 0 is the reduction Y and field 1 the cells needed X, the reverse of the displayed
// "Conquest Synergy X/Y". A record holding 1 then 3 is shown with 3 first and 1 second.
ability* build_synergy_conquest(const ability_record& r, piece* owner, std::string&) {
    return new synergy_conquest(owner, r.integer(0), r.integer(1));
}

// Field 3 is only_when_owner_in_play, which the constructor stores inverted as persistent.
ability* build_synergy_x(const ability_record& r, piece* owner, std::string&) {
    return new synergy_x(owner, r.calc(0), r.calc(1), r.conditions(2), r.flag(3), r.text(4), r.text(5));
}

}  // namespace spawning_builders

// Ties each spawning ability type to its builder through registrar.add, one entry per type.
void register_spawning_abilities(ability_builder_registrar& registrar) {
    using namespace spawning_builders;
    registrar.add(ABILITY_TYPE_SPAWN_NO_COST_ACTIVATED, build_spawn_no_cost_activated);
    registrar.add(ABILITY_TYPE_SPAWN_NO_COST_TRIGGERED, build_spawn_no_cost_triggered);
    registrar.add(ABILITY_TYPE_SPAWN_NO_COST_COMBAT_ASSIGNEE, build_spawn_no_cost_combat_assignee);
    registrar.add(ABILITY_TYPE_SPAWN_COST_MODIFY, build_spawn_cost_modify);
    registrar.add(ABILITY_TYPE_SPAWN_COST_MODIFY_TRIGGERED, build_spawn_cost_modify_triggered);
    registrar.add(ABILITY_TYPE_SPAWNABLE_CELLS_MODIFY, build_spawnable_cells_modify);
    registrar.add(ABILITY_TYPE_SPLINTER, build_splinter);
    registrar.add(ABILITY_TYPE_SPARK, build_spark);
    registrar.add(ABILITY_TYPE_SYNERGY_CONQUEST, build_synergy_conquest);
    registrar.add(ABILITY_TYPE_SYNERGY_X, build_synergy_x);
}
