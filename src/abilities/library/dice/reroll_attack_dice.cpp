/*
 * Implements attack-dice rerolling as a triggered ability on the attack-dice-rolled event.
 * should_trigger accepts a roll of one of the listed attack types that has at least one attacker
 * meeting the conditions, and reset keeps that attack. resolve turns the calculated count into
 * reroll effects in pending_actions, plus a pass when the ability is optional. A non-human player,
 * or any search in progress, gets a narrower set of choices.
 */
#include "abilities/library/dice/reroll_attack_dice.h"

#include <algorithm>

#include "actions/action_attack.h"
#include "actions/action_pass_on_may.h"
#include "calculations/calculation.h"
#include "effects/effect_reroll_attack_dice.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "players/player.h"

reroll_attack_dice::reroll_attack_dice(piece* owner_, const condition_list& piece_conditions_,
                                       const std::vector<int>& attack_types_, bool up_to_, bool is_may_,
                                       calculation* reroll_calculation_, bool advantage_controller_,
                                       const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_ATTACK_DICE_ROLLED),
      piece_conditions(piece_conditions_),
      attack_types(attack_types_),
      up_to(up_to_),
      is_may(is_may_),
      reroll_calculation(reroll_calculation_),
      advantage_controller(advantage_controller_),
      attack(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
}

reroll_attack_dice::~reroll_attack_dice() {}

bool reroll_attack_dice::should_trigger(game_state* game, void* event_data, bool* resolve) {
    // The base trigger checks run first; their refusal ends the check.
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    const event_info_attack_dice_roll* roll = static_cast<const event_info_attack_dice_roll*>(event_data);
    if (roll == nullptr || roll->attack == nullptr) return false;
    const action_attack* rolled_for = roll->attack;
    // attack_types is matched by exact value, so an empty list never triggers.
    if (std::find(attack_types.begin(), attack_types.end(), rolled_for->attack_type) == attack_types.end())
        return false;
    // One matching attacker is enough: with two attackers, a second that meets the conditions
    // still triggers.
    for (piece* attacker : rolled_for->attackers) {
        if (piece_conditions_met(piece_conditions, game, this, attacker)) return true;
    }
    return false;
}

void reroll_attack_dice::reset(game_state* game, void* event_data) {
    const event_info_attack_dice_roll* roll = static_cast<const event_info_attack_dice_roll*>(event_data);
    game->journal_set_ptr(reinterpret_cast<void**>(&attack), roll != nullptr ? roll->attack : nullptr);
}

bool reroll_attack_dice::resolve(game_state* game) {
    if (attack == nullptr || reroll_calculation == nullptr) return false;
    // The number of dice rolled is the length of dice_text, one character per die.
    const int rolled = static_cast<int>(attack->dice_text.size());
    // The calculated number is capped at the dice rolled: a calculation of 5 against 3 dice gives
    // 3; a result below 1 offers nothing.
    const int wanted = std::min(reroll_calculation->evaluate(game, this, calculation_extra::of_attack(attack)), rolled);
    if (wanted < 1) return false;
    // A non-human player or a search in progress takes the computer path; a null player counts as
    // human unless a search is running.
    const bool computer = (player != nullptr && !player->is_human) || game->anyone_searching();

    // When the count is the number of attack dice, the computer gets a single choice made of every
    // 'M' and 'm' face.
    if (computer && reroll_calculation->type_id == CALCULATION_TYPE_NUM_ATTACK_DICE) {
        // The whole roll may go again: roll every miss, in roll order.
        misses_.clear();
        for (char c : attack->dice_text) {
            if (c == 'M' || c == 'm') misses_ += c;
        }
        // That choice is offered only under up_to, or when the collected faces number exactly
        // wanted: 4 dice with 2 such faces and wanted 4 offer nothing unless up_to is set.
        if (up_to || static_cast<int>(misses_.size()) == wanted) {
            effect_reroll_attack_dice* reroll = game->take_pooled<effect_reroll_attack_dice>();
            reroll->init(player, this, attack, misses_);
            pending_actions.push_back(reroll);
        }
    } else {
        // A computer is offered only the choices made of the faces worth
        // rolling again for its side; they are found as such, so that a
        // long roll's list is not cut short by choices it would drop.
        const char* worth = computer ? (advantage_controller ? "Mm" : "23B") : nullptr;
        choices_.find(attack->dice_text, wanted, up_to, worth);
        // Each choice found becomes its own reroll effect, in the order choices_ lists them.
        for (std::size_t i = 0; i < choices_.count(); ++i) {
            const std::string& faces = choices_.choice(i);
            effect_reroll_attack_dice* reroll = game->take_pooled<effect_reroll_attack_dice>();
            reroll->init(player, this, attack, faces);
            pending_actions.push_back(reroll);
        }
    }
    // The pass is added only when something was offered, so an empty list stays empty.
    if (is_may && !pending_actions.empty()) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, owner->controller, owner, desc);
        pending_actions.push_back(pass);
    }
    return false;
}
