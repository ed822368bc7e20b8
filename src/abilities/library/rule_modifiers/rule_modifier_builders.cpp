// The builders of the static rule modifiers, of the activated change of
// attack dice faces, of choosing who acts first in the action phases and of
// locking a cell against moving when shifting: each makes its class from the
// argument record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/expiry_event_check.h"
#include "abilities/library/rule_modifiers/cant_move_when_shifting_activated.h"
#include "abilities/library/rule_modifiers/cant_move_when_shifting_triggered.h"
#include "abilities/library/rule_modifiers/choose_first_action_phase_player_activated.h"
#include "abilities/library/rule_modifiers/choose_first_action_phase_player_triggered.h"
#include "abilities/library/rule_modifiers/disruption_cells_modify.h"
#include "abilities/library/rule_modifiers/energy_feed.h"
#include "abilities/library/rule_modifiers/gets_spawn_phase.h"
#include "abilities/library/rule_modifiers/legendary.h"
#include "abilities/library/rule_modifiers/limit_can_enter_zone.h"
#include "abilities/library/rule_modifiers/limit_can_shift.h"
#include "abilities/library/rule_modifiers/modify_attack_dice_values.h"
#include "abilities/library/rule_modifiers/modify_attack_dice_values_activated.h"
#include "abilities/library/rule_modifiers/modify_can_claim.h"
#include "abilities/library/rule_modifiers/modify_initiative_roll.h"
#include "abilities/library/rule_modifiers/modify_num_attack_dice.h"
#include "abilities/library/rule_modifiers/modify_spawn_ability_cost.h"
#include "abilities/library/rule_modifiers/take_no_damage.h"
#include "abilities/library/rule_modifiers/zone_conquest_modify.h"

namespace rule_modifier_builders {

// Every builder takes the loaded record, the new ability's owner and a refusal message. Only the
// two expiry-checked builders below can refuse; all others always return a new object.
ability* build_gets_spawn_phase(const ability_record& r, piece* owner, std::string&) {
    // Record layout: two condition lists, two flags, then the short and long descriptions.
    return new gets_spawn_phase(owner, r.conditions(0), r.conditions(1), r.flag(2), r.flag(3), r.text(4), r.text(5));
}

// The record is ignored, since the constructor takes only the owner.
ability* build_energy_feed(const ability_record&, piece* owner, std::string&) { return new energy_feed(owner); }

// Record layout: two condition lists, one flag, then the descriptions.
ability* build_disruption_cells_modify(const ability_record& r, piece* owner, std::string&) {
    return new disruption_cells_modify(owner, r.conditions(0), r.conditions(1), r.flag(2), r.text(3), r.text(4));
}

// Only one text is read, passed as the constructor's single string.
ability* build_legendary(const ability_record& r, piece* owner, std::string&) {
    return new legendary(owner, r.text(0));
}

// Record layout: three condition lists, then the descriptions.
ability* build_limit_can_enter_zone(const ability_record& r, piece* owner, std::string&) {
    return new limit_can_enter_zone(owner, r.conditions(0), r.conditions(1), r.conditions(2), r.text(3), r.text(4));
}

// Record layout: piece conditions, then cell conditions, then the descriptions.
ability* build_limit_can_shift(const ability_record& r, piece* owner, std::string&) {
    return new limit_can_shift(owner, r.conditions(0), r.conditions(1), r.text(2), r.text(3));
}

// Record layout: the dice calculation, the list of attack types, the attacker conditions, the cell
// conditions, then the descriptions.
ability* build_modify_num_attack_dice(const ability_record& r, piece* owner, std::string&) {
    return new modify_num_attack_dice(owner, r.calc(0), r.integers(1), r.conditions(2), r.conditions(3), r.text(4),
                                      r.text(5));
}

// Record layout: piece conditions, then the claim flag, then the descriptions.
ability* build_modify_can_claim(const ability_record& r, piece* owner, std::string&) {
    return new modify_can_claim(owner, r.conditions(0), r.flag(1), r.text(2), r.text(3));
}

// The calculation comes first and the piece conditions second, matching the constructor.
ability* build_modify_spawn_ability_cost(const ability_record& r, piece* owner, std::string&) {
    return new modify_spawn_ability_cost(owner, r.calc(0), r.conditions(1), r.text(2), r.text(3));
}

// Record layout: the amount calculation, then the descriptions.
ability* build_modify_initiative_roll(const ability_record& r, piece* owner, std::string&) {
    return new modify_initiative_roll(owner, r.calc(0), r.text(1), r.text(2));
}

// Two single characters hold the face to replace and its replacement.
ability* build_modify_attack_dice_values(const ability_record& r, piece* owner, std::string&) {
    return new modify_attack_dice_values(owner, r.character(0), r.character(1), r.text(2), r.text(3));
}

// After the two faces come the activation type and cost as integers, then the descriptions.
ability* build_modify_attack_dice_values_activated(const ability_record& r, piece* owner, std::string&) {
    return new modify_attack_dice_values_activated(owner, r.character(0), r.character(1), r.integer(2), r.integer(3),
                                                   r.text(4), r.text(5));
}

// The plain integer amount comes first, then the owner conditions and the zone conditions.
ability* build_zone_conquest_modify(const ability_record& r, piece* owner, std::string&) {
    return new zone_conquest_modify(owner, r.integer(0), r.conditions(1), r.conditions(2), r.text(3), r.text(4));
}

// The integer list holds the damage kinds, given after the piece conditions.
ability* build_take_no_damage(const ability_record& r, piece* owner, std::string&) {
    return new take_no_damage(owner, r.conditions(0), r.integers(1), r.text(2), r.text(3));
}

// (choice, act_type, act_cost, desc, desc_long).
ability* build_choose_first_action_phase_player_activated(const ability_record& r, piece* owner, std::string&) {
    return new choose_first_action_phase_player_activated(owner, r.flag(0), r.integer(1), r.integer(2), r.text(3),
                                                          r.text(4));
}

// (choice, trigger_id, trigger_conditions, desc, desc_long).
ability* build_choose_first_action_phase_player_triggered(const ability_record& r, piece* owner, std::string&) {
    return new choose_first_action_phase_player_triggered(owner, r.flag(0), r.integer(1), r.conditions(2),
                                                          r.text(3), r.text(4));
}

// (cell_conditions, expire_id, act_type, act_cost, desc, desc_long); the
// lock must end at an event that has an expiry list.
ability* build_cant_move_when_shifting_activated(const ability_record& r, piece* owner, std::string& refusal) {
    // The expire id is checked before anything is allocated. A rejected record builds nothing: the
    // caller gets null, and refusal holds whatever accept_expiry_event wrote.
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    return new cant_move_when_shifting_activated(owner, r.conditions(0), r.integer(1), r.integer(2), r.integer(3),
                                                 r.text(4), r.text(5));
}

// (cell_conditions, expire_id, trigger_id, trigger_conditions, desc,
// desc_long).
ability* build_cant_move_when_shifting_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    // The same expiry check as the activated form, on the same record index; the trigger id and
    // conditions follow it.
    if (!accept_expiry_event(r.integer(1), refusal)) return nullptr;
    return new cant_move_when_shifting_triggered(owner, r.conditions(0), r.integer(1), r.integer(2),
                                                 r.conditions(3), r.text(4), r.text(5));
}

}  // namespace rule_modifier_builders

// Maps each ability type to its builder. Each builder in the namespace above is added once, under
// the matching type constant.
void register_rule_modifier_abilities(ability_builder_registrar& registrar) {
    using namespace rule_modifier_builders;
    registrar.add(ABILITY_TYPE_GETS_SPAWN_PHASE, build_gets_spawn_phase);
    registrar.add(ABILITY_TYPE_ENERGY_FEED, build_energy_feed);
    registrar.add(ABILITY_TYPE_DISRUPTION_CELLS_MODIFY, build_disruption_cells_modify);
    registrar.add(ABILITY_TYPE_LEGENDARY, build_legendary);
    registrar.add(ABILITY_TYPE_LIMIT_CAN_ENTER_ZONE, build_limit_can_enter_zone);
    registrar.add(ABILITY_TYPE_LIMIT_CAN_SHIFT, build_limit_can_shift);
    registrar.add(ABILITY_TYPE_MODIFY_NUM_ATTACK_DICE, build_modify_num_attack_dice);
    registrar.add(ABILITY_TYPE_MODIFY_CAN_CLAIM, build_modify_can_claim);
    registrar.add(ABILITY_TYPE_MODIFY_SPAWN_ABILITY_COST, build_modify_spawn_ability_cost);
    registrar.add(ABILITY_TYPE_MODIFY_INITIATIVE_ROLL, build_modify_initiative_roll);
    registrar.add(ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES, build_modify_attack_dice_values);
    registrar.add(ABILITY_TYPE_MODIFY_ATTACK_DICE_VALUES_ACTIVATED, build_modify_attack_dice_values_activated);
    registrar.add(ABILITY_TYPE_ZONE_CONQUEST_MODIFY, build_zone_conquest_modify);
    registrar.add(ABILITY_TYPE_TAKE_NO_DAMAGE, build_take_no_damage);
    registrar.add(ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_ACTIVATED,
                  build_choose_first_action_phase_player_activated);
    registrar.add(ABILITY_TYPE_CHOOSE_FIRST_ACTION_PHASE_PLAYER_TRIGGERED,
                  build_choose_first_action_phase_player_triggered);
    registrar.add(ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_ACTIVATED, build_cant_move_when_shifting_activated);
    registrar.add(ABILITY_TYPE_CANT_MOVE_WHEN_SHIFTING_TRIGGERED, build_cant_move_when_shifting_triggered);
}
