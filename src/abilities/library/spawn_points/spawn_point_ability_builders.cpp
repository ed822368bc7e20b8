// The builders of the abilities that change spawn points, spawning and the
// rewards for destroyed pieces: each makes its class from the argument
// record the loader read, in the constructor's order.

#include <string>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/library/expiry_event_check.h"
#include "abilities/library/spawn_points/add_spawn_points_activated.h"
#include "abilities/library/spawn_points/add_spawn_points_triggered.h"
#include "abilities/library/spawn_points/beacon.h"
#include "abilities/library/spawn_points/bonus_spawn_for_destroyed_modify.h"
#include "abilities/library/spawn_points/bonus_spawn_for_destroyed_modify_activated.h"
#include "abilities/library/spawn_points/bonus_spawn_if_selected_destroyed_activated.h"
#include "abilities/library/spawn_points/cant_spawn_match_attribute_x.h"
#include "abilities/library/spawn_points/cant_spawn_match_piece_name.h"
#include "abilities/library/spawn_points/cant_spawn_unless_conditions.h"
#include "abilities/library/spawn_points/conditional_spawn_points_match_piece.h"
#include "abilities/library/spawn_points/conditional_spawn_points_match_piece_activated.h"
#include "abilities/library/spawn_points/conquest_for_destroyed_modify.h"

namespace spawn_point_builders {

// Slots: 0 piece conditions, 1 calculation, 2 flag, 3 and 4 the short and long text. The refusal
// string is left untouched because this builder never refuses.
ability* build_bonus_spawn_for_destroyed_modify(const ability_record& r, piece* owner, std::string&) {
    return new bonus_spawn_for_destroyed_modify(owner, r.conditions(0), r.calc(1), r.flag(2), r.text(3), r.text(4));
}

ability* build_bonus_spawn_for_destroyed_modify_activated(const ability_record& r, piece* owner,
                                                          std::string& refusal) {
    // Slot 2 is an expiry event; when accept_expiry_event rejects it, null is returned and no
    // ability is made.
    if (!accept_expiry_event(r.integer(2), refusal)) return nullptr;
    // Each record slot feeds the argument in the same position, so slots 5 and 6 come after the
    // two texts.
    return new bonus_spawn_for_destroyed_modify_activated(owner, r.conditions(0), r.calc(1), r.integer(2),
                                                          r.text(3), r.text(4), r.integer(5), r.integer(6));
}

// Slot 0 is the fixed amount, added for each matching destroyed piece; slot 1 holds the conditions
// that piece must meet.
ability* build_conquest_for_destroyed_modify(const ability_record& r, piece* owner, std::string&) {
    return new conquest_for_destroyed_modify(owner, r.integer(0), r.conditions(1), r.text(2), r.text(3));
}

// Slots: 0 calculation, 1 flag, 2 and 3 the texts, then two integers in slots 4 and 5.
ability* build_add_spawn_points_activated(const ability_record& r, piece* owner, std::string&) {
    return new add_spawn_points_activated(owner, r.calc(0), r.flag(1), r.text(2), r.text(3), r.integer(4),
                                          r.integer(5));
}

// Slots: 0 calculation, 1 and 2 flags, 3 an integer, 4 conditions, 5 and 6 the texts.
ability* build_add_spawn_points_triggered(const ability_record& r, piece* owner, std::string&) {
    return new add_spawn_points_triggered(owner, r.calc(0), r.flag(1), r.flag(2), r.integer(3), r.conditions(4),
                                          r.text(5), r.text(6));
}

ability* build_conditional_spawn_points_match_piece(const ability_record& r, piece* owner, std::string&) {
    // Slots: 0 calculation, 1 piece conditions, 2 one_shot, 3 spawning_only, 4 trigger event, 5
    // trigger conditions, 6 and 7 the texts.
    return new conditional_spawn_points_match_piece(owner, r.calc(0), r.conditions(1), r.flag(2), r.flag(3),
                                                    r.integer(4), r.conditions(5), r.text(6), r.text(7));
}

ability* build_conditional_spawn_points_match_piece_activated(const ability_record& r, piece* owner,
                                                              std::string&) {
    // Slots match the triggered form, except that 4 and 5 are the activation type and cost instead
    // of a trigger event and conditions.
    return new conditional_spawn_points_match_piece_activated(owner, r.calc(0), r.conditions(1), r.flag(2),
                                                              r.flag(3), r.integer(4), r.integer(5), r.text(6),
                                                              r.text(7));
}

ability* build_bonus_spawn_if_selected_destroyed_activated(const ability_record& r, piece* owner,
                                                           std::string& refusal) {
    // The same expiry-event check as above; a rejected event yields null.
    if (!accept_expiry_event(r.integer(2), refusal)) return nullptr;
    return new bonus_spawn_if_selected_destroyed_activated(owner, r.conditions(0), r.calc(1), r.integer(2),
                                                           r.text(3), r.text(4), r.integer(5), r.integer(6));
}

ability* build_cant_spawn_unless_conditions(const ability_record& r, piece* owner, std::string&) {
    // Slots: 0 piece conditions, 1 allow-spawn conditions, 2 enable_when_not_in_play, 3 and 4 the
    // texts.
    return new cant_spawn_unless_conditions(owner, r.conditions(0), r.conditions(1), r.flag(2), r.text(3),
                                            r.text(4));
}

ability* build_cant_spawn_match_attribute_x(const ability_record& r, piece* owner, std::string&) {
    // Slots: 0 piece conditions, 1 attribute type, 2 the X calculation, 3 activation type, 4
    // activation cost, 5 and 6 the texts.
    return new cant_spawn_match_attribute_x(owner, r.conditions(0), r.integer(1), r.calc(2), r.integer(3),
                                            r.integer(4), r.text(5), r.text(6));
}

ability* build_cant_spawn_match_piece_name(const ability_record& r, piece* owner, std::string&) {
    // Only the activation type and cost are read; the constructor sets the texts itself.
    return new cant_spawn_match_piece_name(owner, r.integer(0), r.integer(1));
}

ability* build_beacon(const ability_record& r, piece* owner, std::string&) {
    // Slots: 0 calculation, 1 conditions, 2 flag, 3 and 4 integers, 5 and 6 the texts.
    return new beacon(owner, r.calc(0), r.conditions(1), r.flag(2), r.integer(3), r.integer(4), r.text(5),
                      r.text(6));
}

}  // namespace spawn_point_builders

// Each of the twelve builders above is added under its own ability type.
void register_spawn_point_abilities(ability_builder_registrar& registrar) {
    using namespace spawn_point_builders;
    registrar.add(ABILITY_TYPE_BONUS_SPAWN_FOR_DESTROYED_MODIFY, build_bonus_spawn_for_destroyed_modify);
    registrar.add(ABILITY_TYPE_BONUS_SPAWN_FOR_DESTROYED_MODIFY_ACTIVATED,
                  build_bonus_spawn_for_destroyed_modify_activated);
    registrar.add(ABILITY_TYPE_CONQUEST_FOR_DESTROYED_MODIFY, build_conquest_for_destroyed_modify);
    registrar.add(ABILITY_TYPE_CONDITIONAL_SPAWN_POINTS_MATCH_PIECE_ACTIVATED,
                  build_conditional_spawn_points_match_piece_activated);
    registrar.add(ABILITY_TYPE_CANT_SPAWN_UNLESS_CONDITIONS, build_cant_spawn_unless_conditions);
    registrar.add(ABILITY_TYPE_CANT_SPAWN_MATCH_ATTRIBUTE_X, build_cant_spawn_match_attribute_x);
    registrar.add(ABILITY_TYPE_CANT_SPAWN_MATCH_PIECE_NAME, build_cant_spawn_match_piece_name);
    registrar.add(ABILITY_TYPE_BONUS_SPAWN_IF_SELECTED_DESTROYED_ACTIVATED,
                  build_bonus_spawn_if_selected_destroyed_activated);
    registrar.add(ABILITY_TYPE_ADD_SPAWN_POINTS_ACTIVATED, build_add_spawn_points_activated);
    registrar.add(ABILITY_TYPE_ADD_SPAWN_POINTS_TRIGGERED, build_add_spawn_points_triggered);
    registrar.add(ABILITY_TYPE_CONDITIONAL_SPAWN_POINTS_MATCH_PIECE, build_conditional_spawn_points_match_piece);
    registrar.add(ABILITY_TYPE_BEACON, build_beacon);
}
