// The builders of the permission vetoes: each makes its class from the
// argument record the loader read, in the constructor's order.

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/permissions/can_move_when_shifting_if_engaged.h"
#include "abilities/library/permissions/cant_be_destroyed.h"
#include "abilities/library/permissions/cant_be_target.h"
#include "abilities/library/permissions/cant_move.h"
#include "abilities/library/permissions/cant_use_ability.h"
#include "abilities/library/permissions/deathblow_any_action_phase.h"

namespace permission_builders {

// (piece_conditions, desc, desc_long): the shape of four of the vetoes.
template <typename Veto>
ability* build_piece_veto(const ability_record& r, piece* owner, std::string&) {
    return new Veto(owner, r.conditions(0), r.text(1), r.text(2));
}

// (piece_conditions, ability_piece_conditions, desc, desc_long).
ability* build_cant_be_target(const ability_record& r, piece* owner, std::string&) {
    return new cant_be_target(owner, r.conditions(0), r.conditions(1), r.text(2), r.text(3));
}

// (activation_types, piece_conditions, desc, desc_long).
ability* build_cant_use_ability(const ability_record& r, piece* owner, std::string&) {
    return new cant_use_ability(owner, r.integers(0), r.conditions(1), r.text(2), r.text(3));
}

}  // namespace permission_builders

void register_permission_abilities(ability_builder_registrar& registrar) {
    using namespace permission_builders;
    registrar.add(ABILITY_TYPE_CANT_MOVE, build_piece_veto<cant_move>);
    registrar.add(ABILITY_TYPE_CANT_BE_DESTROYED, build_piece_veto<cant_be_destroyed>);
    registrar.add(ABILITY_TYPE_CANT_BE_TARGET, build_cant_be_target);
    registrar.add(ABILITY_TYPE_CANT_USE_ABILITY, build_cant_use_ability);
    registrar.add(ABILITY_TYPE_CAN_MOVE_WHEN_SHIFTING_IF_ENGAGED,
                  build_piece_veto<can_move_when_shifting_if_engaged>);
    registrar.add(ABILITY_TYPE_DEATHBLOW_ANY_ACTION_PHASE, build_piece_veto<deathblow_any_action_phase>);
}
