// The builders of the abilities that move pieces by force: each makes its
// class from the argument record the loader read, in the constructor's
// order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/forced_moves/toss.h"
#include "abilities/library/forced_moves/trample.h"
#include "abilities/library/forced_moves/turbo.h"
#include "abilities/library/forced_moves/unearth.h"
#include "abilities/library/forced_moves/vortex.h"
#include "abilities/library/forced_moves/war_cry.h"

namespace forced_move_builders {

// (amount, act_type, act_cost, piece_conditions, occupied_only, desc,
// desc_long).
ability* build_toss(const ability_record& r, piece* owner, std::string&) {
    return new toss(owner, r.integer(0), r.integer(1), r.integer(2), r.conditions(3), r.flag(4), r.text(5),
                    r.text(6));
}

// (act_type, act_cost) for the keyword abilities.
ability* build_trample(const ability_record& r, piece* owner, std::string&) {
    return new trample(owner, r.integer(0), r.integer(1));
}

ability* build_turbo(const ability_record& r, piece* owner, std::string&) {
    return new turbo(owner, r.integer(0), r.integer(1));
}

ability* build_unearth(const ability_record& r, piece* owner, std::string&) {
    return new unearth(owner, r.integer(0), r.integer(1));
}

ability* build_war_cry(const ability_record& r, piece* owner, std::string&) {
    return new war_cry(owner, r.integer(0), r.integer(1));
}

// (clockwise, act_type, act_cost).
ability* build_vortex(const ability_record& r, piece* owner, std::string&) {
    return new vortex(owner, r.flag(0), r.integer(1), r.integer(2));
}

}  // namespace forced_move_builders

void register_forced_move_abilities(ability_builder_registrar& registrar) {
    using namespace forced_move_builders;
    registrar.add(ABILITY_TYPE_TOSS, build_toss);
    registrar.add(ABILITY_TYPE_TRAMPLE, build_trample);
    registrar.add(ABILITY_TYPE_TURBO, build_turbo);
    registrar.add(ABILITY_TYPE_UNEARTH, build_unearth);
    registrar.add(ABILITY_TYPE_VORTEX, build_vortex);
    registrar.add(ABILITY_TYPE_WAR_CRY, build_war_cry);
}
