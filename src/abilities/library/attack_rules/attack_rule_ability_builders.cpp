// The builders of the attack and damage rules from the argument record the
// loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/attack_rules/assigned_damage_modify.h"
#include "abilities/library/attack_rules/bodyguard.h"
#include "abilities/library/attack_rules/cant_gain_victory_points.h"
#include "abilities/library/attack_rules/check_legal_attacker.h"
#include "abilities/library/attack_rules/deal_damage_dice_modify.h"

namespace attack_rule_builders {

// Bodyguard reads nothing from the record: its name and texts are fixed in its constructor, so the
// record and the refusal text are ignored.
ability* build_bodyguard(const ability_record&, piece* owner, std::string&) { return new bodyguard(owner); }

// (amount, piece_conditions, cant_attack_conditions, attack_types, desc, desc_long).
ability* build_check_legal_attacker(const ability_record& r, piece* owner, std::string&) {
    // The indices follow the argument list above: integer 0 is the amount, conditions 1 and 2 are
    // the two condition lists, and integers 3 are the attack types. None of these builders writes
    // a refusal, so each one returns a new ability whenever it is called.
    return new check_legal_attacker(owner, r.integer(0), r.conditions(1), r.conditions(2), r.integers(3), r.text(4),
                                    r.text(5));
}

// (piece_conditions, opponent_cant_gain, desc, desc_long).
ability* build_cant_gain_victory_points(const ability_record& r, piece* owner, std::string&) {
    // Flag 1 is opponent_cant_gain and is passed through as a bool.
    return new cant_gain_victory_points(owner, r.conditions(0), r.flag(1), r.text(2), r.text(3));
}

// (piece_conditions, multiplier_calculation, attack_types, dice_sides, desc, desc_long).
ability* build_deal_damage_dice_modify(const ability_record& r, piece* owner, std::string&) {
    // r.calc(1) supplies the multiplier calculation, and the dice sides come from r.characters(3)
    // as characters rather than integers.
    return new deal_damage_dice_modify(owner, r.conditions(0), r.calc(1), r.integers(2), r.characters(3), r.text(4),
                                       r.text(5));
}

// (amount, piece_conditions, desc, desc_long).
ability* build_assigned_damage_modify(const ability_record& r, piece* owner, std::string&) {
    return new assigned_damage_modify(owner, r.integer(0), r.conditions(1), r.text(2), r.text(3));
}

}  // namespace attack_rule_builders

// Pairs each attack-rule type id with the builder that reads its record.
void register_attack_rule_abilities(ability_builder_registrar& registrar) {
    using namespace attack_rule_builders;
    registrar.add(ABILITY_TYPE_BODYGUARD, build_bodyguard);
    registrar.add(ABILITY_TYPE_CHECK_LEGAL_ATTACKER, build_check_legal_attacker);
    registrar.add(ABILITY_TYPE_CANT_GAIN_VICTORY_POINTS, build_cant_gain_victory_points);
    registrar.add(ABILITY_TYPE_DEAL_DAMAGE_DICE_MODIFY, build_deal_damage_dice_modify);
    registrar.add(ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY, build_assigned_damage_modify);
}
