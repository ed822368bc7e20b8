// The builders of the sacrifice abilities and of the attacks made when the
// owner is disrupted away or sacrificed: each makes its class from the
// argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/sacrifice/parting_shot.h"
#include "abilities/library/sacrifice/sacrifice_piece_activated.h"
#include "abilities/library/sacrifice/sacrifice_piece_triggered.h"
#include "abilities/library/sacrifice/sacrificial_strike.h"

namespace sacrifice_builders {

ability* build_sacrifice_piece_activated(const ability_record& r, piece* owner, std::string&) {
    return new sacrifice_piece_activated(owner, r.conditions(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
}

ability* build_sacrifice_piece_triggered(const ability_record& r, piece* owner, std::string&) {
    return new sacrifice_piece_triggered(owner, r.conditions(0), r.flag(1), r.integer(2), r.conditions(3), r.text(4),
                                         r.text(5));
}

ability* build_parting_shot(const ability_record& r, piece* owner, std::string&) {
    return new parting_shot(owner, r.integer(0));
}

ability* build_sacrificial_strike(const ability_record& r, piece* owner, std::string&) {
    return new sacrificial_strike(owner, r.integer(0));
}

}  // namespace sacrifice_builders

void register_sacrifice_abilities(ability_builder_registrar& registrar) {
    using namespace sacrifice_builders;
    registrar.add(ABILITY_TYPE_SACRIFICE_PIECE_ACTIVATED, build_sacrifice_piece_activated);
    registrar.add(ABILITY_TYPE_SACRIFICE_PIECE_TRIGGERED, build_sacrifice_piece_triggered);
    registrar.add(ABILITY_TYPE_PARTING_SHOT, build_parting_shot);
    registrar.add(ABILITY_TYPE_SACRIFICIAL_STRIKE, build_sacrificial_strike);
}
