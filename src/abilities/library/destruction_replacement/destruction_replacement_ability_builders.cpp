// The builders of the abilities that replace or reward a destruction: each
// makes its class from the argument record the loader read, in the
// constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/destruction_replacement/regenerate.h"
#include "abilities/library/destruction_replacement/reincarnate.h"
#include "abilities/library/destruction_replacement/remove_from_play_replaces_destruction.h"
#include "abilities/library/destruction_replacement/reward.h"

namespace destruction_replacement_builders {

// Regenerate reads nothing from the record and never writes the refusal text, so this builder
// cannot refuse.
ability* build_regenerate(const ability_record&, piece* owner, std::string&) { return new regenerate(owner); }

ability* build_remove_from_play_replaces_destruction(const ability_record& r, piece* owner, std::string&) {
    // Slot 0 holds the piece conditions, slot 1 the always-on flag, and slots 2 and 3 the short
    // and long descriptions, in the constructor's parameter order.
    return new remove_from_play_replaces_destruction(owner, r.conditions(0), r.flag(1), r.text(2), r.text(3));
}

ability* build_remove_from_play_replaces_destruction_activated(const ability_record& r, piece* owner,
                                                               std::string&) {
    // Slots 0 and 1 are the activation type and cost handed to activated_ability, slot 2 the may
    // flag, slot 3 the conditions and slots 4 and 5 the descriptions.
    return new remove_from_play_replaces_destruction_activated(owner, r.integer(0), r.integer(1), r.flag(2),
                                                               r.conditions(3), r.text(4), r.text(5));
}

ability* build_reincarnate(const ability_record&, piece* owner, std::string&) { return new reincarnate(owner); }

ability* build_reward(const ability_record& r, piece* owner, std::string&) {
    // Slots 0 and 1 are the activation type and cost; the descriptions are fixed in the
    // constructor, so the record carries none.
    return new reward(owner, r.integer(0), r.integer(1));
}

}  // namespace destruction_replacement_builders

// Pairs each of the five ability type ids with its builder through the registrar; a type id left
// out here has no builder from this file.
void register_destruction_replacement_abilities(ability_builder_registrar& registrar) {
    using namespace destruction_replacement_builders;
    registrar.add(ABILITY_TYPE_REGENERATE, build_regenerate);
    registrar.add(ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION, build_remove_from_play_replaces_destruction);
    registrar.add(ABILITY_TYPE_REMOVE_FROM_PLAY_REPLACES_DESTRUCTION_ACTIVATED,
                  build_remove_from_play_replaces_destruction_activated);
    registrar.add(ABILITY_TYPE_REINCARNATE, build_reincarnate);
    registrar.add(ABILITY_TYPE_REWARD, build_reward);
}
