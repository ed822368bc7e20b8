// The builders of the move family: each makes its class from the argument
// record the loader read, in the constructor's order. Copying a single move
// or an activated multiple move for another piece goes through the same
// builders with the source's record.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/library/moves/move_after_spawning.h"
#include "abilities/library/moves/move_multiple_activated.h"
#include "abilities/library/moves/move_multiple_triggered.h"
#include "abilities/library/moves/move_single_activated.h"
#include "abilities/library/moves/move_single_and_action_triggered.h"
#include "abilities/library/moves/multiple_actions_and_move_single_x_activated.h"
#include "abilities/library/moves/move_single_triggered.h"
#include "abilities/library/moves/riposte.h"
#include "abilities/library/moves/rush_activated.h"
#include "abilities/library/moves/rush_triggered.h"

namespace move_builders {

// Reads ten fields by position with the typed accessors. The positions must follow the
// constructor's parameter order, because a shifted position would feed a value to the wrong
// parameter, for copies as much as for originals.
ability* build_move_single_activated(const ability_record& r, piece* owner, std::string&) {
    return new move_single_activated(owner, r.integer(0), r.integer(1), r.conditions(2), r.conditions(3),
                                     r.integer(4), r.flag(5), r.flag(6), r.flag(7), r.text(8), r.text(9));
}

// Same tail as the activated single move (conditions at 3, integer at 4, three flags at 5 to 7,
// texts at 8 and 9); only the first three fields differ in type and order.
ability* build_move_single_triggered(const ability_record& r, piece* owner, std::string&) {
    return new move_single_triggered(owner, r.conditions(0), r.conditions(1), r.integer(2), r.conditions(3),
                                     r.integer(4), r.flag(5), r.flag(6), r.flag(7), r.text(8), r.text(9));
}

// Thirteen fields; the calculated value is read at 2, after two integers.
ability* build_move_multiple_activated(const ability_record& r, piece* owner, std::string&) {
    return new move_multiple_activated(owner, r.integer(0), r.integer(1), r.calc(2), r.integer(3), r.conditions(4),
                                       r.conditions(5), r.integer(6), r.conditions(7), r.integer(8), r.flag(9),
                                       r.flag(10), r.text(11), r.text(12));
}

// Twelve fields, starting with the calculated value, and one flag where the activated form has
// two.
ability* build_move_multiple_triggered(const ability_record& r, piece* owner, std::string&) {
    return new move_multiple_triggered(owner, r.calc(0), r.integer(1), r.conditions(2), r.conditions(3),
                                       r.integer(4), r.conditions(5), r.integer(6), r.conditions(7), r.integer(8),
                                       r.flag(9), r.text(10), r.text(11));
}

// The conditions at 0 become the spawned piece's conditions, and the texts at 1 and 2 become the
// short and long descriptions.
ability* build_move_after_spawning(const ability_record& r, piece* owner, std::string&) {
    return new move_after_spawning(owner, r.conditions(0), r.text(1), r.text(2));
}

// Reads nothing from the record; the ability takes only its owner.
ability* build_riposte(const ability_record&, piece* owner, std::string&) { return new riposte(owner); }

// Only two fields each: two integers here, and an integer and a condition list for the triggered
// form.
ability* build_rush_activated(const ability_record& r, piece* owner, std::string&) {
    return new rush_activated(owner, r.integer(0), r.integer(1));
}

ability* build_rush_triggered(const ability_record& r, piece* owner, std::string&) {
    return new rush_triggered(owner, r.integer(0), r.conditions(1));
}

// Eleven fields: four condition lists, three integers, two flags and the two texts.
ability* build_move_single_and_action_triggered(const ability_record& r, piece* owner, std::string&) {
    return new move_single_and_action_triggered(owner, r.conditions(0), r.conditions(1), r.integer(2),
                                                r.conditions(3), r.integer(4), r.conditions(5), r.integer(6),
                                                r.flag(7), r.flag(8), r.text(9), r.text(10));
}

// Eleven fields as well, with a calculated value at 6 between the third condition list and an
// integer.
ability* build_multiple_actions_and_move_single_x_activated(const ability_record& r, piece* owner, std::string&) {
    return new multiple_actions_and_move_single_x_activated(owner, r.integer(0), r.integer(1), r.conditions(2),
                                                            r.conditions(3), r.integer(4), r.conditions(5),
                                                            r.calc(6), r.integer(7), r.flag(8), r.text(9),
                                                            r.text(10));
}

}  // namespace move_builders

// Maps each of the ten move type ids to its builder; none of the builders writes the string
// parameter.
void register_move_abilities(ability_builder_registrar& registrar) {
    registrar.add(ABILITY_TYPE_MOVE_SINGLE_ACTIVATED, move_builders::build_move_single_activated);
    registrar.add(ABILITY_TYPE_MOVE_SINGLE_TRIGGERED, move_builders::build_move_single_triggered);
    registrar.add(ABILITY_TYPE_MOVE_MULTIPLE_ACTIVATED, move_builders::build_move_multiple_activated);
    registrar.add(ABILITY_TYPE_MOVE_MULTIPLE_TRIGGERED, move_builders::build_move_multiple_triggered);
    registrar.add(ABILITY_TYPE_MOVE_AFTER_SPAWNING, move_builders::build_move_after_spawning);
    registrar.add(ABILITY_TYPE_RIPOSTE, move_builders::build_riposte);
    registrar.add(ABILITY_TYPE_RUSH_ACTIVATED, move_builders::build_rush_activated);
    registrar.add(ABILITY_TYPE_RUSH_TRIGGERED, move_builders::build_rush_triggered);
    registrar.add(ABILITY_TYPE_MOVE_SINGLE_AND_ACTION_TRIGGERED, move_builders::build_move_single_and_action_triggered);
    registrar.add(ABILITY_TYPE_MULTIPLE_ACTIONS_AND_MOVE_SINGLE_X_ACTIVATED,
                  move_builders::build_multiple_actions_and_move_single_x_activated);
}
