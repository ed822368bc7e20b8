/*
 * Runs the deathblow's own attack as a chain of steps over the state inherited from the attack
 * base: counting dice, rolling them, counting damage as rolled, then offering damage assignments.
 * A step that goes on sets state_changed and next_state and returns true, and returning false ends
 * the attack. The marking and resolving steps do nothing, so the damaged pieces are left to
 * whatever made the deathblow.
 */
#include "actions/action_deathblow_attack.h"

#include <cstdint>

#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/number_format.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"

action_deathblow_attack::action_deathblow_attack() { type_id = class_type_id; }

void action_deathblow_attack::init(::player* chooser, ::player* attacking, zone* cell_, zone* target_cell_,
                                   int num_attack_dice_, const std::vector<piece*>& attackers_,
                                   std::vector<piece*> defenders_) {
    // Fixes the attack type and the damage type to the deathblow kinds; the defenders list is
    // handed on by move.
    action_attack::init(ATTACK_TYPE_DEATHBLOW, DAMAGE_TYPE_DEATHBLOW_ATTACK, chooser, attacking, cell_, target_cell_,
                        num_attack_dice_, attackers_, std::move(defenders_));
}

std::string action_deathblow_attack::to_string() const {
    switch (state) {
    case STATE_START:
        return cell_text("Deathblow starting");
    case STATE_ROLL_DICE:
        return cell_text("Rolling deathblow attack dice");
    case STATE_COUNT_RESULTS:
        return cell_text("Calculating damage from deathblow roll");
    case STATE_ASSIGN_DAMAGE:
        return cell_text("Assigning (remaining) damage");
    default:
        return std::string();
    }
}

bool action_deathblow_attack::step_start(game_state* game, bool* state_changed, int* next_state,
                                         action_group_list&) {
    // The dice handed in by the deathblow (the attackers' total power) pass through the dice-count
    // modifiers, and the result is journaled so an undo restores the count.
    game->journal_set_int(&num_attack_dice, run_num_attack_dice_modifiers(game->num_attack_dice_modifiers, game, this));
    event_entity::notify_event(EVENT_ID_ATTACK_DICE_CALCULATED, game, this);
    // Searches skip the report text; the event above is sent either way.
    if (!game->anyone_searching()) {
        report(game,
               std::string("Deathblow attack starting, number of attack dice ") + format_long(game, num_attack_dice),
               EVENT_ID_ATTACK_DICE_CALCULATED);
    }
    *state_changed = true;
    *next_state = STATE_ROLL_DICE;
    return true;
}

bool action_deathblow_attack::step_roll_dice(game_state* game, bool* state_changed, int* next_state,
                                             action_group_list&) {
    // With zero or fewer dice nothing is rolled and dice_text keeps its value, but the attack
    // still moves on to counting.
    if (num_attack_dice > 0) {
        game->journal_set_string(&dice_text, game->roll_attack_dice(attacking_player, this, num_attack_dice));
    }
    *state_changed = true;
    *next_state = STATE_COUNT_RESULTS;
    return true;
}

bool action_deathblow_attack::step_count_results(game_state* game, bool* state_changed, int* next_state,
                                                 action_group_list&) {
    count_damage_as_rolled(game);
    // No damage from the roll ends the attack here, without an assignment step.
    if (damage_left <= 0) return false;
    *state_changed = true;
    *next_state = STATE_ASSIGN_DAMAGE;
    return true;
}

bool action_deathblow_attack::step_assign_damage(game_state* game, bool*, int*, action_group_list& out) {
    bool last_choice = false;
    make_assign_damage_choices(game, &last_choice, alternatives);
    if (alternatives.empty()) return false;
    if (!game->anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, game,
                                  std::string("Assigning deathblow damage, ") + format_long(game, damage_left) +
                                      " left to assign",
                                  nullptr);
    }
    out.push_back(game->make_action_group(alternatives));
    // While more choices remain the attack stays in this state and offers the next assignment;
    // after the last one it ends.
    return !last_choice;
}

bool action_deathblow_attack::step_mark_disrupted_destroyed(game_state*, bool*, int*, action_group_list&) {
    return false;
}

bool action_deathblow_attack::step_resolve_disrupted_destroyed(game_state*, bool*, int*, action_group_list&) {
    return false;
}
