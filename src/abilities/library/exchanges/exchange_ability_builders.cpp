// The builders of the exchanges of two pieces and of two cells' pieces,
// from the argument record the loader read, in the constructor's order.
// The triggered exchange of two cells has no builder: no piece file makes
// it. Chaos Drive reads nothing but its owner.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/exchanges/chaos_drive.h"
#include "abilities/library/exchanges/exchange_pieces_activated.h"
#include "abilities/library/exchanges/exchange_pieces_choose_cells_activated.h"
#include "abilities/library/exchanges/exchange_pieces_triggered.h"

namespace exchange_ability_builders {

ability* build_exchange_pieces_activated(const ability_record& r, piece* owner, std::string&) {
    return new exchange_pieces_activated(owner, r.integer(0), r.integer(1), r.conditions(2), r.conditions(3),
                                         r.integer(4), r.flag(5), r.text(6), r.text(7));
}

ability* build_exchange_pieces_triggered(const ability_record& r, piece* owner, std::string&) {
    return new exchange_pieces_triggered(owner, r.conditions(0), r.conditions(1), r.integer(2), r.conditions(3),
                                         r.integer(4), r.flag(5), r.text(6), r.text(7));
}

ability* build_exchange_pieces_choose_cells_activated(const ability_record& r, piece* owner, std::string&) {
    return new exchange_pieces_choose_cells_activated(owner, r.integer(0), r.integer(1), r.conditions(2),
                                                      r.conditions(3), r.conditions(4), r.conditions(5),
                                                      r.integer(6), r.flag(7), r.text(8), r.text(9));
}

ability* build_chaos_drive(const ability_record&, piece* owner, std::string&) { return new chaos_drive(owner); }

}  // namespace exchange_ability_builders

void register_exchange_abilities(ability_builder_registrar& registrar) {
    using namespace exchange_ability_builders;
    registrar.add(ABILITY_TYPE_EXCHANGE_PIECES_ACTIVATED, build_exchange_pieces_activated);
    registrar.add(ABILITY_TYPE_EXCHANGE_PIECES_TRIGGERED, build_exchange_pieces_triggered);
    registrar.add(ABILITY_TYPE_EXCHANGE_PIECES_CHOOSE_CELLS_ACTIVATED, build_exchange_pieces_choose_cells_activated);
    registrar.add(ABILITY_TYPE_CHAOS_DRIVE, build_chaos_drive);
}
