// The builders of the abilities that change how pieces count: towards the
// warband's total limit, and towards pairs and triples.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/counting/contributes_towards_pair_or_triple.h"
#include "abilities/library/counting/contribution_warband_limit_modify.h"

namespace counting_builders {

// (name, num_to_not_count, amount_towards, desc, desc_long).
ability* build_contribution_warband_limit_modify(const ability_record& r, piece* owner, std::string&) {
    return new contribution_warband_limit_modify(owner, r.text(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
}

// (piece_conditions, desc, desc_long).
ability* build_contributes_towards_pair_or_triple(const ability_record& r, piece* owner, std::string&) {
    return new contributes_towards_pair_or_triple(owner, r.conditions(0), r.text(1), r.text(2));
}

}  // namespace counting_builders

void register_counting_abilities(ability_builder_registrar& registrar) {
    using namespace counting_builders;
    registrar.add(ABILITY_TYPE_CONTRIBUTION_WARBAND_LIMIT_MODIFY, build_contribution_warband_limit_modify);
    registrar.add(ABILITY_TYPE_CONTRIBUTES_TOWARDS_PAIR_OR_TRIPLE, build_contributes_towards_pair_or_triple);
}
