// Executing one action: its step through the journal, its parent told, the
// follow-up work stacked in order, one journal frame closed.

#include "actions/action.h"
#include "actions/action_undo_previous_action.h"
#include "foundation/count_limits.h"
#include "foundation/logging.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "players/player.h"

frame_number game_state::execute_action(action* a) {
    bool searching = anyone_searching();
    // Only the main game logs; a worker copy replays silently.
    if (!searching && is_primary) {
        log_line((a->player != nullptr ? a->player->name : std::string()) + " is executing \"" + a->to_string() +
                 "\"");
    }
    // A step the phase offered (nothing was waiting on the stack or in the
    // queue) begins a new chain, counting what it sets off itself.
    const bool resolving = !resolution_stack.empty() || !triggered_queue.empty();
    const int chain_before = chain_triggers;
    perform_action(a);
    // A turn that never ends is a draw, as a game that runs past its last
    // turn is: a chain of abilities that a piece file can make, each
    // setting off the next, would otherwise hold one turn, and the memory
    // its journal fills, for ever. Searches count alike, so a search sees
    // the game end where play would. A human's undo takes steps back, with
    // their count, and is no step itself: the worker copies, which take
    // the steps back without an undo action, count alike.
    if (a->type_id != action_undo_previous_action::class_type_id) {
        journal_set_int(&turn_steps, turn_steps + 1);
        if (turn_steps > most_steps_in_one_turn && !draw) journal_set_bool(&draw, true);
        if (!resolving && chain_before != 0) journal_set_int(&chain_triggers, chain_triggers - chain_before);
    }

    // offer_undo is a plain flag: an undo does not bring it back.
    if (a->player != nullptr && a->player->is_human && a->type_id != action_undo_previous_action::class_type_id) {
        offer_undo = false;
    }
    return commit_frame(a);
}

void game_state::perform_action(action* a) {
    // A resolution that held its place to let damage be handled between its
    // steps has ended once nothing is pending any more.
    if (handle_damage_between_steps && triggered_queue.empty() && resolution_stack.empty()) {
        journal_set_bool(&handle_damage_between_steps, false);
    }
    if (unique_conflict_pending) journal_set_bool(&unique_conflict_pending, false);

    // The spare list of the pool is taken and, as the action mostly files
    // nothing in it, put straight back below; both are done here as
    // take_group_list and release_group_list do them, without their calls.
    action_group_list* out;
    if (!free_group_lists.empty()) {
        out = free_group_lists.back();
        free_group_lists.pop_back();
        out->clear();
    } else {
        out = take_group_list();
    }
    bool more = a->execute(this, *out);
    if (a->parent != nullptr) a->parent->on_sub_action_done(this, a, more);

    // The picked group is spent; the entry goes once its last group is.
    if (!resolution_stack.empty()) {
        action_group_list* top = resolution_stack.back();
        remove_group_containing(a, *top);
        if (top->empty()) journal_pop_stack(&resolution_stack);
    }
    // From here down to up: the action's next step, its follow-up groups,
    // then the groups triggered abilities queued while it ran.
    if (more) {
        action_group_list* again = take_group_list();
        again->push_back(make_single_action_group(a));
        journal_push_stack(&resolution_stack, again);
    }
    if (!out->empty()) {
        journal_push_stack(&resolution_stack, out);
    } else {
        free_group_lists.push_back(out);
    }
    if (!triggered_queue.empty()) push_queued_groups();
}

action* game_state::make_undo_action(player* p) { return new action_undo_previous_action(p); }
