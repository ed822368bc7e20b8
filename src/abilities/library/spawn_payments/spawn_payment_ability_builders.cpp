// The builders of the abilities that pay or grant spawn points, or spawn in
// return for a sacrifice or within a budget: each makes its class from the
// argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/spawn_payments/pay_spawn_points_or_action.h"
#include "abilities/library/spawn_payments/put_multiple_into_play_triggered.h"
#include "abilities/library/spawn_payments/ripe.h"
#include "abilities/library/spawn_payments/shapechange.h"

namespace spawn_payment_builders {

// Without its amount the payment has nothing to ask: the ability is skipped.
ability* build_pay_spawn_points_or_action(const ability_record& r, piece* owner, std::string& refusal) {
    if (r.calc(2) == nullptr) {
        refusal = "spawn_points_calculation missing or unusable";
        return nullptr;
    }
    return new pay_spawn_points_or_action(owner, r.integer(0), r.conditions(1), r.calc(2), r.integer(3),
                                          r.conditions(4), r.text(5), r.text(6));
}

// Without its budget nothing could ever be placed: the ability is skipped.
ability* build_put_multiple_into_play_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    if (r.calc(0) == nullptr) {
        refusal = "combined_cost_calculation missing or unusable";
        return nullptr;
    }
    return new put_multiple_into_play_triggered(owner, r.calc(0), r.flag(1), r.conditions(2), r.conditions(3),
                                                r.integer(4), r.conditions(5), r.text(6), r.text(7));
}

ability* build_ripe(const ability_record& r, piece* owner, std::string&) { return new ripe(owner, r.integer(0)); }

ability* build_shapechange(const ability_record& r, piece* owner, std::string&) {
    return new shapechange(owner, r.conditions(0), r.conditions(1), r.conditions(2), r.text(3), r.text(4));
}

}  // namespace spawn_payment_builders

void register_spawn_payment_abilities(ability_builder_registrar& registrar) {
    using namespace spawn_payment_builders;
    registrar.add(ABILITY_TYPE_PAY_SPAWN_POINTS_OR_ACTION, build_pay_spawn_points_or_action);
    registrar.add(ABILITY_TYPE_PUT_MULTIPLE_INTO_PLAY_TRIGGERED, build_put_multiple_into_play_triggered);
    registrar.add(ABILITY_TYPE_RIPE, build_ripe);
    registrar.add(ABILITY_TYPE_SHAPECHANGE, build_shapechange);
}
