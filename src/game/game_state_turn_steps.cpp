// Single rule steps of a turn carried out on the game state: its start, the
// spawn points of the turn, the reward of the turn's winner, a d6 roll for
// abilities, the shift-or-strike choice of an action phase and damage put on
// a piece. Each changes the game only through the journal and builds its
// report text only outside a search; the rules hear its events in a search
// as well.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dice.h"
#include "foundation/die.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/hooks/victory_point_award.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "turns/phase_sequence.h"

namespace {

// The id of a d6 roll's report; it has no name among the event ids.
const int d6_rolled_event = 407;

void* event_data(int event_id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(event_id)); }

int side_of(const game_state* game, const player* p) { return p == game->silver_player ? 0 : 1; }

}  // namespace

void game_state::start_turn() {
    reset_turn_state();
    journal_set_int(&turn, turn + 1);
    journal_set_int(&turn_steps, 0);
    journal_restart_phases(phases);
    // The rules hear of a new turn in a search as in play (effects end,
    // the turn's bookkeeping empties, new-turn abilities trigger); only
    // the text is left out of a search.
    if (!anyone_searching())
        event_entity::raise_event(EVENT_ID_NEW_TURN, this, "Starting turn " + std::to_string(turn), nullptr);
    else
        event_entity::notify_event(EVENT_ID_NEW_TURN, this, nullptr);
}

void game_state::grant_turn_spawn_points(player* p) {
    // The rules amount and the bonus may sit at the int limits: summed wide
    // and clamped.
    int rolls = add_clamped(run_initiative_roll_modifiers(initiative_roll_modifiers, this, silver_player),
                            run_initiative_roll_modifiers(initiative_roll_modifiers, this, gold_player));
    int amount = clamp_to_int(static_cast<long long>(spawn_at_start_of_spawn_phase) +
                              bonus_spawn_points[side_of(this, p)] + rolls);
    p->spawn_pool->add_points(this, amount, false);
    // The text shows the rolls alone, without the rules value and the bonus.
    if (!anyone_searching()) {
        event_entity::raise_event(EVENT_ID_PLAYER_CALCULATED_SPAWN_POINTS, this,
                                  p->name + " gets " + std::to_string(rolls) + " spawn points this turn", nullptr);
    } else {
        event_entity::notify_event(EVENT_ID_PLAYER_CALCULATED_SPAWN_POINTS, this, nullptr);
    }
}

void game_state::announce_turn_winner(player* p, int winner_points, int other_points) {
    int points = run_won_turn_victory_point_modifiers(won_turn_victory_point_modifiers, this, p);
    if (!anyone_searching()) {
        event_entity::raise_event(EVENT_ID_AWARD_WON_TURN, this,
                                  p->name + " won this turn: " + std::to_string(winner_points) + " - " +
                                      std::to_string(other_points),
                                  nullptr);
    } else {
        event_entity::notify_event(EVENT_ID_AWARD_WON_TURN, this, nullptr);
    }
    // The award counts in a search too: the search weighs won turns.
    award_victory_points(victory_point_award_modifiers, this, points, p, nullptr);
}

int game_state::roll_d6(player* p) {
    // A die has no state: one set per thread serves every roll, so a warm
    // search allocates nothing here.
    static thread_local std::vector<die> dice;
    if (dice.empty()) make_dice(dice, 1);
    int value = roll_d6_value(dice, this, p, d6_values);
    if (!anyone_searching()) {
        event_entity::raise_event(d6_rolled_event, this,
                                  p->name + " rolled a d6 die, result " + std::to_string(value), nullptr);
    }
    return value;
}

void game_state::choose_action_phase_mode(player* p, int mode) {
    int phase_id = phases->phase_id_at(phases->current_index());
    int slot;
    if (p == first_player)
        slot = phase_id == PHASE_ID_ACTION1_P1 ? 0 : 1;
    else
        slot = phase_id == PHASE_ID_ACTION1_P2 ? 2 : 3;
    journal_set_int(&action_phase_modes[slot], mode);
    if (!anyone_searching()) {
        event_entity::raise_event(EVENT_ID_CHOSE_FOR_ACTION_PHASE, this,
                                  p->name + " chose to " + (mode == 2 ? "strike" : "shift") +
                                      " for this action phase " + phases->current_phase_name(),
                                  nullptr);
    } else {
        event_entity::notify_event(EVENT_ID_CHOSE_FOR_ACTION_PHASE, this, nullptr);
    }
}

bool game_state::assign_damage(player* assigner, piece* p, int amount, int damage_source_flags, void* source) {
    const int total = add_clamped(get_damage(p), amount);
    journal_set_map_ptr_int(&damage, p, total, damage.find(p) == damage.end());
    if (current_battle == nullptr) journal_set_bool(&damage_outside_combat_pending, true);

    if (has_event_listeners(EVENT_ID_DAMAGE_ASSIGNED)) {
        event_info_damage_assigned info(assigner, amount, damage_source_flags, p, source);
        event_entity::notify_event(EVENT_ID_DAMAGE_ASSIGNED, this, &info);
    }
    if (!anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, this,
                                  "Assigned " + std::to_string(amount) + " damage to " + p->display_name +
                                      " [total " + std::to_string(get_damage(p)) + "]",
                                  event_data(EVENT_ID_DAMAGE_ASSIGNED));
    }
    return true;
}
