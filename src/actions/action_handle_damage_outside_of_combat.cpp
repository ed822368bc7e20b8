/*
 * Handles damage dealt while no attack runs, using three journaled states. step_mark offers the
 * marking choices that mark_damaged_pieces builds, and repeats until none are left. It then
 * gathers each side's deathblow cells and moves to state 2, or straight to state 3 when there are
 * none. step_deathblows offers the acting player's deathblows and then the opponent's; each offer
 * comes with a continue-on that empties that player's list through on_sub_action_done.
 * step_resolve offers one disruption or destruction group per execution. When none is left it goes
 * back to state 1 while damage, a deathblow or a mark remains, and otherwise ends.
 */
#include "actions/action_handle_damage_outside_of_combat.h"

#include <algorithm>

#include "actions/action_continue_on.h"
#include "actions/action_deathblow.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/deathblows_done_label.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

// The values are the ones init, execute and to_string use; any other value makes execute return
// false and to_string report an invalid state.
enum handling_state { STATE_MARK = 1, STATE_DEATHBLOWS = 2, STATE_RESOLVE = 3 };

// The info event is raised only when no player is searching.
void report(game_state* game, const char* text) {
    if (game->anyone_searching()) return;
    event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
}

// Compares controller pointers, so only the piece's current controller counts.
bool controlled_by(const piece* p, const player* pl) { return p->controller == pl; }

}  // namespace

// Sets type_id, the field that on_sub_action_done methods compare against class_type_id.
action_handle_damage_outside_of_combat::action_handle_damage_outside_of_combat() { type_id = class_type_id; }

// Plain writes, not journaled, so an object reused from the pool keeps no cells or handled pieces
// from an earlier use.
void action_handle_damage_outside_of_combat::init(::player* acting) {
    player = acting;
    state = STATE_MARK;
    parent = nullptr;
    deathblow_cells.clear();
    opponent_deathblow_cells.clear();
    handled_pieces.clear();
}

std::string action_handle_damage_outside_of_combat::to_string() const {
    switch (state) {
    case STATE_MARK:
        return "Outside of combat: Marking as disrupted or destroyed";
    case STATE_DEATHBLOWS:
        return "Outside of combat: Doing deathblows";
    case STATE_RESOLVE:
        return "Outside of combat: Handling disrupted and destroyed pieces";
    default:
        return "Invalid state";
    }
}

// Each step returns true while the handling goes on; a state outside 1 to 3 ends it at once.
bool action_handle_damage_outside_of_combat::execute(game_state* game, action_group_list& out) {
    switch (state) {
    case STATE_MARK:
        return step_mark(game, out);
    case STATE_DEATHBLOWS:
        return step_deathblows(game, out);
    case STATE_RESOLVE:
        return step_resolve(game, out);
    default:
        return false;
    }
}

// Only a continue-on finished during state 2 matters. Emptying its player's list makes the next
// step_deathblows offer nothing for that player. It then falls through to the other player's list,
// and to state 3 once both are empty.
void action_handle_damage_outside_of_combat::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_continue_on::class_type_id || state != STATE_DEATHBLOWS) return;
    std::vector<zone*>* cells = child->player == player ? &deathblow_cells : &opponent_deathblow_cells;
    if (!cells->empty()) game->journal_zone_list(STATE_CHANGE_OP_EMPTY, cells, nullptr);
}

// A cell that is not in the list is ignored, so the journal only records removals that change the
// list.
void action_handle_damage_outside_of_combat::remove_deathblow_cell(game_state* game, ::player* p, zone* cell) {
    std::vector<zone*>* cells = p == player ? &deathblow_cells : &opponent_deathblow_cells;
    if (std::find(cells->begin(), cells->end(), cell) == cells->end()) return;
    game->journal_zone_list(STATE_CHANGE_OP_REMOVE, cells, cell);
}

// mark_damaged_pieces fills alternatives with a choice for each doubly damaged piece that is not
// yet in handled_pieces.
bool action_handle_damage_outside_of_combat::step_mark(game_state* game, action_group_list& out) {
    game->mark_damaged_pieces(&handled_pieces, alternatives);
    if (!alternatives.empty()) {
        // The opponent of each doubly damaged piece's controller chooses;
        // the chosen mark adds the piece to handled_pieces, and this state
        // runs again for the rest.
        report(game, "Outside of combat: Marking as disrupted/destroyed");
        out.push_back(game->make_action_group(alternatives));
        return true;
    }
    // Deathblow cells are gathered only after every mark has been chosen, so they reflect the
    // final destruction lists.
    collect_deathblow_cells(game, player, &deathblow_cells);
    collect_deathblow_cells(game, player->opponent, &opponent_deathblow_cells);
    bool deathblows = !deathblow_cells.empty() || !opponent_deathblow_cells.empty();
    // The state is journaled and true is returned, so the next execution runs the chosen step.
    game->journal_set_int(&state, deathblows ? STATE_DEATHBLOWS : STATE_RESOLVE);
    return true;
}

bool action_handle_damage_outside_of_combat::step_deathblows(game_state* game, action_group_list& out) {
    report(game, "Outside of combat: Doing deathblows");
    alternatives.clear();
    ::player* chooser = player;
    offer_deathblows(game, player, deathblow_cells);
    if (alternatives.empty()) {
        chooser = player->opponent;
        offer_deathblows(game, chooser, opponent_deathblow_cells);
    }
    // Neither side has a cell left, so the handling moves on to resolving the marked pieces.
    if (alternatives.empty()) {
        game->journal_set_int(&state, STATE_RESOLVE);
        return true;
    }
    // Each deathblow gives up its cell when it starts; the continue-on gives
    // up all of the chooser's cells. Both sides' lists empty in turn.
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(chooser, deathblows_done_label());
    // The parent link is what makes on_sub_action_done hear that this player has stopped making
    // deathblows.
    done->set_parent(game, this);
    alternatives.push_back(done);
    out.push_back(game->make_action_group(alternatives));
    return true;
}

bool action_handle_damage_outside_of_combat::step_resolve(game_state* game, action_group_list& out) {
    alternatives.clear();
    // The acting player first resolves the opponent's marked pieces. Only when the opponent has
    // none does the opponent resolve the acting player's pieces.
    offer_resolutions(game, player, player->opponent);
    if (alternatives.empty()) offer_resolutions(game, player->opponent, player);
    if (!alternatives.empty()) {
        // One piece at a time: the next execution offers the rest afresh.
        out.push_back(game->make_action_group(alternatives));
        return true;
    }

    // Emptying handled_pieces lets the next marking pass judge again any piece that is damaged
    // anew.
    if (!handled_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &handled_pieces, nullptr);
    // Marks are checked on the disruption list and on both destruction lists.
    bool marks_left = !game->marked_for_disruption.empty() || !game->marked_for_destruction[0].empty() ||
                      !game->marked_for_destruction[1].empty();
    // Another pass from state 1 is needed while damage results are pending, some marked piece
    // could still deathblow, or any mark is left; otherwise the handling ends.
    if (game->has_pending_damage_results() || has_possible_deathblow(game) || marks_left) {
        game->journal_set_int(&state, STATE_MARK);
        return true;
    }
    return false;
}

// Looks at both destruction lists and keeps the pieces that p controls and that pass the deathblow
// checks. A cell is added once, even when several such pieces are in it.
void action_handle_damage_outside_of_combat::collect_deathblow_cells(game_state* game, ::player* p,
                                                                     std::vector<zone*>* cells) {
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (piece* marked : list) {
            if (!controlled_by(marked, p)) continue;
            if (!run_can_deathblow_checks(game->can_deathblow_checks, game, marked)) continue;
            if (std::find(cells->begin(), cells->end(), marked->zone) != cells->end()) continue;
            game->journal_zone_list(STATE_CHANGE_OP_ADD, cells, marked->zone);
        }
    }
}

// Each deathblow has p as both chooser and actor, and is parented to this action.
void action_handle_damage_outside_of_combat::offer_deathblows(game_state* game, ::player* p,
                                                              const std::vector<zone*>& cells) {
    for (zone* cell : cells) {
        action_deathblow* deathblow = game->take_pooled<action_deathblow>();
        deathblow->init(p, p, cell);
        deathblow->set_parent(game, this);
        alternatives.push_back(deathblow);
    }
}

// Disruptions are built without forwarding, so they report to this action. Destructions get no
// parent, and the chooser is credited as the destroyer.
void action_handle_damage_outside_of_combat::offer_resolutions(game_state* game, ::player* chooser,
                                                               ::player* owner) {
    for (piece* marked : game->marked_for_disruption) {
        if (!controlled_by(marked, owner)) continue;
        action_disrupt* disrupt = game->take_pooled<action_disrupt>();
        disrupt->init(chooser, marked, false);
        disrupt->set_parent(game, this);
        alternatives.push_back(disrupt);
    }
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (piece* marked : list) {
            if (!controlled_by(marked, owner)) continue;
            action_destroy* destroy = game->take_pooled<action_destroy>();
            destroy->init(chooser, marked, chooser);
            alternatives.push_back(destroy);
        }
    }
}

// Unlike collect_deathblow_cells, this looks at every piece on either destruction list, whoever
// controls it.
bool action_handle_damage_outside_of_combat::has_possible_deathblow(game_state* game) {
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (piece* marked : list) {
            if (run_can_deathblow_checks(game->can_deathblow_checks, game, marked)) return true;
        }
    }
    return false;
}
