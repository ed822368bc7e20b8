/*
 * Waits for a set of targets to be destroyed, then offers the mover a step to a neighbouring cell.
 * on_piece_destroyed marks each matching target with -1 through the journal. expire queues the
 * effect as a single group, whatever the marks say, and then unregisters. execute runs when that
 * group resolves: it checks the marks and the mover's cell, then builds one effect_move_piece for
 * each adjacent cell the mover may enter, plus a pass when is_may.
 */
#include "effects/effect_move_creature_if_all_targets_destroyed.h"

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/permission_hook_runners.h"

effect_move_creature_if_all_targets_destroyed::effect_move_creature_if_all_targets_destroyed()
    : mover(nullptr), is_may(false) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(event_id, game, text, data);
    };
}

void effect_move_creature_if_all_targets_destroyed::init(::player* controller, ability* source_, game_state* game,
                                                         ::piece* mover_, const std::vector<target_entry>& targets_,
                                                         bool is_may_) {
    register_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Move creature if all targets destroyed : ");
    description.append(source_text_.text_of(source_));
    init_base(controller, source_);
    // The stays are taken as the caller gives them; they are not read from the pieces here.
    targets.assign(targets_.begin(), targets_.end());
    mover = mover_;
    is_may = is_may_;
}

std::string effect_move_creature_if_all_targets_destroyed::to_string() const { return "Resolve " + description; }

bool effect_move_creature_if_all_targets_destroyed::execute(game_state* game, action_group_list& out) {
    // A mover no longer in a board cell gets no offer, even when every target was destroyed.
    if (!is_board_cell(mover->zone)) return false;
    for (const target_entry& entry : targets) {
        // One surviving target is enough to give up: with targets A and B and only A marked -1,
        // nothing is offered.
        if (entry.second != -1) return false;
    }
    offered_.clear();
    for (zone* next : mover->zone->adjacent) {
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, next, mover, mover->controller, false,
                                       false)) {
            continue;
        }
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(player, this, mover, next);
        offered_.push_back(move);
    }
    if (offered_.empty()) return false;
    if (is_may) {
        ability* by = static_cast<ability*>(source);
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, player, by->owner, by->desc);
        offered_.push_back(pass);
    }
    out.push_back(game->make_action_group(offered_));
    return false;
}

void effect_move_creature_if_all_targets_destroyed::expire(game_state* game, int) {
    // Queued before the listener goes, even when some target survived; execute makes the decision.
    game->queue_action_group(game->make_single_action_group(this));
    unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}

void effect_move_creature_if_all_targets_destroyed::on_piece_destroyed(int, game_state* game, const std::string&,
                                                                       void* data) {
    if (data == nullptr) return;
    ::piece* destroyed = static_cast<const event_info_piece_destroyed*>(data)->piece;
    for (target_entry& entry : targets) {
        // Only the first matching entry is marked, and the mark is journaled, so an undo restores
        // the stay.
        if (entry.first == destroyed && entry.second == destroyed->incarnation) {
            game->journal_set_int(&entry.second, -1);
            return;
        }
    }
}
