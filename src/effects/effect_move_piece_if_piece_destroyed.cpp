/*
 * Waits for one watched piece to be destroyed, then offers to move a matching piece between zones.
 * The first destruction of the watched piece, in the stay recorded at init, queues the effect,
 * sets the journaled triggered flag and unregisters, so it fires once. expire unregisters only
 * when that has not happened. execute walks every source zone and filters its pieces by the
 * conditions and an optional spawn cost bound. It builds one effect_move_piece for each allowed
 * pair of piece and destination zone, plus a pass when is_may.
 */
#include "effects/effect_move_piece_if_piece_destroyed.h"

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "calculations/calculation.h"
#include "effects/effect_move_piece.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/permission_hook_runners.h"

effect_move_piece_if_piece_destroyed::effect_move_piece_if_piece_destroyed()
    : watched_piece(nullptr),
      entered_play_count(0),
      passing_player(nullptr),
      cost_calculation(nullptr),
      triggered(false),
      is_may(false) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(event_id, game, text, data);
    };
}

void effect_move_piece_if_piece_destroyed::init(::player* controller, ability* source_, game_state* game,
                                                ::player* passing_player_, ::piece* watched_piece_,
                                                const condition_list& piece_conditions_,
                                                const std::vector<zone*>& src_zones_,
                                                const std::vector<zone*>& dest_zones_,
                                                calculation* cost_calculation_, bool is_may_) {
    register_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
    if (source_ != nullptr) {
        // The description is the source's name alone; without a source it is emptied, so a reused
        // object drops its old text.
        description.assign(source_->desc);
    } else {
        description.clear();
    }
    init_base(controller, source_);
    watched_piece = watched_piece_;
    entered_play_count = watched_piece_->incarnation;
    passing_player = passing_player_;
    src_zones.assign(src_zones_.begin(), src_zones_.end());
    dest_zones.assign(dest_zones_.begin(), dest_zones_.end());
    piece_conditions.assign(piece_conditions_.begin(), piece_conditions_.end());
    cost_calculation = cost_calculation_;
    is_may = is_may_;
    // Reset on each init, so a reused object starts waiting again.
    triggered = false;
}

std::string effect_move_piece_if_piece_destroyed::to_string() const { return "Resolve " + description; }

bool effect_move_piece_if_piece_destroyed::execute(game_state* game, action_group_list& out) {
    ability* by = static_cast<ability*>(source);
    offered_.clear();
    // Every allowed pair is offered: two matching pieces and three destinations that both may
    // enter give six moves, then the pass.
    for (zone* from : src_zones) {
        for (piece* candidate : from->pieces) {
            if (!piece_conditions_met(piece_conditions, game, by, candidate)) continue;
            // The bound is computed afresh for each piece that matches, and
            // compared with the printed cost, a variable one (-1) included.
            if (cost_calculation != nullptr) {
                // Evaluated with the watched piece as the extra. With a bound of 3, costs 2 and -1
                // are kept and a cost of 4 is skipped.
                const int bound =
                    cost_calculation->evaluate(game, by, calculation_extra::of_piece(watched_piece));
                if (candidate->spawn_cost > bound) continue;
            }
            for (zone* to : dest_zones) {
                if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, candidate,
                                               candidate->controller, false, false)) {
                    continue;
                }
                effect_move_piece* move = game->take_pooled<effect_move_piece>();
                // The moves name the source ability, not this effect, so their lines carry that
                // ability's text.
                move->init(player, by, candidate, to);
                offered_.push_back(move);
            }
        }
    }
    if (offered_.empty()) return false;
    if (is_may) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        // The pass names passing_player as the one who declines, who may differ from the
        // controller, and uses the description as its text.
        pass->init(player, passing_player, by != nullptr ? by->owner : nullptr, description);
        offered_.push_back(pass);
    }
    out.push_back(game->make_action_group(offered_));
    return false;
}

void effect_move_piece_if_piece_destroyed::expire(game_state* game, int) {
    // After the destruction the listener is already gone, so a second unregister is skipped.
    if (!triggered) unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}

void effect_move_piece_if_piece_destroyed::on_piece_destroyed(int, game_state* game, const std::string&,
                                                              void* data) {
    if (data == nullptr) return;
    const ::piece* destroyed = static_cast<const event_info_piece_destroyed*>(data)->piece;
    if (destroyed != watched_piece || destroyed->incarnation != entered_play_count) return;
    game->queue_action_group(game->make_single_action_group(this));
    // Journaled, so undoing the destruction clears the flag again, and expire then unregisters.
    game->journal_set_bool(&triggered, true);
    unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}
