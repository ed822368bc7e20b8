// The builders of the abilities aimed at a chosen piece, from the argument
// record the loader read, in the constructor's order. A class that files an
// effect until its expiry event refuses an event without an expiry list.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/chosen_piece/gain_aspect_choice.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_activated.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_triggered.h"
#include "abilities/library/chosen_piece/limit_can_shift_and_attack.h"
#include "abilities/library/chosen_piece/mindstrike.h"
#include "abilities/library/chosen_piece/mindthief.h"
#include "abilities/library/expiry_event_check.h"

namespace chosen_piece_builders {

// Slots 0 and 1 are integers that come before the conditions. Slot 5 is checked as the expiry
// event and also passed to the constructor.
ability* build_gain_attribute_modify_activated(const ability_record& r, piece* owner, std::string& refusal) {
    // The refusal comes before allocation, so nothing is built and nullptr is returned.
    if (!accept_expiry_event(r.integer(5), refusal)) return nullptr;
    return new gain_attribute_modify_activated(owner, r.integer(0), r.integer(1), r.conditions(2), r.integers(3),
                                               r.calc(4), r.integer(5), r.text(6), r.text(7));
}

// Same layout as the activated builder except for slots 0 and 1, which here are a condition list
// and an integer.
ability* build_gain_attribute_modify_triggered(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(5), refusal)) return nullptr;
    return new gain_attribute_modify_triggered(owner, r.conditions(0), r.integer(1), r.conditions(2),
                                               r.integers(3), r.calc(4), r.integer(5), r.text(6), r.text(7));
}

// Here the expiry event is slot 3, after the may flag. Slots 4 and 5 are the activation type and
// cost, passed in the constructor's order.
ability* build_gain_aspect_choice(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(3), refusal)) return nullptr;
    return new gain_aspect_choice(owner, r.conditions(0), r.integers(1), r.flag(2), r.integer(3), r.integer(4),
                                  r.integer(5), r.text(6), r.text(7));
}

// Four flags follow the conditions, and the expiry event is slot 5. This record runs to slot 9,
// with two integers after the texts.
ability* build_limit_can_shift_and_attack(const ability_record& r, piece* owner, std::string& refusal) {
    if (!accept_expiry_event(r.integer(5), refusal)) return nullptr;
    return new limit_can_shift_and_attack(owner, r.conditions(0), r.flag(1), r.flag(2), r.flag(3), r.flag(4),
                                          r.integer(5), r.text(6), r.text(7), r.integer(8), r.integer(9));
}

// Three integer slots, with no texts and no expiry check, so this builder never refuses.
ability* build_mindstrike(const ability_record& r, piece* owner, std::string&) {
    return new mindstrike(owner, r.integer(0), r.integer(1), r.integer(2));
}

// Two integer slots; this builder never refuses.
ability* build_mindthief(const ability_record& r, piece* owner, std::string&) {
    return new mindthief(owner, r.integer(0), r.integer(1));
}

}  // namespace chosen_piece_builders

// Each of the six type codes maps to one builder. The record read for a code must follow that
// builder's slot order.
void register_chosen_piece_abilities(ability_builder_registrar& registrar) {
    using namespace chosen_piece_builders;
    registrar.add(ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_ACTIVATED, build_gain_attribute_modify_activated);
    registrar.add(ABILITY_TYPE_GAIN_ATTRIBUTE_MODIFY_TRIGGERED, build_gain_attribute_modify_triggered);
    registrar.add(ABILITY_TYPE_GAIN_ASPECT_CHOICE_ACTIVATED, build_gain_aspect_choice);
    registrar.add(ABILITY_TYPE_LIMIT_CAN_SHIFT_AND_OR_ATTACK, build_limit_can_shift_and_attack);
    registrar.add(ABILITY_TYPE_MINDSTRIKE, build_mindstrike);
    registrar.add(ABILITY_TYPE_MINDTHIEF, build_mindthief);
}
