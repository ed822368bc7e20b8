/*
 * Carries out Shackle as a step machine held in journaled fields. reset runs on each disruption of
 * the owner: it records the cell left, restarts at STEP_BAR_STRIKE and counts the trigger within
 * the turn. resolve first bars the opponent from striking in the owner's new cell until the phase
 * exits. It then offers one pull per qualifying enemy plus a finished option. on_sub_action_done
 * moves the steps forward through the pull count or the finished pick.
 */
#include "abilities/library/restrictions/shackle.h"

#include "actions/action_continue_on.h"
#include "effects/effect_cant_strike_in_cell.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

shackle::shackle(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DISRUPTED_MOVED),
      amount(amount_),
      moved_count(0),
      removed_from(nullptr),
      trigger_count(0),
      counted_turn(0) {
    state = STEP_BAR_STRIKE;
    desc = "Shackle " + std::to_string(amount);
    // Example: an amount of 2 gives "Shackle 2", "choose up to 2 target enemies" and "those
    // targets"; an amount of 1 gives the singular forms.
    const std::string choice =
        amount == 1 ? "choose up to one target enemy" : "choose up to " + std::to_string(amount) + " target enemies";
    const std::string targets = amount == 1 ? "that target" : "those targets";
    desc_long = "When this creature is disrupted and moved out of its cell, " + choice + " from that cell. Put " +
                targets + " in this creature's cell. There can be no combat in that cell this phase.";
    // For an amount of 2 this is "Shackle 2: Finished moving targets"; it labels the stop option
    // that resolve offers.
    done_text = desc + ": Finished moving targets";
}

shackle::~shackle() {}

bool shackle::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_disrupted* disrupted = static_cast<const event_info_piece_disrupted*>(event_data);
    // Missing event data never triggers the ability.
    return disrupted != nullptr && disrupted->piece == owner;
}

void shackle::reset(game_state* game, void* event_data) {
    const event_info_piece_disrupted* disrupted = static_cast<const event_info_piece_disrupted*>(event_data);
    // With no event data, removed_from is null, and resolve then bars the strike but offers no
    // pulls.
    game->journal_set_zone(&removed_from, disrupted != nullptr ? disrupted->from : nullptr);
    game->journal_set_int(&moved_count, 0);
    game->journal_set_int(&state, STEP_BAR_STRIKE);
    // Example: the first trigger in turn 7 sets counted_turn to 7 and the count to 1; the next
    // trigger in turn 7 makes it 2.
    if (counted_turn != game->turn) {
        game->journal_set_int(&counted_turn, game->turn);
        game->journal_set_int(&trigger_count, 1);
    } else {
        game->journal_set_int(&trigger_count, trigger_count + 1);
    }
    // A turn that loops on one shackle ends the game in a draw; a search
    // that reaches the limit sees that end, as play would.
    if (trigger_count > trigger_limit && !game->draw) game->journal_set_bool(&game->draw, true);
}

bool shackle::passes_charge_test(game_state* game, piece* candidate) {
    // In combat, and for a human player when no search is running, every candidate passes.
    if (game->current_battle != nullptr) return true;
    if (player != nullptr && player->is_human && !game->anyone_searching()) return true;
    // Collects the candidate's triggered abilities, after the modifier hooks, into a member vector
    // that is reused on each call.
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, candidate, candidate_abilities_);
    for (triggered_ability* a : candidate_abilities_) {
        // Rejects the candidate if it has a usable ability whose desc begins with "Charge".
        if (a->desc.size() >= 6 && a->desc.compare(0, 6, "Charge") == 0 && a->can_use(game)) return false;
    }
    return true;
}

bool shackle::resolve(game_state* game) {
    if (state == STEP_BAR_STRIKE) {
        effect_cant_strike_in_cell* ban = game->take_pooled<effect_cant_strike_in_cell>();
        ::player* barred = owner->controller != nullptr ? owner->controller->opponent : nullptr;
        // The ban covers the owner's current cell, which is the cell it was moved into. It is
        // aimed at its controller's opponent, or at null when the owner has no controller.
        ban->init(player, this, owner->zone, barred);
        ban->apply(game);
        game->add_effect_until(EVENT_ID_PHASE_EXIT, ban);
        // Moving to STEP_PULL through the journal means the ban is made only once per resolution.
        game->journal_set_int(&state, STEP_PULL);
    }
    // Stops once the finished option was picked, once the amount is reached, or when the cell left
    // is unknown. Example: with an amount of 2, after two pulls moved_count is 2 and this returns
    // false.
    if (state != STEP_PULL || moved_count >= amount || removed_from == nullptr) return false;
    zone* into = owner->zone;
    for (piece* candidate : removed_from->pieces) {
        // Each enemy creature must pass, in order: move, target, enter-cell and charge checks; the
        // first one it fails skips it.
        if (!game->is_enemy_creature(owner->controller, candidate)) continue;
        if (!run_can_move_checks(game->can_move_checks, game, candidate->controller, candidate)) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, this)) continue;
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, into, candidate, candidate->controller,
                                       false, false))
            continue;
        if (!passes_charge_test(game, candidate)) continue;
        effect_move_piece* pull = game->take_pooled<effect_move_piece>();
        pull->init(player, this, candidate, into);
        offer_alternative(game, pull);
    }
    // If no enemy qualified, the finished option is not offered and the ability ends here.
    if (pending_actions.empty()) return false;
    action_continue_on* finished = game->take_pooled<action_continue_on>();
    finished->init(player, done_text);
    offer_alternative(game, finished);
    // True only while pulls are on offer; every other path returns false. Together with
    // moved_count and the steps, this is what allows one pull at a time, each offered afresh.
    return true;
}

void shackle::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr) return;
    // The finished option ends the pulls; any other non-null child is counted as one pull.
    if (child->type_id == action_continue_on::class_type_id) {
        game->journal_set_int(&state, STEP_DONE);
    } else {
        game->journal_set_int(&moved_count, moved_count + 1);
    }
    // Set once and never cleared here; the guard avoids writing a journal entry for a flag that is
    // already set.
    if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
}
