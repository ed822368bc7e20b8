// The builders of the special-attack abilities: each makes its class from
// the argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/library/special_attacks/special_attack_multiple.h"
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"
#include "abilities/library/special_attacks/special_attack_single_activated.h"
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "abilities/library/special_attacks/special_attack_single_triggered.h"
#include "abilities/library/special_attacks/splat.h"
#include "abilities/library/special_attacks/spur_activated.h"
#include "abilities/library/special_attacks/spur_triggered.h"
#include "abilities/library/special_attacks/strikeback.h"
#include "abilities/library/special_attacks/warpstrike_chain_x.h"
#include "abilities/library/special_attacks/warpstrike_deadeye.h"

namespace special_attack_builders {

// Reads the record by position, in the constructor's order: 0 the power calculation, 1 the piece
// conditions, 2 the category, 3 opponent_chooses, 4 player_does_attack, 5 and 6 the short and long
// text, 7 and 8 the activation type and cost. Moving any index hands a field of the wrong kind or
// meaning to the constructor.
ability* build_special_attack_single_activated(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_single_activated(owner, r.calc(0), r.conditions(1), r.integer(2), r.flag(3), r.flag(4),
                                               r.text(5), r.text(6), r.integer(7), r.integer(8));
}

// This form has a second condition list at 3 and an integer at 4, with its two flags at 5 and 6
// and its texts at 7 and 8, so its positions do not line up with the activated builder's.
ability* build_special_attack_single_triggered(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_single_triggered(owner, r.calc(0), r.conditions(1), r.integer(2), r.conditions(3),
                                               r.integer(4), r.flag(5), r.flag(6), r.text(7), r.text(8));
}

// 0 is the calculation of the piece count and 2 is the power calculation; both are calculations,
// so swapping them would still build but would count and roll with the wrong values.
ability* build_special_attack_multiple(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_multiple(owner, r.calc(0), r.conditions(1), r.calc(2), r.integer(3), r.flag(4),
                                       r.text(5), r.text(6), r.integer(7), r.integer(8));
}

// Two condition lists come first: 0 for the target and 1 for the attribute piece. Then 2 is the
// attribute type and 3 the category, which is the order the constructor takes.
ability* build_special_attack_single_piece_attribute(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_single_piece_attribute(owner, r.conditions(0), r.conditions(1), r.integer(2),
                                                     r.integer(3), r.text(4), r.text(5), r.integer(6),
                                                     r.integer(7));
}

// Like the multiple builder, with the cell conditions added at 2, so every later field is shifted
// by one: 3 power, 4 category, 5 may flag, 6 and 7 texts, 8 and 9 activation type and cost.
ability* build_special_attack_multiple_chosen_cell(const ability_record& r, piece* owner, std::string&) {
    return new special_attack_multiple_chosen_cell(owner, r.calc(0), r.conditions(1), r.conditions(2), r.calc(3),
                                                   r.integer(4), r.flag(5), r.text(6), r.text(7), r.integer(8),
                                                   r.integer(9));
}

// The spur, strikeback and splat builders read only the first one or two fields of the record.
ability* build_spur_activated(const ability_record& r, piece* owner, std::string&) {
    return new spur_activated(owner, r.integer(0), r.integer(1));
}

ability* build_spur_triggered(const ability_record& r, piece* owner, std::string&) {
    return new spur_triggered(owner, r.integer(0), r.conditions(1));
}

ability* build_strikeback(const ability_record& r, piece* owner, std::string&) {
    return new strikeback(owner, r.integer(0));
}

ability* build_splat(const ability_record& r, piece* owner, std::string&) { return new splat(owner, r.integer(0)); }

ability* build_warpstrike_chain_x(const ability_record& r, piece* owner, std::string&) {
    return new warpstrike_chain_x(owner, r.conditions(0), r.calc(1), r.text(2), r.text(3), r.integer(4),
                                  r.integer(5));
}

// Takes nothing from the record; the ability is made from its owner alone.
ability* build_warpstrike_deadeye(const ability_record&, piece* owner, std::string&) {
    return new warpstrike_deadeye(owner);
}

}  // namespace special_attack_builders

// Adds each of the eleven builders above under its class's class_type_id. The loader can then find
// the builder for a record by its type id.
void register_special_attack_abilities(ability_builder_registrar& registrar) {
    using namespace special_attack_builders;
    registrar.add(special_attack_single_activated::class_type_id, build_special_attack_single_activated);
    registrar.add(special_attack_single_triggered::class_type_id, build_special_attack_single_triggered);
    registrar.add(special_attack_multiple::class_type_id, build_special_attack_multiple);
    registrar.add(special_attack_single_piece_attribute::class_type_id, build_special_attack_single_piece_attribute);
    registrar.add(special_attack_multiple_chosen_cell::class_type_id, build_special_attack_multiple_chosen_cell);
    registrar.add(spur_activated::class_type_id, build_spur_activated);
    registrar.add(spur_triggered::class_type_id, build_spur_triggered);
    registrar.add(strikeback::class_type_id, build_strikeback);
    registrar.add(splat::class_type_id, build_splat);
    registrar.add(warpstrike_chain_x::class_type_id, build_warpstrike_chain_x);
    registrar.add(warpstrike_deadeye::class_type_id, build_warpstrike_deadeye);
}
