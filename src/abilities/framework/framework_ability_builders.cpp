// The builders of the composite abilities of the framework: each makes its
// class from the argument record the loader read, in the constructor's
// order. An ability nested in another one gets the new ability as its
// parent; the nested ability itself stays out of the piece's lists (the
// loader lists only the outer one). The abilities that grant another one
// until an event refuse an event under which no grant can be filed: built,
// they would resolve (and an activated one would be paid for) without ever
// granting anything.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/catalogue/nested_of_kind.h"
#include "abilities/framework/action_and_activated_ability.h"
#include "abilities/framework/action_and_add_to_combat_damage.h"
#include "abilities/framework/action_and_assign_damage_activated.h"
#include "abilities/framework/action_and_gain_conquest_points.h"
#include "abilities/framework/action_and_gain_spawn_points.h"
#include "abilities/framework/action_and_no_damage_assign.h"
#include "abilities/framework/action_and_put_all_matching.h"
#include "abilities/framework/action_and_victory_points.h"
#include "abilities/framework/activate_blade_ability_activated.h"
#include "abilities/framework/activate_cip_ability.h"
#include "abilities/framework/action_and_assign_damage_triggered.h"
#include "abilities/framework/action_multiple_activated.h"
#include "abilities/framework/action_multiple_triggered.h"
#include "abilities/framework/activate_blade_ability_triggered.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/activated_ability_if_action_during_combat.h"
#include "abilities/framework/fewer_attack_dice_and_activated_ability.h"
#include "abilities/framework/gain_activated_ability_triggered.h"
#include "abilities/framework/gain_static_ability_activated.h"
#include "abilities/framework/gain_static_ability_triggered.h"
#include "abilities/framework/static_ability.h"
#include "abilities/library/expiry_event_check.h"

namespace framework_builders {

// Slots 0 to 7 go to the constructor in order. The refusal text is never touched, so this builder
// always returns a new ability.
ability* build_activate_blade_ability_triggered(const ability_record& r, piece* owner, std::string&) {
    return new activate_blade_ability_triggered(owner, r.conditions(0), r.integer(1), r.conditions(2), r.flag(3),
                                                r.flag(4), r.flag(5), r.text(6), r.text(7));
}

// The activated and triggered damage forms share slots 0 to 5, and slot 6 is an integer in both.
// Slot 7 is an integer here but a condition list in the triggered form.
ability* build_action_and_assign_damage_activated(const ability_record& r, piece* owner, std::string&) {
    return new action_and_assign_damage_activated(owner, r.conditions(0), r.calc(1), r.integer(2), r.integer(3),
                                                  r.text(4), r.text(5), r.integer(6), r.integer(7));
}

// Slot 7 is read as conditions, where the activated form reads an integer.
ability* build_action_and_assign_damage_triggered(const ability_record& r, piece* owner, std::string&) {
    return new action_and_assign_damage_triggered(owner, r.conditions(0), r.calc(1), r.integer(2), r.integer(3),
                                                  r.text(4), r.text(5), r.integer(6), r.conditions(7));
}

// Slot 1 is an integer here and a condition list in the triggered form; slots 2 to 8 line up
// between the two.
ability* build_action_multiple_activated(const ability_record& r, piece* owner, std::string&) {
    return new action_multiple_activated(owner, r.integer(0), r.integer(1), r.integer(2), r.conditions(3), r.calc(4),
                                         r.integer(5), r.flag(6), r.text(7), r.text(8));
}

// Two condition lists, in slots 1 and 3, with integers in slots 0 and 2.
ability* build_action_multiple_triggered(const ability_record& r, piece* owner, std::string&) {
    return new action_multiple_triggered(owner, r.integer(0), r.conditions(1), r.integer(2), r.conditions(3),
                                         r.calc(4), r.integer(5), r.flag(6), r.text(7), r.text(8));
}

// Slot 4 is read through nested_of_kind as an activated-style ability. A null result builds
// nothing, and refusal holds whatever nested_of_kind wrote. The other slots give the piece
// conditions, action type, invert flag, trigger conditions and the two texts.
ability* build_activated_ability_if_action_during_combat(const ability_record& r, piece* owner,
                                                         std::string& refusal) {
    activated_ability* nested =
        nested_of_kind<activated_ability>(r, 4, ABILITY_STYLE_ACTIVATED, "activated_ability", refusal);
    if (nested == nullptr) return nullptr;
    // The constructor links the nested ability to the new one.
    return new activated_ability_if_action_during_combat(owner, r.conditions(0), r.integer(1), r.flag(2),
                                                         r.conditions(3), nested, r.text(5), r.text(6));
}

// Slot 0 is the calculation giving N, slot 1 the follow-up, and slots 2 and 3 the texts.
ability* build_fewer_attack_dice_and_activated_ability(const ability_record& r, piece* owner,
                                                       std::string& refusal) {
    activated_ability* follow_up =
        nested_of_kind<activated_ability>(r, 1, ABILITY_STYLE_ACTIVATED, "activated_ability", refusal);
    // No ability is built without a follow-up, so a built ability never meets the class's null
    // check on it.
    if (follow_up == nullptr) return nullptr;
    fewer_attack_dice_and_activated_ability* built =
        new fewer_attack_dice_and_activated_ability(owner, r.calc(0), follow_up, r.text(2), r.text(3));
    // The class leaves the follow-up's parent to whoever builds it.
    follow_up->parent_ability = built;
    return built;
}

// The expiry event in slot 1 is checked before slot 0 is read, so a refused event ends the build
// before nested_of_kind is called.
ability* build_gain_activated_ability_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    activated_ability* granted =
        nested_of_kind<activated_ability>(r, 0, ABILITY_STYLE_ACTIVATED, "activated_ability", refusal);
    if (granted == nullptr) return nullptr;
    return new gain_activated_ability_triggered(owner, granted, r.integer(1), r.integer(2), r.conditions(3),
                                                r.text(4), r.text(5));
}

// The same checks in the same order as above, with slot 0 read as a static-style ability.
ability* build_gain_static_ability_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    static_ability* granted = nested_of_kind<static_ability>(r, 0, ABILITY_STYLE_STATIC, "static_ability", refusal);
    if (granted == nullptr) return nullptr;
    return new gain_static_ability_triggered(owner, granted, r.integer(1), r.integer(2), r.conditions(3), r.text(4),
                                             r.text(5));
}

// Slot 2 is a condition list here and slots 3 and 4 are integers. In the triggered form, slot 2 is
// an integer and slot 3 the conditions.
ability* build_gain_static_ability_activated(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    static_ability* granted = nested_of_kind<static_ability>(r, 0, ABILITY_STYLE_STATIC, "static_ability", refusal);
    if (granted == nullptr) return nullptr;
    return new gain_static_ability_activated(owner, granted, r.integer(1), r.conditions(2), r.integer(3),
                                             r.integer(4), r.text(5), r.text(6));
}

// Slot 0 is a calculation, followed by two flags. The condition list sits in slot 4, between
// integers.
ability* build_action_and_add_to_combat_damage(const ability_record& r, piece* owner, std::string&) {
    return new action_and_add_to_combat_damage(owner, r.calc(0), r.flag(1), r.flag(2), r.integer(3), r.conditions(4),
                                               r.integer(5), r.text(6), r.text(7), r.integer(8), r.integer(9));
}

// Three condition lists, in slots 3 to 5, follow three integers.
ability* build_action_and_no_damage_assign(const ability_record& r, piece* owner, std::string&) {
    return new action_and_no_damage_assign(owner, r.integer(0), r.integer(1), r.integer(2), r.conditions(3),
                                           r.conditions(4), r.conditions(5), r.text(6), r.text(7));
}

// Conditions come first, then an integer, a calculation and three flags.
ability* build_action_and_gain_spawn_points(const ability_record& r, piece* owner, std::string&) {
    return new action_and_gain_spawn_points(owner, r.conditions(0), r.integer(1), r.calc(2), r.flag(3), r.flag(4),
                                            r.flag(5), r.integer(6), r.integer(7), r.text(8), r.text(9));
}

// Slot 3 holds the nested ability and goes to the constructor's fourth place, between slots 2 and
// 4. A null nested ability builds nothing.
ability* build_action_and_activated_ability(const ability_record& r, piece* owner, std::string& refusal) {
    activated_ability* follow_up =
        nested_of_kind<activated_ability>(r, 3, ABILITY_STYLE_ACTIVATED, "activated_ability", refusal);
    if (follow_up == nullptr) return nullptr;
    return new action_and_activated_ability(owner, r.conditions(0), r.integer(1), r.flag(2), follow_up,
                                                     r.integer(4), r.integer(5), r.text(6), r.text(7));
}

// Three condition lists, in slots 1 to 3, with a flag after them.
ability* build_action_and_put_all_matching(const ability_record& r, piece* owner, std::string&) {
    return new action_and_put_all_matching(owner, r.integer(0), r.conditions(1), r.conditions(2), r.conditions(3),
                                           r.flag(4), r.integer(5), r.integer(6), r.text(7), r.text(8));
}

// The shortest record here: slots 0 to 5.
ability* build_activate_cip_ability(const ability_record& r, piece* owner, std::string&) {
    return new activate_cip_ability(owner, r.conditions(0), r.calc(1), r.integer(2), r.integer(3), r.text(4),
                                    r.text(5));
}

// Two flags, then two condition lists, then the calculation in slot 5.
ability* build_action_and_victory_points(const ability_record& r, piece* owner, std::string&) {
    return new action_and_victory_points(owner, r.integer(0), r.flag(1), r.flag(2), r.conditions(3), r.conditions(4),
                                         r.calc(5), r.text(6), r.text(7), r.integer(8), r.integer(9));
}

// Like the spawn-point form up to slot 4, but with two flags instead of three.
ability* build_action_and_gain_conquest_points(const ability_record& r, piece* owner, std::string&) {
    return new action_and_gain_conquest_points(owner, r.conditions(0), r.integer(1), r.calc(2), r.flag(3), r.flag(4),
                                               r.integer(5), r.integer(6), r.text(7), r.text(8));
}

// Three flags follow the conditions, before two integers and the texts.
ability* build_activate_blade_ability_activated(const ability_record& r, piece* owner, std::string&) {
    return new activate_blade_ability_activated(owner, r.conditions(0), r.flag(1), r.flag(2), r.flag(3), r.integer(4),
                                                r.integer(5), r.text(6), r.text(7));
}

}  // namespace framework_builders

// Each of the nineteen builders above is registered once, under its ability type.
void register_framework_abilities(ability_builder_registrar& registrar) {
    using namespace framework_builders;
    registrar.add(ABILITY_TYPE_ACTION_AND_ADD_TO_COMBAT_DAMAGE_ACTIVATED, build_action_and_add_to_combat_damage);
    registrar.add(ABILITY_TYPE_ACTION_AND_NO_DAMAGE_ASSIGN, build_action_and_no_damage_assign);
    registrar.add(ABILITY_TYPE_ACTION_AND_GAIN_SPAWN_POINTS, build_action_and_gain_spawn_points);
    registrar.add(ABILITY_TYPE_ACTION_AND_ACTIVATED_ABILITY, build_action_and_activated_ability);
    registrar.add(ABILITY_TYPE_ACTION_AND_PUT_ALL_MATCHING, build_action_and_put_all_matching);
    registrar.add(ABILITY_TYPE_ACTIVATE_CIP_ABILITY, build_activate_cip_ability);
    registrar.add(ABILITY_TYPE_ACTION_AND_VICTORY_POINTS, build_action_and_victory_points);
    registrar.add(ABILITY_TYPE_ACTION_AND_GAIN_CONQUEST_POINTS, build_action_and_gain_conquest_points);
    registrar.add(ABILITY_TYPE_ACTIVATE_BLADE_ABILITY_ACTIVATED, build_activate_blade_ability_activated);
    registrar.add(ABILITY_TYPE_ACTIVATE_BLADE_ABILITY_TRIGGERED, build_activate_blade_ability_triggered);
    registrar.add(ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_ACTIVATED, build_action_and_assign_damage_activated);
    registrar.add(ABILITY_TYPE_ACTION_AND_ASSIGN_DAMAGE_TRIGGERED, build_action_and_assign_damage_triggered);
    registrar.add(ABILITY_TYPE_ACTION_MULTIPLE_ACTIVATED, build_action_multiple_activated);
    registrar.add(ABILITY_TYPE_ACTION_MULTIPLE_TRIGGERED, build_action_multiple_triggered);
    registrar.add(ABILITY_TYPE_ACTIVATED_ABILITY_IF_ACTION_DURING_COMBAT,
                  build_activated_ability_if_action_during_combat);
    registrar.add(ABILITY_TYPE_FEWER_ATTACK_DICE_AND_ACTIVATED_ABILITY, build_fewer_attack_dice_and_activated_ability);
    registrar.add(ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, build_gain_activated_ability_triggered);
    registrar.add(ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, build_gain_static_ability_triggered);
    registrar.add(ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, build_gain_static_ability_activated);
}
