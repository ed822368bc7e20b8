// The builders of the abilities that banish or destroy a chosen piece: each
// makes its class from the argument record the loader read, in the
// constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/removal/banish_single_activated.h"
#include "abilities/library/removal/banish_single_triggered.h"
#include "abilities/library/removal/destroy_piece.h"

namespace removal_builders {

// Record layout: activation type 0, cost 1, piece conditions 2, category type 3, may flag 4, desc
// 5, desc_long 6. The refusal string is unused, so this builder always returns a new ability.
ability* build_banish_single_activated(const ability_record& r, piece* owner, std::string&) {
    return new banish_single_activated(owner, r.integer(0), r.integer(1), r.conditions(2), r.integer(3), r.flag(4),
                                       r.text(5), r.text(6));
}

ability* build_banish_single_triggered(const ability_record& r, piece* owner, std::string&) {
    // For the triggered form, slot 1 holds the trigger event and slot 2 the trigger conditions, in
    // place of activation type and cost.
    return new banish_single_triggered(owner, r.conditions(0), r.integer(1), r.conditions(2), r.integer(3),
                                       r.flag(4), r.text(5), r.text(6));
}

ability* build_destroy_piece(const ability_record& r, piece* owner, std::string&) {
    // Slots follow the destroy_piece constructor. Flags 2, 3 and 4 are may, opponent controls and
    // mark in combat; activation type and cost come last, at 7 and 8.
    return new destroy_piece(owner, r.conditions(0), r.integer(1), r.flag(2), r.flag(3), r.flag(4), r.text(5),
                             r.text(6), r.integer(7), r.integer(8));
}

}  // namespace removal_builders

void register_removal_abilities(ability_builder_registrar& registrar) {
    using namespace removal_builders;
    // Each ABILITY_TYPE id is tied to exactly one builder; the two banish forms need separate ids
    // because their records are laid out differently.
    registrar.add(ABILITY_TYPE_BANISH_SINGLE_ACTIVATED, build_banish_single_activated);
    registrar.add(ABILITY_TYPE_BANISH_SINGLE_TRIGGERED, build_banish_single_triggered);
    registrar.add(ABILITY_TYPE_DESTROY_PIECE, build_destroy_piece);
}
