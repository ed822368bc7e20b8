// The builders of disrupting a chosen piece, activated and triggered, and of
// handing the disruption choice to the controller, from the argument record
// the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/disruption_choice/controller_chooses_disrupt_cell.h"
#include "abilities/library/disruption_choice/disrupt_piece.h"
#include "abilities/library/disruption_choice/disrupt_piece_triggered.h"

namespace disruption_choice_builders {

ability* build_disrupt_piece(const ability_record& r, piece* owner, std::string&) {
    return new disrupt_piece(owner, r.conditions(0), r.flag(1), r.integer(2), r.integer(3), r.text(4), r.text(5));
}

ability* build_disrupt_piece_triggered(const ability_record& r, piece* owner, std::string&) {
    return new disrupt_piece_triggered(owner, r.conditions(0), r.flag(1), r.integer(2), r.conditions(3), r.text(4),
                                       r.text(5));
}

// (piece_conditions, desc, desc_long).
ability* build_controller_chooses_disrupt_cell(const ability_record& r, piece* owner, std::string&) {
    return new controller_chooses_disrupt_cell(owner, r.conditions(0), r.text(1), r.text(2));
}

}  // namespace disruption_choice_builders

void register_disruption_choice_abilities(ability_builder_registrar& registrar) {
    using namespace disruption_choice_builders;
    registrar.add(ABILITY_TYPE_DISRUPT_PIECE, build_disrupt_piece);
    registrar.add(ABILITY_TYPE_DISRUPT_PIECE_TRIGGERED, build_disrupt_piece_triggered);
    registrar.add(ABILITY_TYPE_CONTROLLER_CHOOSES_DISRUPT_CELL, build_controller_chooses_disrupt_cell);
}
