// The builders of the special-attack abilities: each makes its class from
// the argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/library/special_attacks/special_attack_multiple.h"
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"
#include "abilities/library/special_attacks/special_attack_single_activated.h"
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "abilities/library/special_attacks/special_attack_single_triggered.h"

namespace special_attack_builders {

ability* build_special_attack_single_activated(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_single_activated(owner, r.calc(0), r.conditions(1), r.integer(2), r.flag(3), r.flag(4),
                                               r.text(5), r.text(6), r.integer(7), r.integer(8));
}

ability* build_special_attack_single_triggered(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_single_triggered(owner, r.calc(0), r.conditions(1), r.integer(2), r.conditions(3),
                                               r.integer(4), r.flag(5), r.flag(6), r.text(7), r.text(8));
}

ability* build_special_attack_multiple(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_multiple(owner, r.calc(0), r.conditions(1), r.calc(2), r.integer(3), r.flag(4),
                                       r.text(5), r.text(6), r.integer(7), r.integer(8));
}

ability* build_special_attack_single_piece_attribute(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_single_piece_attribute(owner, r.conditions(0), r.conditions(1), r.integer(2),
                                                     r.integer(3), r.text(4), r.text(5), r.integer(6),
                                                     r.integer(7));
}

ability* build_special_attack_multiple_chosen_cell(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_multiple_chosen_cell(owner, r.calc(0), r.conditions(1), r.conditions(2), r.calc(3),
                                                   r.integer(4), r.flag(5), r.text(6), r.text(7), r.integer(8),
                                                   r.integer(9));
}

}  // namespace special_attack_builders

void register_special_attack_abilities(ability_builder_registrar& registrar) {
    using namespace special_attack_builders;
    registrar.add(special_attack_single_activated::class_type_id, build_special_attack_single_activated);
    registrar.add(special_attack_single_triggered::class_type_id, build_special_attack_single_triggered);
    registrar.add(special_attack_multiple::class_type_id, build_special_attack_multiple);
    registrar.add(special_attack_single_piece_attribute::class_type_id, build_special_attack_single_piece_attribute);
    registrar.add(special_attack_multiple_chosen_cell::class_type_id, build_special_attack_multiple_chosen_cell);
}
