/*
 * Makes the owner attack a piece that enters a cell and passes the piece conditions. The attack is
 * built at trigger time in reset, so resolve has nothing left to do.
 */
#include "abilities/library/triggered_attacks/ambush.h"

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "calculations/calculation.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_changed_zone.h"

ambush::ambush(piece* owner_, calculation* power_calculation_, const condition_list& piece_conditions_,
               const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_ENTERED_CELL),
      piece_conditions(piece_conditions_),
      power_calculation(power_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
}

ambush::~ambush() {}

bool ambush::should_trigger(game_state* game, void* event_data, bool* resolve_at_once) {
    // The base trigger conditions come first; the entering piece is then checked against the piece
    // conditions.
    if (!triggered_ability::should_trigger(game, event_data, resolve_at_once)) return false;
    const event_info_piece_changed_zone* entered = static_cast<const event_info_piece_changed_zone*>(event_data);
    if (entered == nullptr || entered->piece == nullptr) return false;
    return piece_conditions_met(piece_conditions, game, this, entered->piece);
}

void ambush::reset(game_state* game, void* event_data) {
    const event_info_piece_changed_zone* entered = static_cast<const event_info_piece_changed_zone*>(event_data);
    // The dice are fixed now, evaluated with no piece context; a null calculation gives a 0-dice
    // attack.
    const int dice = power_calculation != nullptr ? power_calculation->evaluate(game, this, calculation_extra()) : 0;
    offer_owner_attack(game, this, desc, entered->piece->zone, dice, entered->piece, false);
}

bool ambush::rules_out(game_state* game, void* event_data) { return quietly_refused(game, event_data); }

// Nothing remains after reset, so the ability ends in one step.
bool ambush::resolve(game_state*) { return false; }
