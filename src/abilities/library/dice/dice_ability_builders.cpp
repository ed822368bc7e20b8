// The builders of the abilities about dice: rerolling attack dice, Reckless
// Hunger, Rewind and Nitro.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/dice/nitro.h"
#include "abilities/library/dice/reckless_hunger.h"
#include "abilities/library/dice/reroll_attack_dice.h"
#include "abilities/library/dice/rewind_ability.h"

namespace dice_builders {

// Without a usable reroll calculation there is no number of dice to offer:
// the loader has already said so, and the element is skipped.
ability* build_reroll_attack_dice(const ability_record& r, piece* owner, std::string& refusal) {
    if (r.calc(4) == nullptr) {
        refusal = "reroll_calculation missing or unusable";
        return nullptr;
    }
    return new reroll_attack_dice(owner, r.conditions(0), r.integers(1), r.flag(2), r.flag(3), r.calc(4), r.flag(5),
                                  r.text(6), r.text(7));
}

ability* build_reckless_hunger(const ability_record& r, piece* owner, std::string&) {
    return new reckless_hunger(owner, r.integer(0), r.integer(1));
}

ability* build_rewind(const ability_record&, piece* owner, std::string&) { return new rewind_ability(owner); }

ability* build_nitro(const ability_record& r, piece* owner, std::string&) { return new nitro(owner, r.integer(0)); }

}  // namespace dice_builders

void register_dice_abilities(ability_builder_registrar& registrar) {
    using namespace dice_builders;
    registrar.add(ABILITY_TYPE_REROLL_ATTACK_DICE, build_reroll_attack_dice);
    registrar.add(ABILITY_TYPE_RECKLESS_HUNGER, build_reckless_hunger);
    registrar.add(ABILITY_TYPE_REWIND, build_rewind);
    registrar.add(ABILITY_TYPE_NITRO, build_nitro);
}
