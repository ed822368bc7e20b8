// The builders of the gambits from the argument record the loader read, in
// the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_battle.h"
#include "abilities/library/gambits/gambit_energy.h"
#include "abilities/library/gambits/gambit_haste.h"
#include "abilities/library/gambits/gambit_haunt.h"
#include "abilities/library/gambits/gambit_move_single_activated.h"
#include "abilities/library/gambits/gambit_move_single_triggered.h"
#include "abilities/library/gambits/gambit_whisper.h"

namespace gambit_builders {

// Each builder reads the loader's record by position. For the Battle Gambit, slots 0 and 1 become
// the activation type and cost.
ability* build_gambit_battle(const ability_record& r, piece* owner, std::string&) {
    return new gambit_battle(owner, r.integer(0), r.integer(1));
}

// For the Energy Gambit the amount comes first: slot 0 is the spawn-point amount, and slots 1 and
// 2 are the activation type and cost.
ability* build_gambit_energy(const ability_record& r, piece* owner, std::string&) {
    return new gambit_energy(owner, r.integer(0), r.integer(1), r.integer(2));
}

// The Haste Gambit is triggered, so after the amount in slot 0, slot 1 is its trigger event and
// slot 2 its condition list.
ability* build_gambit_haste(const ability_record& r, piece* owner, std::string&) {
    return new gambit_haste(owner, r.integer(0), r.integer(1), r.conditions(2));
}

// Three integers are passed in record order, slots 0 to 2.
ability* build_gambit_haunt(const ability_record& r, piece* owner, std::string&) {
    return new gambit_haunt(owner, r.integer(0), r.integer(1), r.integer(2));
}

ability* build_gambit_whisper(const ability_record& r, piece* owner, std::string&) {
    return new gambit_whisper(owner, r.integer(0), r.integer(1), r.integer(2));
}

// Two condition lists, two integers and two texts are passed in record order; the activated and
// triggered variants differ only in slot 3, an integer here and a condition list below.
ability* build_gambit_move_single_activated(const ability_record& r, piece* owner, std::string&) {
    return new gambit_move_single_activated(owner, r.conditions(0), r.conditions(1), r.integer(2), r.integer(3),
                                            r.text(4), r.text(5));
}

ability* build_gambit_move_single_triggered(const ability_record& r, piece* owner, std::string&) {
    return new gambit_move_single_triggered(owner, r.conditions(0), r.conditions(1), r.integer(2), r.conditions(3),
                                            r.text(4), r.text(5));
}

}  // namespace gambit_builders

// Maps each gambit type id to its builder. None of the seven builders uses the string reference it
// receives.
void register_gambit_abilities(ability_builder_registrar& registrar) {
    using namespace gambit_builders;
    registrar.add(ABILITY_TYPE_GAMBIT_BATTLE, build_gambit_battle);
    registrar.add(ABILITY_TYPE_GAMBIT_ENERGY, build_gambit_energy);
    registrar.add(ABILITY_TYPE_GAMBIT_HASTE, build_gambit_haste);
    registrar.add(ABILITY_TYPE_GAMBIT_HAUNT, build_gambit_haunt);
    registrar.add(ABILITY_TYPE_GAMBIT_WHISPER, build_gambit_whisper);
    registrar.add(ABILITY_TYPE_GAMBIT_MOVE_SINGLE_ACTIVATED, build_gambit_move_single_activated);
    registrar.add(ABILITY_TYPE_GAMBIT_MOVE_SINGLE_TRIGGERED, build_gambit_move_single_triggered);
}
