/*
 * Runs Rewind as a small step machine whose state changes all go through the game journal. reset
 * marks the ability used and starts at the sacrifice step; resolve offers the sacrifice or a pass
 * and returns true, asking for another step. on_sub_action_done reads which was taken and moves to
 * the reroll step or to done. The next resolve queues the initiative reroll and returns false.
 * should_trigger registers the turn-end listener, whose handler clears the used mark and
 * unregisters itself.
 */
#include "abilities/library/dice/rewind_ability.h"

#include "actions/action_pass_on_may.h"
#include "actions/action_reroll_initiative.h"
#include "actions/action_sacrifice_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

namespace {

// The event a Rewind reroll is announced under.
const int rewind_reroll_event_id = 408;

}  // namespace

rewind_ability::rewind_ability(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE), used_this_turn(false) {
    desc = "Rewind";
    desc_long =
        "Once per turn, after both players have rolled for initiative, you may sacrifice this creature. If you do, "
        "reroll your initiative.";
    state = STEP_OFFER_SACRIFICE;
    // The callable captures this; the destructor empties it.
    turn_end_listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_turn_ended(event_id, g, text, data);
    };
}

rewind_ability::~rewind_ability() { turn_end_listener = nullptr; }

bool rewind_ability::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    if (used_this_turn) return false;
    // Registered only on a trigger, so the listener is present only from a use until that turn
    // ends.
    event_entity::add_event_listener(game, EVENT_ID_TURN_ENDED, &turn_end_listener);
    return true;
}

// Both writes are journaled, so undoing the trigger restores the unused mark and the step.
void rewind_ability::reset(game_state* game, void*) {
    game->journal_set_bool(&used_this_turn, true);
    game->journal_set_int(&state, STEP_OFFER_SACRIFICE);
}

bool rewind_ability::resolve(game_state* game) {
    if (state == STEP_OFFER_SACRIFICE) {
        // With the owner off the board there is nothing to sacrifice: false ends the ability with
        // no offer.
        if (!is_board_cell(owner->zone)) return false;
        action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
        sacrifice->init(player, owner, desc);
        offer_alternative(game, sacrifice);
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, owner->controller, owner, desc);
        // Two alternatives, one of which the player takes; returning true keeps the ability for
        // the step that follows.
        offer_alternative(game, pass);
        return true;
    }
    if (state == STEP_OFFER_REROLL) {
        action_reroll_initiative* reroll = game->take_pooled<action_reroll_initiative>();
        reroll->init(player, false, rewind_reroll_event_id, desc);
        // Queued as a pending action rather than offered, so the reroll involves no choice; false
        // ends the ability.
        pending_actions.push_back(reroll);
    }
    return false;
}

// A pass ends the ability; a sacrifice leads to the reroll only if its sacrificed flag is set. Any
// other child, such as the reroll itself, leaves the step unchanged.
void rewind_ability::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, STEP_DONE);
    } else if (child->type_id == action_sacrifice_piece::class_type_id) {
        const bool sacrificed = static_cast<action_sacrifice_piece*>(child)->sacrificed;
        game->journal_set_int(&state, sacrificed ? STEP_OFFER_REROLL : STEP_DONE);
    }
}

void rewind_ability::on_turn_ended(int, game_state* game, const std::string&, void*) {
    game->journal_set_bool(&used_this_turn, false);
    event_entity::remove_event_listener(game, EVENT_ID_TURN_ENDED, &turn_end_listener);
}
