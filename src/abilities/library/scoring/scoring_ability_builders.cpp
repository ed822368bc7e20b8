// The builders of the scoring abilities (victory points, conquest values
// and bonus conquest) and of Thornwarren's spawning, from the argument
// record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/library/scoring/double_stakes.h"
#include "abilities/library/scoring/fluctuate.h"
#include "abilities/library/scoring/gain_bonus_conquest_if_conditions.h"
#include "abilities/library/scoring/gain_conquest_points.h"
#include "abilities/library/scoring/gain_conquest_points_triggered.h"
#include "abilities/library/scoring/oskellord.h"
#include "abilities/library/scoring/thornwarren_ability.h"

namespace scoring_builders {

// Oskel Lord reads nothing from the record, and the string parameter is ignored by every builder
// here.
ability* build_oskellord(const ability_record&, piece* owner, std::string&) { return new oskellord(owner); }

// This builder and the next read slots 0 and 1 as integers and pass them in the order of the
// constructors' parameters.
ability* build_double_stakes(const ability_record& r, piece* owner, std::string&) {
    return new double_stakes(owner, r.integer(0), r.integer(1));
}

ability* build_fluctuate(const ability_record& r, piece* owner, std::string&) {
    return new fluctuate(owner, r.integer(0), r.integer(1));
}

// Slot 0 is the calculation, slot 1 the conditions, slot 2 a flag, and slots 3 and 4 the two
// texts.
ability* build_gain_bonus_conquest_if_conditions(const ability_record& r, piece* owner, std::string&) {
    return new gain_bonus_conquest_if_conditions(owner, r.calc(0), r.conditions(1), r.flag(2), r.text(3),
                                                 r.text(4));
}

// Slot 0 is the points calculation, which may be null and then scores 0. Slots 1 and 2 are the
// short and long texts, slot 3 the activation type and slot 4 its cost.
ability* build_gain_conquest_points(const ability_record& r, piece* owner, std::string&) {
    return new gain_conquest_points(owner, r.calc(0), r.text(1), r.text(2), r.integer(3), r.integer(4));
}

// Unlike the activated form, slot 1 is the trigger event and slot 2 the trigger conditions, placed
// before the two texts; no activation type or cost is read.
ability* build_gain_conquest_points_triggered(const ability_record& r, piece* owner, std::string&) {
    return new gain_conquest_points_triggered(owner, r.calc(0), r.integer(1), r.conditions(2), r.text(3),
                                              r.text(4));
}

// Slots 0 and 1 become the activation type and cost. Only a variable-cost type makes reset read an
// X.
ability* build_thornwarren_ability(const ability_record& r, piece* owner, std::string&) {
    return new thornwarren_ability(owner, r.integer(0), r.integer(1));
}

}  // namespace scoring_builders

// Maps each of the seven scoring type ids to its builder, so an ability can be constructed from
// its record by looking up its id.
void register_scoring_abilities(ability_builder_registrar& registrar) {
    using namespace scoring_builders;
    registrar.add(oskellord::class_type_id, build_oskellord);
    registrar.add(double_stakes::class_type_id, build_double_stakes);
    registrar.add(fluctuate::class_type_id, build_fluctuate);
    registrar.add(gain_bonus_conquest_if_conditions::class_type_id, build_gain_bonus_conquest_if_conditions);
    registrar.add(gain_conquest_points::class_type_id, build_gain_conquest_points);
    registrar.add(gain_conquest_points_triggered::class_type_id, build_gain_conquest_points_triggered);
    registrar.add(thornwarren_ability::class_type_id, build_thornwarren_ability);
}
